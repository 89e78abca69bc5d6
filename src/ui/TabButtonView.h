#pragma once

#include "ui/CounterButtonView.h"

namespace halcyon {

// A tab of a menu. Its layout gives it its icon, or a padlock while it is locked.
class TabButtonView : public CounterButtonView {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(bool pressed READ LooksPressed NOTIFY changed)
  Q_PROPERTY(bool locked READ Locked NOTIFY changed)

 public:
  using CounterButtonView::CounterButtonView;

  // A locked tab looks pressed whatever is asked, so set the lock first.
  void SetPressed(bool pressed) { Assign(_looksPressed, pressed || _locked); }
  bool LooksPressed() const { return _looksPressed; }

  bool Locked() const { return _locked; }
  void SetLocked(bool locked) {
    button()->SetInteractable(!locked);
    Assign(_locked, locked);
  }

 private:
  bool _looksPressed = false;
  bool _locked = false;
};

}  // namespace halcyon
