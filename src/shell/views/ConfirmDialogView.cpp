/*
 * Puts a question on the screen and turns its three buttons into one call of OnAnswer with true or
 * false. An answer does not hide the dialog, so the handler has to call Hide.
 */
#include "shell/views/ConfirmDialogView.h"

namespace halcyon {

ConfirmDialogView::ConfirmDialogView(Node* parent) : Node(parent) {
  MakeModal(Layer::EventWindow);
  SetActive(false);
  _yes.button()->OnClick = [this] { Answer(true); };
  _no.button()->OnClick = [this] { Answer(false); };
  _closeButton.OnClick = [this] { Answer(false); };
}

void ConfirmDialogView::Answer(bool yes) {
  // Through a copy, since the answer may replace it.
  if (auto answer = OnAnswer) answer(yes);
}

void ConfirmDialogView::Show(Sprite painting, const std::string& titleKey, const std::string& textKey,
                             const std::string& yesKey, const std::string& noKey) {
  _painting.SetSprite(std::move(painting));
  RichTextExtension::Translate(_title, titleKey);
  RichTextExtension::Translate(_message, textKey);
  RichTextExtension::Translate(*_yes.caption(), yesKey);
  RichTextExtension::Translate(*_no.caption(), noKey);
  // Shown last, when the picture and the texts are already those of the new question.
  SetActive(true);
}

}  // namespace halcyon
