// The input reference's rules for the hot-spots of a fatigue element without "HOTSPOT
// SPECIFICATION", against the hot-spot tables of runs: a flat wire under the helix model gets
// its four corners (x2 across the width, x3 through the thickness), the gallery's tensile
// armour wire the corners the reference gives, and under a tube model the wire gets the
// circular hot-spots on the circle through its corners.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/gallery_files.hpp"
#include "../../support/markdown_text.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kReference = fs::path(QUELTA_SOURCE_DIR) / "docs" / "input-reference.md";

struct HotspotTable {
  double radius = 0.0;                    // "Radius of equivalent tube model..: ", 0 without
  std::vector<std::vector<double>> rows;  // number, [angle,] x2, x3
};

// The table "Hotspots for fatigue damage calculation" of the log.
HotspotTable hotspot_table(const std::string& log) {
  HotspotTable t;
  const size_t at = log.find("Hotspots for fatigue damage calculation");
  if (at == std::string::npos) return t;
  const std::vector<std::string> lines = text_lines(log.substr(at));
  const std::string label = "Radius of equivalent tube model..: ";
  for (size_t i = 2; i < lines.size(); ++i) {
    if (const size_t r = lines[i].find(label); r != std::string::npos) {
      t.radius = std::stod(lines[i].substr(r + label.size()));
      continue;
    }
    std::istringstream in(lines[i]);
    std::vector<double> row;
    for (double v; in >> v;) row.push_back(v);
    if (row.size() >= 3) t.rows.push_back(row);
    else if (!t.rows.empty()) break;
  }
  return t;
}

// The corners (w/2, t/2), (-w/2, t/2), (w/2, -t/2), (-w/2, -t/2) in the table's order.
void expect_corners(const HotspotTable& t, double width, double thickness) {
  ASSERT_EQ(t.rows.size(), 4u);
  EXPECT_EQ(t.radius, 0.0);
  const double x2[] = {width / 2, -width / 2, width / 2, -width / 2};
  const double x3[] = {thickness / 2, thickness / 2, -thickness / 2, -thickness / 2};
  for (size_t i = 0; i < 4; ++i) {
    ASSERT_EQ(t.rows[i].size(), 3u);  // no angle column
    EXPECT_NEAR(t.rows[i][1], x2[i], 1e-7) << "hot-spot " << i + 1;
    EXPECT_NEAR(t.rows[i][2], x3[i], 1e-7) << "hot-spot " << i + 1;
  }
}

TEST(FatigueHotspotsDoc, AFlatWireTakesItsCornersUnderTheHelixModelAndACircleUnderATubeModel) {
  ScratchFolder folder("fatigue_hotspots");
  const std::map<std::string, std::string> examples =
      write_markdown_examples(kReference, folder.path());
  // pipe_fatigue.fat: the 10 x 3 mm armour wire under the helix model.
  ASSERT_EQ(run_quelta(folder.path(), {"-b", "pipe_fatigue.inp"}).exit_status, 0);
  expect_corners(hotspot_table(file_text(folder.path() / "quelta.log")), 0.010, 0.003);

  // Under the equivalent tube model: 8 points from the x2 axis on the circle through them.
  std::string data = examples.at("pipe_fatigue.fat");
  const std::string model = "HELIX MODEL\n2\n";
  ASSERT_NE(data.find(model), std::string::npos);
  data.replace(data.find(model), model.size(), "EQUIVALENT TUBE MODEL\nZERO\n");
  write_file(folder.path() / "pipe_fatigue.fat", data);
  ASSERT_EQ(run_quelta(folder.path(), {"-b", "pipe_fatigue.inp"}).exit_status, 0);
  const HotspotTable tube = hotspot_table(file_text(folder.path() / "quelta.log"));
  const double radius = std::sqrt(0.010 * 0.010 + 0.003 * 0.003) / 2.0;
  EXPECT_NEAR(tube.radius, radius, 1e-6 * radius);
  ASSERT_EQ(tube.rows.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    const double angle = 45.0 * static_cast<double>(i);
    EXPECT_NEAR(tube.rows[i][1], angle, 1e-3);
    EXPECT_NEAR(tube.rows[i][2], radius * std::cos(angle * std::numbers::pi / 180.0), 1e-6);
    EXPECT_NEAR(tube.rows[i][3], radius * std::sin(angle * std::numbers::pi / 180.0), 1e-6);
  }

  // The gallery's tensile armour wire: the corners the reference gives.
  std::smatch stated;
  const std::string reference = file_text(kReference);
  ASSERT_TRUE(std::regex_search(
      reference, stated,
      std::regex(R"(the gallery's ([0-9]+) × ([0-9]+) mm tensile armour wire:\s+x2 ±([0-9]+) mm, x3 ±([0-9]+) mm)")));
  EXPECT_EQ(std::stod(stated[3]) * 2, std::stod(stated[1]));
  EXPECT_EQ(std::stod(stated[4]) * 2, std::stod(stated[2]));
  ScratchFolder gallery("fatigue_hotspots_gallery");
  for (const auto& f : fs::directory_iterator(gallery_folder() / "flexible_pipe"))
    fs::copy_file(f.path(), gallery.path() / f.path().filename());
  write_gallery_series(gallery_folder() / "flexible_pipe", gallery.path());
  ASSERT_EQ(run_quelta(gallery.path(), {"-b", "riser_fatigue.inp"}).exit_status, 0);
  expect_corners(hotspot_table(file_text(gallery.path() / "quelta.log")),
                 2e-3 * std::stod(stated[3]), 2e-3 * std::stod(stated[4]));
}

}  // namespace
