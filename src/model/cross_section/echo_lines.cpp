/*
 * Writes the lines of the model listings, one formatted record per call (several for empty lines),
 * to the unit held in the struct.
 */
#include "model/cross_section/echo_lines.hpp"

#include "platform/units.hpp"

void EchoLines::real(std::string_view label, double value) const {
  recio::write(unit, "(5X,A,G12.6)", label, value);
}

void EchoLines::integer(std::string_view label, int value) const {
  recio::write(unit, "(5X,A,I4)", label, value);
}

void EchoLines::text(std::string_view label, std::string_view t) const {
  recio::write(unit, "(5X,A,A)", label, t);
}

void EchoLines::line(std::string_view t) const { recio::write(unit, "(5X,A)", t); }

// A count of 0 or less writes nothing.
void EchoLines::empty(int count) const {
  for (int k = 0; k < count; ++k) recio::write(unit, "(A)", std::string_view());
}
