#pragma once

#include "core/ContextSystem.h"
#include "economy/ITreeMenu.h"
#include "state/Contexts.h"

namespace halcyon {

inline bool IsDone(const TechContext& level) { return level.Researched.Value(); }
inline bool IsDone(const ConstructionContext& level) { return level.Builded.Value(); }

// What research and building have in common: lines of levels that are bought in order, from a menu with one selection.
template <typename T>
class TreeSystem : public ContextSystem<T>, public IMenuSystem {
 public:
  void Update() override { _menu.Update(); }
  void ShowMenu() override { _menu.Show(); }
  void HideMenu() override {
    _menu.Hide();
    Select(nullptr);
  }
  bool IsMenuShown() const { return _menu.IsShown(); }

  T* Selected() const { return _selected; }

  // The highest finished level below this one in its line, or nothing.
  T* FindLowerLevelDone(const T& level) const {
    T* last = nullptr;
    for (T& other : this->_contexts) {
      if (IsBelow(other, level) && IsDone(other)) last = &other;
    }
    return last;
  }

 protected:
  TreeSystem(ContextList<T>& contexts, ITreeMenu& menu) : ContextSystem<T>(contexts), _menu(menu) {}

  void BindTree(const RecordList<typename T::Record>& records) {
    this->BindContexts(records);
    // A game saved with the menu open holds a mark, but no selection to take it off again.
    for (T& level : this->_contexts) level.Marked.SetValue(false);
    HideMenu();
  }

  void Select(T* level) {
    if (_selected) _selected->Marked.SetValue(false);
    _selected = level;
    if (_selected) _selected->Marked.SetValue(true);
    _menu.OnSelectionChanged();
  }

  bool IsNextInLine(const T& level) const {
    const T* previous = this->_contexts.Find([&](const T& other) { return IsBelow(other, level); });
    return !IsDone(level) && (!previous || IsDone(*previous));
  }

  // The highest level that every line has finished.
  int MinLevel() const {
    for (const int level : {2, 1}) {
      if (!this->_contexts.Find([&](const T& other) { return other.Model().Level == level && !IsDone(other); })) {
        return level;
      }
    }
    return 0;
  }

  ITreeMenu& _menu;

 private:
  static bool IsBelow(const T& lower, const T& level) {
    return lower.Model().Slot == level.Model().Slot && lower.Model().Level < level.Model().Level;
  }

  T* _selected = nullptr;
};

}  // namespace halcyon
