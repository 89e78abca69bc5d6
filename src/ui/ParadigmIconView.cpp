/*
 * Passes the button's pointer events on to callbacks that the owner may set at any time, and fills
 * the icon from a paradigm's record.
 */
#include "ui/ParadigmIconView.h"

#include "ui/ParadigmView.h"

namespace halcyon {
namespace {

// Through a copy, since a callback may replace itself.
void Notify(const ParadigmIconView::Callback& callback, ParadigmIconView& icon) {
  // An unset callback is skipped, since calling an empty std::function throws.
  if (callback) callback(icon);
}

}  // namespace

ParadigmIconView::ParadigmIconView(Node* parent) : Node(parent) {
  _button.OnEnter = [this] { Notify(OnPointerEnterCallback, *this); };
  _button.OnExit = [this] { Notify(OnPointerExitCallback, *this); };
  _button.OnClick = [this] { Notify(OnPointerClickCallback, *this); };
  _tooltipRoot.SetActive(false);
  _border.SetActive(false);
}

void ParadigmIconView::Setup(const Paradigm& model, bool interactable) {
  // Kept by address for the tooltip, so the record must outlive its use here.
  Model = &model;
  _icon.SetSprite(model.Icon);
  _background.SetSprite(model.Background);
  // An icon set up again drops the frame and, below, the tooltip of its former paradigm.
  SetSelected(false);
  SetInteractable(interactable);
  HideTooltip();
}

void ParadigmIconView::ShowTooltip(std::string title, std::string text) {
  _tooltipTitle.SetText(std::move(title));
  _tooltipText.SetText(std::move(text));
  _tooltipRoot.SetActive(true);
}

void ParadigmIconView::ShowTooltip() {
  // Before Setup there is no paradigm to describe, and the tooltip stays as it is.
  if (Model) ShowTooltip(ParadigmView::GetParadigmTitle(*Model), ParadigmView::GetParadigmEffects(*Model));
}

}  // namespace halcyon
