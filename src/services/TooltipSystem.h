#pragma once

#include <string>

#include "core/GameSystem.h"
#include "platform/Geometry.h"

namespace halcyon {

// The side of the pointer to which the panel extends.
enum class TooltipSide { Left, Right };

class ITooltipPanel {
 public:
  virtual ~ITooltipPanel() = default;

  virtual void Show(const std::string& text, TooltipSide side, Point pointer) = 0;
  virtual void Hide() = 0;
  virtual bool IsShown() const = 0;
};

// The game scene's one pointer tooltip, and the colours that every tooltip is written in.
class TooltipSystem final : public GameSystem {
 public:
  // Inks for parchment.
  static inline const std::string TitleNormalColor = "#24160F";
  static inline const std::string TitleLockedColor = "#6B5643";
  static inline const std::string TitleLockedTechColor = "#6E3F1C";
  static inline const std::string TextBonusesColor = "#2A5F1A";
  static inline const std::string TextRequireColor = "#8E1F2B";
  static inline const std::string TextDetailsColor = "#4A3524";

  explicit TooltipSystem(ITooltipPanel& panel) : _panel(panel) {}

  void Initialize() override;
  // Closes the tooltip at a touch, a click or a key.
  void Update() override;

  void Show(const std::string& text, bool right);
  void Hide() { _panel.Hide(); }
  bool IsShown() const { return _panel.IsShown(); }

 private:
  ITooltipPanel& _panel;
  double _showTooltipTime = 0;
};

inline TooltipSystem& Tooltips() { return GameSystem::Require<TooltipSystem>(); }

}  // namespace halcyon
