"""One plan for each home city: its land, and where everything stands on it."""
