#pragma once
// The check that the files a step or a read wrote hold every value it wrote: a field that did
// not hold its value (a value that is not a finite number, or one too wide for columns that a
// later program reads by position; platform/unheld_fields.hpp) makes that step or read an
// error that names the file, the field and its line, whichever writer wrote it, so that no
// such field stands in the files of a run that ends with NORMAL or WARNING. The analyses check
// their results where they can name the quantity; this check stands behind them. Each step and
// each read has its own check, made before it begins: what one wrote is never found by another.
#include "platform/unheld_fields.hpp"

class StepOutputCheck {
 public:
  // Watches from now on (the fields of every writer, until check or the end of the object).
  StepOutputCheck() = default;

  // Takes the fields noted since the start or the last check. When there is one and status
  // is 0 or above (the step or read passed), writes the error block on listing_unit and sets
  // status to -1. One that failed already has written its own block: the fields are then
  // dropped.
  void check(int listing_unit, int& status);

 private:
  recio::UnheldFieldWatch watch_;
};
