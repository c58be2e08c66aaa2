// docs/outputs.md's section on the result database, read as another program reads it: the
// record length and record 1, the levels of records 2 and 3, the key file's header and the
// order of its series, the gallery's figures, and the "_utf" series only for a component
// with a capacity-curve file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/gallery_files.hpp"
#include "../../support/markdown_text.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kOutputs = fs::path(QUELTA_SOURCE_DIR) / "docs" / "outputs.md";
const fs::path kReference = fs::path(QUELTA_SOURCE_DIR) / "docs" / "input-reference.md";

struct Database {
  std::vector<int32_t> record1;             // its first four words
  size_t bytes = 0;
  std::vector<std::string> header;          // the key lines that begin with a quote
  std::vector<std::string> ids;             // the key lines after the header
  std::vector<std::vector<float>> records;  // records 2 on, of record1[0] words
};

Database read_database(const fs::path& folder) {
  Database d;
  for (const std::string& line : file_lines(folder / "result_database.key"))
    (line.starts_with("'") ? d.header : d.ids).push_back(line);
  const std::string bytes = file_text(folder / "result_database.db");
  d.bytes = bytes.size();
  if (bytes.size() < 16) return d;
  d.record1.resize(4);
  std::memcpy(d.record1.data(), bytes.data(), 16);
  const size_t length = static_cast<size_t>(d.record1[0]) * 4;
  for (size_t at = length; length > 0 && at + length <= bytes.size(); at += length) {
    std::vector<float> r(static_cast<size_t>(d.record1[0]));
    std::memcpy(r.data(), bytes.data() + at, length);
    d.records.push_back(r);
  }
  return d;
}

// The identifiers that the section's order gives for a model of cylinder layers and helix
// layers of one component each, in layer order.
std::vector<std::string> documented_ids(const std::vector<int>& cylinders,
                                         const std::vector<std::pair<int, bool>>& helices, int nt,
                                         int npos) {
  std::vector<std::string> ids = {" effective tension", " curvature"};
  for (const int n : cylinders)
    for (const char* s : {"_outer_sr", "_outer_sh", "_outer_sa", "_inner_sr", "_inner_sh", "_inner_sa"})
      ids.push_back("cylinder_layer" + std::to_string(n) + "_axi" + s);
  for (const auto& [i, with_curve] : helices) {
    const std::string stem = "layer" + std::to_string(i) + "_ihcomp1";
    for (int k = 1; k <= nt; ++k)
      for (int p = 1; p <= npos; ++p) {
        const std::string id = stem + "_it" + std::to_string(k) + "_ipos" + std::to_string(p);
        for (const char* s : {"_sa", "_sb2", "_sb3"}) ids.push_back(id + s);
        if (with_curve) ids.push_back(id + "_utf");
      }
    ids.push_back(stem + "_axi_sa");
    ids.push_back(stem + "_axi_sb3");
  }
  return ids;
}

TEST(ResultDatabaseDoc, TheGalleryTabulationHasTheLayoutAndFiguresOfTheSection) {
  std::smatch figures;
  const std::string outputs = file_text(kOutputs);
  ASSERT_TRUE(std::regex_search(outputs, figures,
                                std::regex(R"(records of ([0-9]+) words: ([0-9]+) records, ([0-9]+) bytes)")));
  ScratchFolder folder("result_database_gallery");
  for (const auto& f : fs::directory_iterator(gallery_folder() / "flexible_pipe"))
    fs::copy_file(f.path(), folder.path() / f.path().filename());
  ASSERT_EQ(run_quelta(folder.path(), {"-b", "flexible_pipe_tabulation.inp"}).exit_status, 0);

  const Database d = read_database(folder.path());
  ASSERT_EQ(d.record1.size(), 4u);
  EXPECT_EQ(d.record1[0], std::stoi(figures[1]));
  EXPECT_EQ(d.record1[1], std::stoi(figures[2]));
  EXPECT_EQ(d.bytes, std::stoul(figures[3]));
  EXPECT_EQ(d.bytes, static_cast<size_t>(d.record1[1]) * static_cast<size_t>(d.record1[0]) * 4);
  EXPECT_EQ(d.record1[2], 21);  // NT
  EXPECT_EQ(d.record1[3], 21);  // NC
  // A key line per record from record 2 on, and the levels in records 2 and 3.
  EXPECT_EQ(d.ids.size(), static_cast<size_t>(d.record1[1]) - 1);
  ASSERT_EQ(d.records.size(), static_cast<size_t>(d.record1[1]) - 1);
  EXPECT_FLOAT_EQ(d.records[0][20], 2.0e6f);
  EXPECT_FLOAT_EQ(d.records[1][20], 1.0f);
  // The header: eight layers, the four helix layers with a component line each, and the
  // legend between two dashed lines.
  EXPECT_EQ(d.header.front(), "'Layer no:   1     Helix layer ");
  EXPECT_EQ(d.header[2], "'Layer no:   2     Cylinder layer. Identifier :     Pressure sheath");
  EXPECT_EQ(d.ids, documented_ids({2, 4, 6, 8}, {{1, false}, {3, false}, {5, false}, {7, false}}, 21, 17));
}

TEST(ResultDatabaseDoc, OnlyAComponentWithACapacityCurveFileHasUtilisationSeries) {
  ScratchFolder folder("result_database_utf");
  write_markdown_examples(kReference, folder.path());
  // The outer armour of pipe.csd made of a wire with a capacity curve of its own.
  std::string model = file_text(folder.path() / "pipe.csd");
  const std::string outer = "0.115 -30.0\n1\n62 Armour wire 10x3\n";
  ASSERT_NE(model.find(outer), std::string::npos);
  model.replace(model.find(outer), outer.size(), "0.115 -30.0\n1\n62 Armour wire with curve\n");
  model.replace(model.find("HELIX COMPONENT"), 0,
                "HELIX COMPONENT\nArmour wire with curve\n"
                "RECTANGULAR 0.010 0.003 2.07e11 7.96e10 CAPACITY-CURVE\nwire_curve.dat\n");
  write_file(folder.path() / "pipe.csd", model);
  write_file(folder.path() / "wire_curve.dat",
             "3\n2\n0.67 1.0\n0.0 0.0 0.30 0.45\n2.0E4 2.0E4 0.20 0.30\n4.0E4 4.0E4 0.0 0.15\n");
  write_file(folder.path() / "database.inp",
             "CROSS SECTION DATA\npipe.csd\nAXI-SYMMETRICAL LOADS\n5.0E5 0.0\n"
             "STRESS TABULATION\n3 0.0 1.0E6\n4 0.0 0.3\n2\n2\n0.67 1.0\nRESULT DATABASE\nEND\n");
  const QueltaRun r = run_quelta(folder.path(), {"-b", "database.inp"});
  ASSERT_EQ(r.exit_status, 0) << r.errors;

  const Database d = read_database(folder.path());
  ASSERT_EQ(d.record1.size(), 4u);
  EXPECT_EQ(d.record1, (std::vector<int32_t>{4, static_cast<int32_t>(d.ids.size()) + 1, 3, 4}));
  EXPECT_EQ(d.ids, documented_ids({1, 4}, {{2, false}, {3, true}}, 3, 2));
}

}  // namespace
