/*
 * Writes one labelled status line, then flushes every unit; a unit of 0 or less skips the flush
 * too.
 */
#include "main/status_line.hpp"

#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

void STATUS_LINE(int level, int unit, std::string_view text) {
  if (unit <= 0) return;
  const char* label = level > 0 ? "WARNING :" : level == 0 ? "NORMAL  :" : "ERROR   :";
  recio::write(unit, "(A9,3X,A)", label, recio::trim_right(text));
  recio::flush_all_units();
}
