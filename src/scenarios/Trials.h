#pragma once

#include "state/GameEvent.h"

// The nine trials: how the event that decides one reports it, and the report.
namespace halcyon {

// Writes the outcome into the trial's slot and asks for its report. Trials decided before an earlier report has
// opened each keep their own report.
void ReportTrial(Trial trial, TrialOutcome outcome);

// The report of the latest trial: the loss in words fitting the player's city, or the win and its points.
class TrialsResult final : public GameEvent {
 public:
  EventWindow ShowEffect() const override;

 private:
  EventText Failed(Trial trial) const;
  EventText Won(Trial trial) const;
  EventText GenerateTrialCompleted(int points) const;

  mutable bool _trialWin = false;
};

}  // namespace halcyon
