#pragma once
// The lines of the listings of the model (the echo of the cross section, the hot-spot table):
// a label and a value after 5 blanks, labels written as they stand (dots and blanks
// included), reals in general form 12 wide with 6 significant digits.
#include <string_view>

struct EchoLines {
  int unit;

  void real(std::string_view label, double value) const;        // 5X, label, G12.6
  void integer(std::string_view label, int value) const;        // 5X, label, I4
  void text(std::string_view label, std::string_view t) const;  // 5X, label, text
  void line(std::string_view t) const;                          // 5X, text
  void empty(int count = 1) const;                              // empty lines
};
