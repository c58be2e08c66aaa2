#pragma once
// The axi-symmetric analysis of the model in the data areas with every file it writes
// captured (log, plot, result interface and, on request, manager result interface file),
// and readers of the listing's rows for the tests of the helix and cylinder printouts.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "../support/unit_capture.hpp"
#include "axisym/axisym_analyses.hpp"
#include "framework/settings/interface_units.hpp"

struct AxiOutputs {
  int status = 99;
  std::vector<std::string> log, plot, interface_file, manager;
};

inline constexpr int kOutLog = 16, kOutPlot = 47, kOutInterface = 61, kOutManager = 58;

inline AxiOutputs run_with_outputs(int loads, double te, double torque, int axial_bc,
                                   int torsion_bc, int test_print = 0, bool manager = false) {
  UnitCapture log(kOutLog), plot(kOutPlot), interface_file(kOutInterface),
      manager_file(kOutManager);
  RESULT_INTERFACE_UNIT = kOutInterface;
  MANAGER_INTERFACE_UNIT = manager ? kOutManager : 0;
  AxiOutputs o;
  int bc[3] = {axial_bc, torsion_bc, 0};
  RIZODO3(loads, te, torque, bc, test_print, 0, kOutPlot, o.status, kOutLog);
  o.log = log.lines();
  o.plot = plot.lines();
  o.interface_file = interface_file.lines();
  o.manager = manager_file.lines();
  return o;
}

// The lines after the first line that holds `heading` (at or after line `from`), up to the end.
inline std::vector<std::string> lines_after(const std::vector<std::string>& lines,
                                            const std::string& heading, size_t from = 0) {
  for (size_t k = from; k < lines.size(); ++k)
    if (lines[k].find(heading) != std::string::npos)
      return std::vector<std::string>(lines.begin() + static_cast<long>(k) + 1, lines.end());
  return {};
}

// The numbers of a listing line from column `from` (1-based) on: its blank-separated words
// read as numbers (Fortran's forms without a leading zero included).
inline std::vector<double> numbers(const std::string& line, size_t from = 1) {
  std::istringstream words(line.size() >= from ? line.substr(from - 1) : "");
  std::vector<double> v;
  std::string w;
  while (words >> w) v.push_back(std::strtod(w.c_str(), nullptr));
  return v;
}

// The first line after `heading` whose first word is `label` (a layer number or a location);
// `skip` such lines passed over first. Empty when there is none.
inline std::string row_line(const std::vector<std::string>& lines, const std::string& heading,
                            const std::string& label, int skip = 0) {
  for (const std::string& line : lines_after(lines, heading)) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first != label) continue;
    if (skip-- > 0) continue;
    return line;
  }
  return {};
}

// How many lines hold the text.
inline int count_lines(const std::vector<std::string>& lines, const std::string& text) {
  int n = 0;
  for (const std::string& l : lines) n += l.find(text) != std::string::npos ? 1 : 0;
  return n;
}
