#pragma once

namespace halcyon {

class GameSystem;

// Moves the calendar on, and with it the other cities, the home city and the scenario, in that order.
void AdvanceTurn(GameSystem& scenario);

}  // namespace halcyon
