#pragma once
// The check that the files a step wrote hold every value it wrote: a field that did not hold
// its value (a value that is not a finite number, or one too wide for columns that a later
// program reads by position; platform/unheld_fields.hpp) makes the step an error that names the
// file, the field and its line, whichever writer wrote it, so that no such field stands in the
// files of a run that ends with NORMAL or WARNING. The analyses check their results where they
// can name the quantity; this check stands behind them.

// Takes the fields noted since the last check. When there is one and status is 0 or above
// (the step passed), writes the error block on listing_unit and sets status to -1. A step that
// failed already has written its own block: the fields are then dropped.
void CHECK_STEP_OUTPUT(int listing_unit, int& status);
