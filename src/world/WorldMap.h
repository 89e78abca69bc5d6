#pragma once

namespace halcyon {

// Leaves Greece behind. Every city and region context is retired, and those of the known world take their place.
void UnlockWorldMap();

}  // namespace halcyon
