#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/ViewList.h"

namespace halcyon {

// One line of the credits: a text key, and whether it heads the lines below it.
struct AuthorItem {
  std::string Value;
  bool Title = false;
};

// A row of the credits as it is laid out.
class AuthorRowView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Label, text);
  Q_PROPERTY(int kind READ LayoutKind CONSTANT)

 public:
  enum class Kind { Separator, Title, Author, EmptySpace };

  AuthorRowView(Node* parent, Kind kind) : Node(parent), RowKind(kind) {}

  const Kind RowKind;

 private:
  int LayoutKind() const { return static_cast<int>(RowKind); }
};

// The credits, scrolling up by themselves. On a touch build any touch closes them; on a desktop a key closes them
// and a click pauses or goes on.
class AuthorsMenuView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_LIST(AuthorRowView, rows);
  HALCYON_CONTROL(Label, title);
  // 1 at the top, 0 at the end.
  Q_PROPERTY(float scrollValue READ ScrollValue NOTIFY changed)

 public:
  // Of the whole length, each second.
  static constexpr float DefaultScrollSpeed = 1.0f / 40;

  AuthorsMenuView(Node* parent, std::vector<AuthorItem> authors);

  std::function<void()> OnClose;
  float ScrollSpeed = DefaultScrollSpeed;

  void Open();
  void Update(float deltaTime);

  float ScrollValue() const { return _scrollValue; }
  bool Paused() const { return _buttonPressed; }

 private:
  void BuildRows();
  void Close();

  std::vector<AuthorItem> _authors;
  bool _ready = false;
  bool _buttonPressed = false;
  // The touch that opened the credits must not also pause or close them.
  bool _justOpened = false;
  float _scrollValue = 1;
};

}  // namespace halcyon
