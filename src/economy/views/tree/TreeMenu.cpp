/*
 * Runs a menu of cards for a tree whose records, purse and purchases come from a derived class.
 * Refresh notes the funds, updates the labels, asks for the levels, groups them into lines and
 * gives each line to its card. Cards are made on the first pass and reused later, so the derived
 * class must keep its cells in the same number and order. Update watches for changed funds and for
 * input that closes the details, while clicks lead to selection and purchase.
 */
#include "economy/views/tree/TreeMenu.h"

#include <fmt/format.h>

#include "platform/FrameClock.h"
#include "platform/Input.h"
#include "services/LocalizationSystem.h"
#include "services/TooltipSystem.h"
#include "state/Config.h"
#include "ui/Anchors.h"

namespace halcyon {
namespace {

constexpr double DoubleClickTime = 0.3;
// The touch that opens the details must not close them.
constexpr double DetailsGraceTime = 0.1;

constexpr Size LargestCell{250, 150};
constexpr Size CellGap{30, 22};

// In the order in which the cells first occur.
std::vector<TreeLine> GroupByCell(std::vector<TreeLevel> levels) {
  std::vector<TreeLine> lines;
  for (TreeLevel& level : levels) {
    const auto line = std::ranges::find(lines, level.Cell, [](const TreeLine& other) { return other.front().Cell; });
    (line == lines.end() ? lines.emplace_back() : *line).push_back(std::move(level));
  }
  // A card looks for the first level that is not done, which needs the lowest in front.
  for (TreeLine& line : lines) std::ranges::sort(line, {}, [](const TreeLevel& level) { return level.Record->Level; });
  return lines;
}

}  // namespace

TreeMenu::TreeMenu(Node* parent, Traits traits) : Node(parent), _traits(traits) {
  MakeModal(Layer::Menu);
  SetActive(false);
  HideDetails();
  _action.OnClick = [this] { BuySelected(); };
  // Card sizes come from the board's, so the cards are laid out anew when it changes.
  connect(&_board, &Node::changed, this, &TreeMenu::PlaceCells);
}

void TreeMenu::Initialize() { _coin.SetSprite(Purse().Model().LowResolutionIcon); }

void TreeMenu::Show() {
  _title.SetText(Text(_traits.TitleKey));
  _actionName.SetText(Text(_traits.ActionKey));
  Refresh();
  // Must follow Refresh, which opens the details again for a cell that is still described.
  HideDetails();
  SetActive(true);
}

void TreeMenu::Update() {
  if (!IsShown()) return;
  // A turn may end, or an event pay out, while the menu is open.
  if (Purse().CurValue.Value() != _shownFunds) Refresh();

  const bool inputHides = Config::IsMobile() || _traits.AnyInputHidesDetails;
  // Showing the details restarts the grace time, so a touch held from that moment closes them only
  // after 0.1 seconds.
  if (inputHides && Input::IsAnythingHeld() && FrameClock::Time() - _showTooltipTime > DetailsGraceTime) HideDetails();
}

void TreeMenu::OnSelectionChanged() {
  if (IsShown()) GenerateTree();
}

// Looks only at the level each card shows, so the id of a finished lower level finds nothing.
TreeCell* TreeMenu::FindCell(std::string_view levelId) const {
  for (TreeCell& cell : _cells.All()) {
    if (cell.Shown().Record->Id == levelId) return &cell;
  }
  return nullptr;
}

void TreeMenu::Refresh() {
  _shownFunds = Purse().CurValue.Value();
  UpdateInfo();
  GenerateTree();
  // Details that stay open after a purchase must not go on offering what was bought.
  if (_described) ShowDetails(*_described);
}

void TreeMenu::GenerateTree() {
  std::vector<TreeLevel> levels = Levels();
  // The mark and the means to buy must meet in one level; a marked level that is too dear leaves
  // the button off.
  _action.SetInteractable(std::ranges::any_of(levels, [](const auto& level) { return level.Marked && level.Ready; }));

  std::vector<TreeLine> lines = GroupByCell(std::move(levels));
  if (_cells.Count() == 0) {
    for (TreeLine& line : lines) AddCell(std::move(line));
    PlaceCells();
  } else {
    for (int i = 0; i < _cells.Count(); ++i) _cells.At(i).Show(std::move(lines[i]));
  }
}

// The handlers hold the cell's address, so the cell must stay in place as long as its button can
// call them. On mobile a tap opens the details instead of hovering.
void TreeMenu::AddCell(TreeLine line) {
  TreeCell& cell = _cells.Add(std::move(line));
  cell.button()->OnClick = [this, &cell] { OnCellClick(cell); };
  if (Config::IsMobile()) return;
  cell.button()->OnEnter = [this, &cell] { ShowDetails(cell); };
  cell.button()->OnExit = [this, &cell] {
    // The pointer may have entered the next cell already.
    if (&cell == _described) HideDetails();
  };
}

void TreeMenu::PlaceCells() {
  // Positions count from zero, hence the added one below. Starting at 1 keeps the division sound
  // while there are no cards.
  int columns = 1;
  int rows = 1;
  for (const TreeCell& cell : _cells.All()) {
    columns = std::max(columns, cell.Shown().Record->X + 1);
    rows = std::max(rows, cell.Shown().Record->Y + 1);
  }
  const Size pitch{_board.GetRect().Width / columns, _board.GetRect().Height / rows};
  // A board 1200 wide with 4 columns has a pitch of 300; less the gap of 30 that leaves 270, cut
  // to 250. The lower bound keeps a very small board from giving negative sizes.
  const float width = std::clamp(pitch.Width - CellGap.Width, 0.0f, LargestCell.Width);
  const float height = std::clamp(pitch.Height - CellGap.Height, 0.0f, LargestCell.Height);
  for (TreeCell& cell : _cells.All()) {
    const TreeRecord& record = *cell.Shown().Record;
    const Point center = Rect{pitch.Width * record.X, pitch.Height * record.Y, pitch.Width, pitch.Height}.Center();
    cell.SetRect({center.X - width / 2, center.Y - height / 2, width, height});
  }
  // Links are measured between the cards' rectangles, so all cards must be placed first.
  GenerateLines();
}

// A card has a single link, so where several sources match, the last one decides it.
void TreeMenu::GenerateLines() {
  for (TreeCell& cell : _cells.All()) {
    for (const TreeCell& source : _cells.All()) {
      if (&source != &cell && source.Shown().Record->Slot == cell.Shown().Record->LineFromSlot) cell.ConnectTo(source);
    }
  }
}

void TreeMenu::OnCellClick(TreeCell& cell) {
  if (Config::IsMobile()) ShowDetails(cell);
  // Comes before the purchase below, which buys whatever is selected.
  if (!cell.IsMarked()) Select(*cell.Shown().Record);
  // The time is kept per card, so quick clicks on two cards do not pair up. Clicks on one card at
  // 10.0 and 10.2 do, and buy if the button is on.
  if (FrameClock::Time() - cell.ClickedAt < DoubleClickTime && _action.IsInteractable()) {
    BuySelected();
  } else {
    cell.ClickedAt = FrameClock::Time();
  }
}

// A line with a single, finished level gets the last-level note beside its description. A longer
// finished line shows its top level alone unless the traits ask for the whole line. Otherwise the
// level below stands beside the one shown: with level 1 of 3 done, 1 is current and 2 is the
// upgrade.
void TreeMenu::ShowDetails(const TreeCell& cell) {
  const TreeLevel& shown = cell.Shown();
  const TreeLevel* lower = cell.LowerLevel();
  const std::string description = Describe(*shown.Record);
  if (!lower && shown.Done) {
    SetDescriptions(description, Text(_traits.LastLevelKey));
  } else if (shown.Done && !_traits.DescribesWholeLine) {
    SetDescriptions(description, {});
  } else {
    SetDescriptions(lower ? Describe(*lower->Record) : "", description);
  }
  _showTooltipTime = FrameClock::Time();
  _described = &cell;
  // The panel keeps clear of the cell's border as it pulses.
  const Rect card = cell.GetRect();
  const Rect around{card.X - CellGap.Width / 2, card.Y, card.Width + CellGap.Width, card.Height};
  _detailsPlacement.Restart(ShowTooltip(_details, around, {_board.GetRect().Width, _board.GetRect().Height}));
}

// Also stops a placement that is still running, so that it does not go on for a closed panel.
void TreeMenu::HideDetails() {
  _described = nullptr;
  _detailsPlacement.StopAll();
  _details.SetActive(false);
}

void TreeMenu::SetDescriptions(std::string current, std::string upgrade) {
  _currentDescr.SetText(std::move(current));
  _upgradeDescr.SetText(std::move(upgrade));
}

// Ends by turning the alignment back to the left for the text that callers append.
std::string TreeMenu::Heading(const std::string& name, bool done, std::string_view stateKey) {
  const std::string& color = done ? TooltipSystem::TitleNormalColor : TooltipSystem::TitleLockedTechColor;
  return "<align=center>" + Colored(color, fmt::format("<b>{}</b> ({})", name, Text(stateKey))) + "\n<align=left>";
}

const std::string& TreeMenu::ConditionColor(bool met) {
  return met ? TooltipSystem::TextDetailsColor : TooltipSystem::TextRequireColor;
}

// The id farm_2 with the prefix tech_title_ asks for tech_title_farm_1, so a line's levels share
// one title. Blanks at its end are cut, and a title of nothing but blanks becomes empty.
std::string TreeMenu::LineName(std::string_view keyPrefix, const TreeRecord& level) {
  std::string title = Text(fmt::format("{}{}_1", keyPrefix, level.Id.substr(0, level.Id.rfind('_'))), "");
  title.erase(title.find_last_not_of(' ') + 1);
  return title;
}

}  // namespace halcyon
