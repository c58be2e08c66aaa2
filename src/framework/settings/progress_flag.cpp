/*
 * Holds the shared progress flag, which starts and resets at 0.
 */
#include "framework/settings/progress_flag.hpp"

int PROGRESS_FLAG = 0;

void RESET_PROGRESS_FLAG() { PROGRESS_FLAG = 0; }
