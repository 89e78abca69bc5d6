/*
 * Gives the desktop's fixed answer, by which main makes the window hover.
 */
#include "state/Config.h"

bool halcyon::Config::IsMobile() { return false; }
