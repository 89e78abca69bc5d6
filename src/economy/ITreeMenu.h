#pragma once

namespace halcyon {

// What the research rules and the building rules each ask of their menu.
class ITreeMenu {
 public:
  virtual ~ITreeMenu() = default;

  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool IsShown() const = 0;
  // Every frame.
  virtual void Update() = 0;

  // The action button is to follow the selection.
  virtual void OnSelectionChanged() = 0;
  // A level was bought while the menu is shown: its tree, info lines and button are out of date.
  virtual void OnPurchase() = 0;
};

}  // namespace halcyon
