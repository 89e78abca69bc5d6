#include "Players.h"

#include <QMetaProperty>

#include <algorithm>
#include <utility>

#include "careful/Careful.h"
#include "economy/views/city/LocationView.h"
#include "economy/views/tree/TreeCell.h"
#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/Slider.h"
#include "world/views/diplomacy/CityCardView.h"
#include "world/views/regions/RegionView.h"

namespace halcyon::campaign {
namespace {

constexpr int MostPressesATurn = 5;

// The name under which the control's view offers it to its layout.
QByteArray NameOf(const QObject& control) {
  const QObject* view = control.parent();
  if (!view) return {};
  const QMetaObject* type = view->metaObject();
  for (int i = 0; i < type->propertyCount(); ++i) {
    const QMetaProperty property = type->property(i);
    if (property.read(view).value<QObject*>() == &control) return property.name();
  }
  return {};
}

bool IsClose(const Control& control) { return NameOf(control).toLower().contains("close"); }

// The title of the window that holds the control, by the window's own name for it.
std::string TitleOf(const Control& control) {
  for (const QObject* node = control.parent(); node; node = node->parent()) {
    if (const auto* title = node->property("title").value<Label*>()) return title->Text();
  }
  return {};
}

// Which one of a list a view stands for, by the id of its record: "(houses_1)".
std::string ItemOf(const QObject& node) {
  std::string id;
  if (const auto* cell = qobject_cast<const TreeCell*>(&node)) id = cell->Shown().Record->Id;
  if (const auto* district = qobject_cast<const LocationView*>(&node)) id = district->GetContext()->Model().Id;
  if (const auto* city = qobject_cast<const CityCardView*>(&node)) id = city->GetContext()->Model().Id;
  if (const auto* region = qobject_cast<const RegionView*>(&node)) id = region->GetContext()->Model().Id;
  return id.empty() ? id : "(" + id + ")";
}

int Nesting(const QObject& object) {
  int depth = 0;
  for (const QObject* parent = object.parent(); parent; parent = parent->parent()) ++depth;
  return depth;
}

}  // namespace

std::string PathOf(const Control& control) {
  std::string path;
  for (const QObject* node = &control; node && node->parent(); node = node->parent()) {
    const QByteArray name = NameOf(*node);
    path.insert(
        0, "." + (name.isEmpty() ? std::string(node->metaObject()->className()) : name.toStdString()) + ItemOf(*node));
  }
  return path.empty() ? path : path.substr(1);
}

std::unique_ptr<Player> Player::Make(PlayerKind kind, std::uint32_t seed) {
  switch (kind) {
    case PlayerKind::Random: return std::make_unique<RandomPlayer>(seed);
    case PlayerKind::Careful: return std::make_unique<CarefulPlayer>(seed);
    case PlayerKind::Idle: break;
  }
  return std::make_unique<IdlePlayer>(seed);
}

void Player::PlayTurn(Table& table) {
  for (int press = PressesThisTurn(); press > 0 && !table.Over(); --press) {
    const std::vector<Control*> controls = table.GameControls();
    if (controls.empty()) break;
    Control& chosen = Choose(controls);
    if (auto* slider = qobject_cast<Slider*>(&chosen)) {
      table.Pull(*slider, AnyPlaceOn(*slider));
    } else {
      table.Press(chosen);
    }
  }
}

bool Player::Touch(Control& control) {
  if (auto* slider = qobject_cast<Slider*>(&control)) return slider->drag(AnyPlaceOn(*slider));
  auto* button = qobject_cast<Button*>(&control);
  if (!button) return false;
  button->press();
  return button->click();
}

float Player::AnyPlaceOn(const Slider& slider) {
  return slider.Minimum() + Fraction() * (slider.Maximum() - slider.Minimum());
}

int Player::Draw(int count) { return static_cast<int>(_chance() % static_cast<std::uint32_t>(count)); }

float Player::Fraction() { return static_cast<float>(_chance() >> 8) / static_cast<float>(1 << 24); }

// A window's own button (the submit) sits higher in its tree than the buttons of its cards, which come in the
// order they are shown; the close button is the way out of last resort.
Control& IdlePlayer::Answer(std::span<Control* const> controls) {
  const std::string window = TitleOf(*controls.front());
  const bool back = !window.empty() && window == std::exchange(_lastAnswered, window);
  const auto rank = [back](const Control* control) { return std::pair(IsClose(*control) != back, Nesting(*control)); };
  return **std::ranges::min_element(controls, {}, rank);
}

int RandomPlayer::PressesThisTurn() { return 1 + Draw(MostPressesATurn); }

}  // namespace halcyon::campaign
