#pragma once

#include <functional>

#include "platform/controls/Button.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "state/HomeRecords.h"

namespace halcyon {

// A paradigm's emblem on its ground, with the frame that marks it chosen and a tooltip of its effects.
class ParadigmIconView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Button, button);
  HALCYON_CONTROL(Image, icon);
  HALCYON_CONTROL(Image, background);
  // Shown while the paradigm is chosen.
  HALCYON_CONTROL(Node, border);
  HALCYON_CONTROL(Node, tooltipRoot);
  HALCYON_CONTROL(Label, tooltipTitle);
  HALCYON_CONTROL(Label, tooltipText);
  // The scale to which the frame swells and back, or 1 while it is still.
  Q_PROPERTY(float blinkScale READ BlinkScale NOTIFY changed)

 public:
  using Callback = std::function<void(ParadigmIconView&)>;

  explicit ParadigmIconView(Node* parent);

  Callback OnPointerEnterCallback;
  Callback OnPointerExitCallback;
  Callback OnPointerClickCallback;

  const Paradigm* Model = nullptr;

  void Setup(const Paradigm& model, bool interactable);

  void ShowTooltip(std::string title, std::string text);
  // The paradigm's name and effects.
  void ShowTooltip();
  void HideTooltip() { _tooltipRoot.SetActive(false); }
  bool IsTooltipShown() const { return _tooltipRoot.IsActive(); }

  bool Selected() const { return _border.IsActive(); }
  void SetSelected(bool selected) { _border.SetActive(selected); }
  void SetInteractable(bool value) { _button.SetInteractable(value); }
  bool Visible() const { return IsActive(); }
  void SetVisible(bool visible) { SetActive(visible); }

  void StartBlinkBorder(float scale) { Assign(_blinkScale, scale); }
  void StopBlinkBorder() { Assign(_blinkScale, 1.0f); }
  float BlinkScale() const { return _blinkScale; }

 private:
  float _blinkScale = 1;
};

}  // namespace halcyon
