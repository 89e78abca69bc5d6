#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/Label.h"
#include "platform/controls/TextInput.h"

namespace halcyon {

// The in-game console, opened and closed by the backquote key: a line for a command and the answer to the last one.
// Enter runs the line.
class ConsoleView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(TextInput, line);
  HALCYON_CONTROL(Label, answer);

 public:
  explicit ConsoleView(Node* parent);

  // A command of one whole number; "help" lists it with the text of its key.
  void AddCommand(std::string name, std::string helpKey, std::function<void(int)> run);

  void Toggle();
  // Answers in one line, whatever was typed.
  void Run(std::string_view line);

 private:
  struct Command {
    std::string Name;
    std::string HelpKey;
    std::function<void(int)> Run;
  };

  void Answer(std::string text) { _answer.SetText(std::move(text)); }
  std::string ListCommands() const;

  std::vector<Command> _commands;
};

}  // namespace halcyon
