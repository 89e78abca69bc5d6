#include "platform/controls/TextInput.h"

namespace halcyon {

bool TextInput::type(const QString& text) {
  if (!AcceptsInput()) return false;
  const std::string cleaned = Clean(text.toStdString());
  if (cleaned == _text) {
    // The layout may hold more than the line takes; it is told the text that counts.
    emit changed();
    return true;
  }
  Assign(_text, cleaned);
  Call(OnValueChanged, _text);
  return true;
}

bool TextInput::finish() {
  if (!AcceptsInput()) return false;
  Call(OnEndEdit, _text);
  return true;
}

bool TextInput::submit() {
  if (!AcceptsInput()) return false;
  Call(OnSubmit, _text);
  return true;
}

std::string TextInput::Clean(std::string_view text) {
  QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  line.removeIf([](QChar c) { return c.category() == QChar::Other_Control || c == QChar::LineSeparator; });
  // Counted in characters as a reader sees them, so that no letter is split.
  qsizetype length = 0;
  int characters = 0;
  while (length < line.size() && characters < LongestText) {
    length += line.at(length).isHighSurrogate() && length + 1 < line.size() ? 2 : 1;
    ++characters;
  }
  return line.left(length).toStdString();
}

}  // namespace halcyon
