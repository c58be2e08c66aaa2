/*
 * Words the failures for result values that a file cannot hold: a sentence on the quantity first,
 * then the lines that place it. The functions return the failure and leave the throw to the checks
 * in the header.
 */
#include "framework/result_reals.hpp"

#include <utility>


AnalysisFailure result_range_failure(double v, std::string_view quantity,
                                     std::vector<std::string> where) {
  std::vector<std::string> lines;
  // Tests the double, not its 4-byte rounding: 1e39 is finite here and gets the range message,
  // while a NaN goes to the else branch.
  if (std::isfinite(v))
    lines.push_back("The " + std::string(quantity) + ", " + value_text(v, "(E12.5)") +
                    ", is beyond the range of the 4-byte reals of the result files");
  else
    lines.push_back("The " + std::string(quantity) + " is not a finite number");
  for (std::string& line : where) lines.push_back(std::move(line));
  return AnalysisFailure::of_value(std::move(lines));
}

AnalysisFailure field_value_failure(double v, std::string_view quantity, std::string_view edit_list,
                                    std::string_view file, std::vector<std::string> where) {
  // Infinity and NaN are sorted out first, since no wider field would help them.
  if (!std::isfinite(v)) return result_range_failure(v, quantity, std::move(where));
  std::vector<std::string> lines{"The " + std::string(quantity) + ", " + value_text(v, "(G12.5)") +
                                 ", is too wide for its field " + std::string(edit_list) + " in the file " +
                                 std::string(file)};
  for (std::string& line : where) lines.push_back(std::move(line));
  return AnalysisFailure::of_value(std::move(lines));
}

std::string result_place(std::string_view label, std::string_view value) {
  std::string line(label);
  // "Layer number" has 12 characters and gets 8 dots; a label over 20 is kept whole, which moves
  // its colon to the right.
  if (line.size() < 20) line.resize(20, '.');
  return line + ": " + std::string(value);
}

std::string result_place(std::string_view label, long long value) {
  return result_place(label, std::to_string(value));
}

std::vector<std::string> result_places(std::initializer_list<ResultPlace> places) {
  std::vector<std::string> lines;
  for (const ResultPlace& p : places) lines.push_back(result_place(p.label, p.number));
  return lines;
}
