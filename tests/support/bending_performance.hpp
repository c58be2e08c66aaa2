#pragma once
// The cross section's bending curve as the result interface file gives it: the points
// (curvature, tangent bending stiffness, bending moment) of the block
// "CRSBEN BENDING PERFORMANCE".
#include <sstream>
#include <string>
#include <vector>

#include "file_text.hpp"

inline std::vector<std::vector<double>> bending_performance(const std::string& interface) {
  const size_t block = interface.find("CRSBEN BENDING PERFORMANCE");
  if (block == std::string::npos) return {};
  const std::vector<std::string> lines = text_lines(interface.substr(block));
  std::vector<std::vector<double>> points(lines.size() > 2 ? std::stoul(lines[2]) : 0);
  for (size_t i = 0; i < points.size() && i + 4 < lines.size(); ++i) {
    std::istringstream values(lines[i + 4]);
    for (double v; values >> v;) points[i].push_back(v);
  }
  return points;
}
