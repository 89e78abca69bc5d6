#pragma once

#include <span>

#include "Plan.h"
#include "Table.h"

namespace halcyon::campaign {

// Reads the running events and the windows of the scenario: what each trial will ask, and which card of a window is
// worth its price.
class Counsel {
 public:
  explicit Counsel(Plan& plan) : _plan(plan) {}

  // Renews the plan's reserves from what the event icons and the overview show, sets the army's pay, and goes back
  // to the windows of the trials that take payments while their countdown runs.
  void Foresee(Table& table);
  // Which of an open window's controls to press; there is at least one.
  Control& Answer(std::span<Control* const> controls);

 private:
  // The gold and the soldiers that the running trials ask for.
  void Reckon();
  void SaveForTheWorld();
  // Opens again the windows of the trials where something may be paid this turn.
  void Revisit(Table& table);
  // Raises the army's pay while a battle is near, and lowers it again after.
  void SetPay(Table& table);

  // Rome's strength when last read, to tell how fast its legions grow.
  float RomeGrowth();

  Plan& _plan;
  float _romeSeen = 0;
  int _romeSeenTurn = 0;
};

}  // namespace halcyon::campaign
