#pragma once

#include <string>
#include <vector>

namespace halcyon::bench {

// Each prints its figures and returns the program's exit code. A save is the text of a save file.

// A late game's turn, with and without its autosave, and with a full save folder. No window.
int Turns(const std::string& save);
// Opening every menu and window, and frames while dragging and animating, at 1920 x 1080.
int Screens(const std::string& save);
// Turns ended by their button at 1920 x 1080, from the click to the frame that shows the next.
int WindowTurns(const std::string& save);
// The city screen left alone, at 1280 x 720, as the game runs in real time.
int Idle(const std::string& save);
// Resident memory at 1280 x 720, over fifty loads from the save window.
int Memory(const std::string& save);
// The game's start to its first frame, beside an empty window's.
int Start(const std::string& game, const std::string& emptyWindow);
// The processor time of a whole campaign, in a program of its own.
int Campaign(const std::vector<std::string>& command);

}  // namespace halcyon::bench
