#pragma once

#include <deque>
#include <utility>

#include "platform/controls/Label.h"
#include "shell/INotices.h"

namespace halcyon {

// A line over everything else, which goes by itself. A failure stays to be read, and what comes meanwhile waits.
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
  void Present(NoticeKind kind, std::string text);
  Routine ShowInTurn();

  bool _failed = false;
  std::deque<std::pair<NoticeKind, std::string>> _waiting;
  RoutineHost _hiding;
};

}  // namespace halcyon
