#pragma once

#include "platform/controls/ViewList.h"
#include "ui/CityOptionView.h"
#include "ui/StatToggleView.h"

namespace halcyon {

// One kind of specialist: how many there are, and the turns or the conditions until one more comes.
class SpecialistItemView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Label, title);
  HALCYON_CONTROL(Label, descr);
  HALCYON_CONTROL(Label, amount);
  // Only an emblem: the card takes no finger.
  HALCYON_CONTROL(StatToggleView, icon);

 public:
  explicit SpecialistItemView(Node* parent) : Node(parent) { _icon.toggle()->SetInteractable(false); }

  void Setup(const Stat& stat);
};

// A row of specialist kinds of which exactly one is chosen.
class SpecialistChoiceView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_LIST(StatToggleView, toggles);

 public:
  explicit SpecialistChoiceView(Node* parent);

  std::function<void()> OnChosen;
  int Chosen() const { return _chosen; }
  void Choose(int index);

 private:
  int _chosen = 0;
};

// The specialists: their counts, the retraining of two of one kind into one of another, and hiring for gold.
class OverviewSpecialistOption : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Label, retrainTitle);
  HALCYON_CONTROL(Label, retrainFrom);
  HALCYON_CONTROL(Label, retrainTo);
  HALCYON_CONTROL(CityOptionView, retrainOption);
  HALCYON_CONTROL(SpecialistChoiceView, retrainFromGroup);
  HALCYON_CONTROL(SpecialistChoiceView, retrainToGroup);
  HALCYON_CONTROL(Label, hireTitle);
  HALCYON_CONTROL(Label, hireSelect);
  HALCYON_CONTROL(CityOptionView, hireOption);
  HALCYON_CONTROL(SpecialistChoiceView, hireGroup);
  HALCYON_LIST(SpecialistItemView, specialists);

 public:
  explicit OverviewSpecialistOption(Node* parent);

  void Show();
  void Hide() { SetActive(false); }

 private:
  void UpdateRetrain();
  void UpdateHire();
  void Retrain();
  void Hire();
};

// The kinds of specialist in the order in which the overview shows them.
const Stat& SpecialistShown(int index);

}  // namespace halcyon
