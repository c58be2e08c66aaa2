#pragma once
// PROGRESS_FLAG: 1 in an interactive run, 0 in batch, 2 in an interactive run once the helix
// fatigue analysis runs from a global response file. Readers and fatigue drivers also write
// their messages to the screen while it is 1.
extern int PROGRESS_FLAG;

void RESET_PROGRESS_FLAG();
