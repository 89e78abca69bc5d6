#pragma once

#include <string>

#include "platform/controls/Control.h"

namespace halcyon {

// A line that the player types. Its text is shown as typed, never read as markup, and holds no control characters.
class TextInput : public Control {
  Q_OBJECT
  QML_NAMED_ELEMENT(TextInputControl)
  QML_UNCREATABLE("")
  Q_PROPERTY(QString text READ LayoutText NOTIFY changed)
  Q_PROPERTY(QString placeholder READ LayoutPlaceholder NOTIFY changed)
  Q_PROPERTY(int maximumLength READ LayoutMaximumLength CONSTANT)
  // Asked for the keyboard's focus, which no layout has taken yet.
  Q_PROPERTY(bool focusPending READ FocusPending NOTIFY changed)

 public:
  // Enough for any name, and short enough to fit a row.
  static constexpr int LongestText = 40;

  using Control::Control;

  // After each change that the player makes.
  std::function<void(const std::string&)> OnValueChanged;
  // When the player leaves the line, by Enter or by touching elsewhere.
  std::function<void(const std::string&)> OnEndEdit;
  // When the player presses Enter, before the line is left.
  std::function<void(const std::string&)> OnSubmit;

  const std::string& Text() const { return _text; }
  // Without notice.
  void SetText(std::string_view text) { Assign(_text, Clean(text)); }

  const std::string& Placeholder() const { return _placeholder; }
  void SetPlaceholder(std::string placeholder) { Assign(_placeholder, std::move(placeholder)); }

  // Asks the layout to put the keyboard's focus into the line, even one laid out later.
  void Focus() { Assign(_focusPending, true); }
  bool FocusPending() const { return _focusPending; }

  // The player's typing, from a layout or a player without one. False when the line refuses it.
  Q_INVOKABLE bool type(const QString& text);
  Q_INVOKABLE bool finish();
  // The layout tells that the line has the focus it asked for, so that a layout made afresh leaves it.
  Q_INVOKABLE void tookFocus() { Assign(_focusPending, false); }
  Q_INVOKABLE bool submit();

  // Cut to the maximum length, on a whole character, without control characters.
  static std::string Clean(std::string_view text);

 private:
  QString LayoutText() const { return QString::fromStdString(_text); }
  QString LayoutPlaceholder() const { return QString::fromStdString(_placeholder); }
  static int LayoutMaximumLength() { return LongestText; }

  std::string _text;
  std::string _placeholder;
  bool _focusPending = false;
};

}  // namespace halcyon
