#pragma once

#include <vector>

#include "core/GameSystem.h"
#include "platform/controls/Node.h"

namespace halcyon {

// The parts of the game screen that the console's "show_gui" shows and hides, for screenshots and for a look behind.
class TerminalSystem final : public GameSystem {
 public:
  static constexpr char ShowGuiCommand[] = "show_gui";
  static constexpr char ShowGuiHelpKey[] = "console_show_gui";

  explicit TerminalSystem(std::vector<Node*> guiElements) : _guiElements(std::move(guiElements)) {}

  void Initialize() override { Add(*this); }

  // Element i changes between shown and hidden; a number out of range changes every element, each by itself.
  void ShowGui(int element) {
    const int count = static_cast<int>(_guiElements.size());
    if (element >= 0 && element < count) return Flip(*_guiElements[element]);
    for (Node* node : _guiElements) Flip(*node);
  }

 private:
  static void Flip(Node& node) { node.SetActive(!node.IsActive()); }

  std::vector<Node*> _guiElements;
};

}  // namespace halcyon
