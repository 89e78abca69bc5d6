/*
 * Reads a typed line as a command name and one whole number, runs the matching command and puts a
 * single answer in the label. AddCommand fills the list that both Run and the help text read. Each
 * return from Run sets an answer, so that of an earlier line does not linger.
 */
#include "shell/views/ConsoleView.h"

#include <charconv>
#include <ranges>

#include "platform/RichText.h"
#include "services/LocalizationSystem.h"

namespace halcyon {
namespace {

constexpr std::string_view HelpCommand = "help";
constexpr std::string_view Backquote = "`";

// The words are views into the line, so they must not outlive it. Spaces in a row give empty
// pieces, which are dropped.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  for (const auto word : line | std::views::split(' ')) {
    if (!word.empty()) words.emplace_back(word.begin(), word.end());
  }
  return words;
}

std::optional<int> ToWholeNumber(std::string_view word) {
  int number = 0;
  const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word must be a number: 12 and -3 pass, while 12a, +3 and a value too big for an int
  // do not.
  if (fault != std::errc{} || end != word.data() + word.size()) return std::nullopt;
  return number;
}

}  // namespace

ConsoleView::ConsoleView(Node* parent) : Node(parent) {
  // Above the windows of the events, which it may be asked to hide.
  SetLayer(Layer::GameMenu);
  SetActive(false);
  _line.SetPlaceholder(Text("console_placeholder"));
  _line.OnSubmit = [this](const std::string& line) {
    Run(line);
    _line.SetText("");
  };
  // The key that opens the console closes it from inside the line too, and is not kept there.
  _line.OnValueChanged = [this](const std::string& line) {
    if (line.find(Backquote) == line.npos) return;
    _line.SetText("");
    Toggle();
  };
  // It has no function to run, since Run answers it before it gets to the call.
  AddCommand(std::string(HelpCommand), "console_help_help", nullptr);
}

void ConsoleView::AddCommand(std::string name, std::string helpKey, std::function<void(int)> run) {
  _commands.push_back({std::move(name), std::move(helpKey), std::move(run)});
}

void ConsoleView::Toggle() {
  SetActive(!IsActive());
  if (IsActive()) _line.Focus();
}

void ConsoleView::Run(std::string_view line) {
  const std::vector<std::string_view> words = Words(line);
  if (words.empty()) return Answer("");
  const auto command = std::ranges::find(_commands, words.front(), &Command::Name);
  if (command == _commands.end()) return Answer(Text("console_unknown", RichText::Escape(words.front())));
  if (command->Name == HelpCommand) return Answer(ListCommands());

  // With no number, or with two, the answer is the command's help.
  const std::optional<int> number = words.size() == 2 ? ToWholeNumber(words[1]) : std::nullopt;
  if (!number) return Answer(Text("console_bad_argument", command->Name, Text(command->HelpKey)));
  // The iterator points into the list and is used again below, so no command may add another while
  // it runs.
  command->Run(*number);
  Answer(Text("console_done", command->Name, *number));
}

std::string ConsoleView::ListCommands() const {
  std::string list;
  for (const Command& command : _commands) {
    if (!list.empty()) list += "  ·  ";
    list += Text("console_help_entry", command.Name, Text(command.HelpKey));
  }
  return list;
}

}  // namespace halcyon
