#pragma once
// The helix bending analyses run in a scratch working folder on an example cross section
// solved at the tension of its main input, with the listing, the result interface file, the
// manager result interface file and the screen captured; the files they leave read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/axisym_model_builder.hpp"
#include "../../support/cross_section_reading.hpp"
#include "../../support/file_text.hpp"
#include "../../support/unit_capture.hpp"
#include "../../support/working_folder.hpp"
#include "data/reset_run_state.hpp"
#include "framework/settings/interface_units.hpp"

namespace helix_bending_test {

using Lines = std::vector<std::string>;

inline constexpr int kLog = 16, kInterface = 61, kManager = 58, kScreen = 6;
inline constexpr double kPi = 3.1415927410125732;          // single-precision pi
inline constexpr double kDegrees = 57.29577791868205;      // 180 / kPi
inline constexpr double kRadians = 0.017453293005625408;   // kPi / 180

// Reads the example's cross section and solves it as its main input does.
inline void solve_example(const std::string& name) {
  const CrossSectionRead read = read_example_cross_section(name);
  ASSERT_EQ(read.status, 0) << read.log;
  for (const ExampleLoads& e : kExampleLoads) {
    if (name != e.name) continue;
    const AxiRun run = run_axisym(1, e.te, 0.0, e.axial_bc, e.torsion_bc);
    ASSERT_EQ(run.status, 0) << run.log;
    return;
  }
  FAIL() << "no loads for " << name;
}

// What one call left: its status, the captured units, the files of the working folder.
struct Outputs {
  int status = 99;
  Lines log, interface_file, manager, screen;
  std::map<std::string, Lines> files;
  bool has(const std::string& name) const { return files.count(name) > 0; }
  const Lines& file(const std::string& name) const {
    static const Lines none;
    const auto it = files.find(name);
    return it == files.end() ? none : it->second;
  }
};

// Runs call(status) in a fresh working folder with the units captured (the result interface
// and manager units only when asked for); input_files are written there first.
template <class Call>
Outputs run_in_folder(Call call, bool interface_unit = true, bool manager_unit = false,
                      const std::map<std::string, std::string>& input_files = {}) {
  Outputs out;
  const WorkingFolder folder("helix_bending");
  for (const auto& [name, text] : input_files) write_file(folder.path() / name, text);
  {
    UnitCapture log(kLog), interface_file(kInterface), manager(kManager), screen(kScreen);
    RESULT_INTERFACE_UNIT = interface_unit ? kInterface : 0;
    MANAGER_INTERFACE_UNIT = manager_unit ? kManager : 0;
    call(out.status);
    out.log = log.lines();
    out.interface_file = interface_file.lines();
    out.manager = manager.lines();
    out.screen = screen.lines();
  }
  recio::reset_units();
  for (const auto& e : std::filesystem::directory_iterator(folder.path())) {
    const std::string name = e.path().filename().string();
    if (input_files.count(name) == 0) out.files[name] = file_lines(e.path());
  }
  RESULT_INTERFACE_UNIT = kInterface;
  MANAGER_INTERFACE_UNIT = 0;
  return out;
}

// The numbers of a line (blank-separated), as written.
inline std::vector<double> numbers(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> v;
  for (std::string w; in >> w;) v.push_back(std::strtod(w.c_str(), nullptr));
  return v;
}

// The lines after the first line equal to marker, count of them.
inline Lines lines_after(const Lines& lines, const std::string& marker, size_t count, size_t skip = 0) {
  for (size_t k = 0; k < lines.size(); ++k) {
    if (lines[k] != marker) continue;
    if (skip-- > 0) continue;
    return Lines(lines.begin() + static_cast<long>(k) + 1,
                 lines.begin() + static_cast<long>(std::min(lines.size(), k + 1 + count)));
  }
  return {};
}

inline int count_of(const Lines& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

class HelixBendingTest : public ::testing::Test {
 protected:
  void TearDown() override { reset_run_state(); }
};

}  // namespace helix_bending_test
