/*
 * Draws one line of a tree as a card whose name, price, icon, stars and standing follow from the
 * levels given to Show.
 */
#include "economy/views/tree/TreeCell.h"

#include "services/LocalizationSystem.h"
#include "ui/Anchors.h"

namespace halcyon {
namespace {

// The order matters: a level that is ready may be open too, and must not be taken for one that
// lacks its price.
TreeCell::Standing StandingOf(const TreeLevel& level) {
  using enum TreeCell::Standing;
  if (level.Done) return Done;
  if (level.Ready) return Ready;
  return level.Open ? LacksPrice : Locked;
}

}  // namespace

// Show greys the stars by index, so they are made first.
TreeCell::TreeCell(Node* parent, TreeLine line) : Box(parent) {
  while (_stars.Count() < std::ssize(line)) _stars.Add();
  Show(std::move(line));
  _link.SetActive(false);
}

// Needs a line that is not empty and has a level for each star. One level done of three fills a
// third of the icon.
void TreeCell::Show(TreeLine line) {
  _line = std::move(line);
  const TreeLevel& level = Shown();
  const auto done = std::ranges::count(_line, true, &TreeLevel::Done);

  _name.SetText(level.Name);
  _price.SetText(Texts().ReplaceNumber(level.Cost));
  _price.SetActive(level.Open);
  _ground.SetSprite(level.Ground);
  _icon.SetSprite(level.Record->Icon);
  _icon.SetFill(static_cast<float>(done) / static_cast<float>(_line.size()));
  _card.SetGrey(done == 0 && !level.Open);
  for (int i = 0; i < _stars.Count(); ++i) _stars.At(i).SetGrey(!_line[i].Done);
  Assign(_standing, StandingOf(level));
  Assign(_marked, level.Marked);
}

// Both cells need their rectangles first. From (1, 0) to (2, 1) the link ends at the anchor (0,
// -1); within a row it ends at the side. A source with the greater Y gets no visible link.
void TreeCell::ConnectTo(const TreeCell& source) {
  const int dx = Shown().Record->X - source.Shown().Record->X;
  const int dy = Shown().Record->Y - source.Shown().Record->Y;
  const Point from = GetAnchorPosition(source.GetRect(), dx, dy);
  const Point run = GetAnchorPosition(GetRect(), dy == 0 ? -dx : 0, -dy) - from;
  _link.SetRect({from.X, from.Y, run.X, run.Y});
  _link.SetActive(dy >= 0);
}

const TreeLevel& TreeCell::Shown() const {
  const auto next = std::ranges::find(_line, false, &TreeLevel::Done);
  return next == _line.end() ? _line.back() : *next;
}

// A step back within the vector, good until the next Show replaces the line.
const TreeLevel* TreeCell::LowerLevel() const { return &Shown() == &_line.front() ? nullptr : &Shown() - 1; }

}  // namespace halcyon
