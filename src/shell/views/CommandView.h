#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "ui/RichTextExtension.h"

namespace halcyon {

// One line of a menu: a button with a caption.
class CommandView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Button, button);
  HALCYON_CONTROL(Label, caption);

 public:
  using Node::Node;

  void Setup(std::string captionKey, std::function<void()> command) {
    RichTextExtension::Translate(_caption, std::move(captionKey));
    _button.OnClick = std::move(command);
  }
};

}  // namespace halcyon
