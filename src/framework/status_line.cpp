/*
 * Writes a step's closing status line between two flushes. The texts of positive levels gather in
 * one process-wide list, filled before the unit is checked and handed out by reference, so a reset
 * empties what callers see.
 */
#include "framework/status_line.hpp"

#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {
std::vector<std::string> warning_texts;
}  // namespace

void STATUS_LINE(int level, int unit, std::string_view text) {
  if (level > 0) warning_texts.emplace_back(recio::trim_right(text));
  if (unit <= 0) return;
  const char* label = level > 0 ? "WARNING :" : level == 0 ? "NORMAL  :" : "ERROR   :";
  recio::flush_all_units();
  recio::write(unit, "(A9,3X,A)", label, recio::trim_right(text));
  recio::flush_unit(unit);
}

const std::vector<std::string>& WARNING_STATUS_TEXTS() { return warning_texts; }

void RESET_STATUS_LINES() { warning_texts.clear(); }
