/*
 * Rolls the credits from top to end by elapsed time, and leaves when they run out or a press asks
 * for it. Open has to come first, since it fills the rows and resets the state that Update then
 * works on. Leaving only calls OnClose; the view does not hide itself.
 */
#include "shell/views/AuthorsMenuView.h"

#include "platform/Input.h"
#include "state/Config.h"
#include "ui/RichTextExtension.h"

namespace halcyon {

AuthorsMenuView::AuthorsMenuView(Node* parent, std::vector<AuthorItem> authors)
    : Node(parent), _authors(std::move(authors)) {
  MakeModal(Layer::GameMenu);
  SetActive(false);
}

void AuthorsMenuView::Open() {
  BuildRows();
  _buttonPressed = false;
  _justOpened = true;
  Assign(_scrollValue, 1.0f);
  SetActive(true);
  emit changed();
}

void AuthorsMenuView::BuildRows() {
  // Rows are built at the first opening and kept for the later ones.
  if (_ready) return;
  _ready = true;
  RichTextExtension::Translate(_title, "credits_title");
  for (const AuthorItem& item : _authors) {
    if (item.Title) _rows.Add(AuthorRowView::Kind::Separator);
    AuthorRowView& row = _rows.Add(item.Title ? AuthorRowView::Kind::Title : AuthorRowView::Kind::Author);
    RichTextExtension::Translate(*row.text(), item.Value);
  }
  _rows.Add(AuthorRowView::Kind::EmptySpace);
}

void AuthorsMenuView::Update(float deltaTime) {
  if (!IsActive()) return;
  if (std::exchange(_justOpened, false)) return;
  if (Input::WasPointerReleased()) Assign(_buttonPressed, !_buttonPressed);
  if (Input::IsAnythingHeld() && (!Input::IsPointerHeld() || Config::IsMobile())) return Close();
  if (_buttonPressed || Input::IsPointerHeld()) return;
  // At 1/40 a second the whole roll takes 40 seconds; a step of 0.4 seconds takes off 0.01.
  Assign(_scrollValue, _scrollValue - deltaTime * ScrollSpeed);
  if (_scrollValue <= 0) Close();
}

void AuthorsMenuView::Close() {
  // Through a copy, since closing may replace it.
  if (auto close = OnClose) close();
}

}  // namespace halcyon
