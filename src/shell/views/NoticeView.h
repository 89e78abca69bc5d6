#pragma once

#include "platform/controls/Label.h"
#include "shell/INotices.h"

namespace halcyon {

// A line over everything else, which goes by itself.
class NoticeView : public Node, public INotices {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(bool failed MEMBER _failed NOTIFY changed)
  HALCYON_CONTROL(Label, message);

 public:
  NoticeView();

  void Show(NoticeKind kind, std::string text) override;

 private:
  Routine HideAfter(float seconds);

  bool _failed = false;
  RoutineHost _hiding;
};

}  // namespace halcyon
