#pragma once

#include "platform/controls/Image.h"
#include "shell/views/CommandView.h"

namespace halcyon {

// A question in the look of an event window, answered yes or no. It belongs to no event.
class ConfirmDialogView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Image, painting);
  HALCYON_CONTROL(Label, title);
  HALCYON_CONTROL(Label, message);
  HALCYON_CONTROL(CommandView, yes);
  HALCYON_CONTROL(CommandView, no);
  HALCYON_CONTROL(Button, closeButton);

 public:
  explicit ConfirmDialogView(Node* parent);

  // The close button answers no.
  std::function<void(bool)> OnAnswer;

  void Show(Sprite painting, const std::string& titleKey, const std::string& textKey, const std::string& yesKey,
            const std::string& noKey);
  void Hide() { SetActive(false); }

 private:
  void Answer(bool yes);
};

}  // namespace halcyon
