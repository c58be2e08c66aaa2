// The readers of the fatigue analysis's files on mutated files: the SN library and the
// short-term fatigue conditions (read as files of their own and as the main input file) end
// with status 0 or -1 and the messages that go with it, and what they read with status 0 is
// finite; the short-term damage file (".sfd") and the stress-range distribution file
// (".dis"), as the program writes them, are read to their end or their first failure.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../support/fuzz_campaign.hpp"
#include "../support/gallery_files.hpp"
#include "../support/scratch_folder.hpp"
#include "../support/unit_capture.hpp"
#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/sn_curve_data.hpp"
#include "data/reset_run_state.hpp"
#include "fatigue/files/dis_file.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/files/sfd_file.hpp"
#include "numerics/records/exdaf_open.hpp"
#include "numerics/store/distribution_by_identifier.hpp"

namespace {

constexpr int kLog = 16;

// A file of the gallery, or of the seeds beside the fuzz tests (the groups and forms that the
// gallery does not use).
fuzz::Input gallery_file(const std::string& entry, const std::string& name) {
  return {{name, file_text(gallery_folder() / entry / name)}};
}
fuzz::Input seed_file(const std::string& name) {
  return {{name, file_text(std::string(QUELTA_TEST_DATA_DIR) + "/seeds/" + name)}};
}

bool curves_are_finite() {
  const SnCurveData& sn = SN_CURVE_DATA;
  for (int i = 0; i < sn.SN_CURVE_COUNT; ++i) {
    for (float v : sn.SN_SEGMENT_TABLE[static_cast<size_t>(i)])
      if (!std::isfinite(v)) return false;
    if (!std::isfinite(sn.SN_THICKNESS_TREF[static_cast<size_t>(i)]) ||
        !std::isfinite(sn.SN_THICKNESS_EXPONENT[static_cast<size_t>(i)]))
      return false;
  }
  return true;
}

TEST(ReaderFuzz, SnLibrary) {
  fuzz::Target t;
  t.name = "sn_library";
  t.seeds = {gallery_file("flexible_pipe", "riser_sn_curves.lib"), seed_file("sn_library.dat")};
  t.text.words = {"END", "FATIGUE CAPACITY DATA", "GENERAL SN FATIGUE CURVE", "20", "21", "101"};
  int reads = 0;
  t.check = [&reads](const fuzz::Input& input) -> std::string {
    reset_run_state();
    UnitCapture log(kLog, fuzz::kListingFile);
    std::string name = input.front().name;
    int status = 99;
    READ_SN_LIBRARY(12, kLog, ++reads % 2, name, 1, status);
    log.close();
    if (std::string v = fuzz::reader_verdict(status, log.text()); !v.empty()) return v + "\n" + log.text();
    if (status == 0 && !curves_are_finite()) return "SN curves that are not finite, read with status 0";
    return "";
  };
  fuzz::run_campaign(t);
}

bool conditions_are_finite() {
  const FatigueConditionData& c = FATIGUE_CONDITION_DATA;
  for (int i = 0; i < c.NCOND; ++i) {
    const size_t k = static_cast<size_t>(i);
    if (!std::isfinite(c.CONDITION_WEIGHT[k]) || !std::isfinite(c.CONDITION_H[k]) ||
        !std::isfinite(c.CONDITION_T[k]))
      return false;
  }
  return true;
}

TEST(ReaderFuzz, FatigueConditions) {
  fuzz::Target t;
  t.name = "fatigue_conditions";
  t.seeds = {gallery_file("flexible_pipe", "riser_conditions.inp"), seed_file("fatigue_conditions.dat")};
  t.text.words = {"END", "END SHORT TERM CONDITIONS", "SHORT TERM CONDITIONS", "H-T DATA",
                  "2147332758", "2147332759"};
  int reads = 0;
  t.check = [&reads](const fuzz::Input& input) -> std::string {
    reset_run_state();
    UnitCapture log(kLog, fuzz::kListingFile);
    std::string name = input.front().name;
    int status = 99;
    READ_FATIGUE_CONDITIONS(12, kLog, name, ++reads % 2, kLog, status);
    log.close();
    if (std::string v = fuzz::reader_verdict(status, log.text()); !v.empty()) return v + "\n" + log.text();
    if (status == 0 && !conditions_are_finite()) return "conditions that are not finite, read with status 0";
    return "";
  };
  fuzz::run_campaign(t);
}

constexpr int kSfdUnit = 95;
constexpr int kDisUnit = 96;
const std::vector<std::string> kResults = {"case1_layer5_component1_location1_hotspot1",
                                           "case1_layer5_component1_location1_hotspot2",
                                           "case2_layer5_component1_location1_hotspot1"};
constexpr int kClasses = 8;

// The files as the short-term and the long-term processing write them.
std::vector<fuzz::Input> damage_file_seeds() {
  ScratchFolder folder("damage_seeds");
  const std::string short_term = folder.file("short.sfd");
  const std::string accumulated = folder.file("accumulated.sfd");
  const std::string dis = folder.file("damage.dis");
  const float values[][4] = {{1.5e-9f, 123.456f, 1.4e-9f, 2e-10f}, {0.0f, 0.0f, 0.0f, 0.0f}, {3.25e-7f, 99.0f, 3e-7f, 1e-8f}};
  EXPECT_EQ(CREATE_SFD_FILE(kSfdUnit, short_term), 0);
  WRITE_SFD_LEADING_VALUE(kSfdUnit, 1200.0f, SfdLayout::ShortTerm);
  for (size_t k = 0; k < kResults.size(); ++k) WRITE_SFD_RESULT(kSfdUnit, kResults[k], values[k], 4, SfdLayout::ShortTerm);
  recio::close_unit(kSfdUnit);
  EXPECT_EQ(CREATE_SFD_FILE(kSfdUnit, accumulated), 0);
  WRITE_SFD_LEADING_VALUE(kSfdUnit, 900.0f, SfdLayout::Accumulated);
  for (size_t k = 0; k < kResults.size(); ++k) WRITE_SFD_RESULT(kSfdUnit, kResults[k], values[k], 2, SfdLayout::Accumulated);
  recio::close_unit(kSfdUnit);
  EXPECT_EQ(CREATE_DIS_FILE(kDisUnit, dis, kClasses, static_cast<int>(kResults.size())), 0);
  for (int k = 1; k <= static_cast<int>(kResults.size()); ++k) {
    float limits[kClasses + 1], counts[kClasses];
    for (int c = 0; c <= kClasses; ++c) limits[c] = 10.0f * static_cast<float>(c * k);
    for (int c = 0; c < kClasses; ++c) counts[c] = 1000.0f / static_cast<float>(1 + c);
    WRITE_DISTRIBUTION(kDisUnit, k, kClasses, limits, counts);
  }
  recio::close_unit(kDisUnit);
  return {{{"damage.sfd", file_text(short_term)}, {"damage.dis", file_text(dis)}},
          {{"damage.sfd", file_text(accumulated)}, {"damage.dis", file_text(dis)}}};
}

// Reads the ".sfd" file as the long-term accumulation does: the leading value, then results
// until the file fails or ends.
std::string read_sfd() {
  SfdReader reader(kSfdUnit, "damage.sfd", kLog);
  if (reader.open() != 0) return "the file could not be opened";
  float leading = 0.0f;
  int status = reader.read_leading_value(leading);
  std::string identifier;
  float values[4];
  for (int results = 0; status == SFD_READ_OK && results < 100000; ++results)
    status = reader.read_result(identifier, values, 4);
  reader.close();
  if (status != SFD_READ_OK && status != SFD_READ_FAILED) return "sfd status " + std::to_string(status);
  return "";
}

// Reads the ".dis" file's header and every distribution it claims, up to the first failure,
// and the last result's distribution by its identifier.
std::string read_dis() {
  int recl = 0, status = 0;
  OPEN_EXDAF2("damage.dis", kDisUnit, recl, kLog, status);
  if (status != 0) return status == -1 ? "" : "OPEN_EXDAF2 status " + std::to_string(status);
  int nclas = 0, ndistr = 0;
  if (READ_DIS_HEADER(kDisUnit, nclas, ndistr) == 0 && nclas >= 1) {
    std::vector<float> limits(static_cast<size_t>(nclas) + 1), counts(static_cast<size_t>(nclas));
    for (int k = 1; k <= ndistr && status == 0; ++k)
      READ_DISTRIBUTION(kDisUnit, k, nclas, limits.data(), counts.data(), kLog, status);
    if (status != 0 && status != -1) return "READ_DISTRIBUTION status " + std::to_string(status);
    READ_DIST(kResults.data(), static_cast<int>(kResults.size()), kResults.back(), nclas, kDisUnit,
              limits.data(), counts.data(), status, kLog);
    if (status != 0 && status != -1) return "READ_DIST status " + std::to_string(status);
  }
  recio::close_unit(kDisUnit);
  return "";
}

TEST(ReaderFuzz, DamageFiles) {
  fuzz::Target t;
  t.name = "damage_files";
  t.seeds = damage_file_seeds();
  fuzz::TextOptions text;
  t.mutate = [text](fuzz::Input& input, fuzz::Mutator& m) {
    fuzz::File& sfd = input[0];
    fuzz::File& dis = input[1];
    if (m.one_in(2))
      sfd.bytes = m.text(sfd.bytes, text);
    else
      dis.bytes = m.bytes(dis.bytes);
  };
  t.check = [](const fuzz::Input&) -> std::string {
    reset_run_state();
    UnitCapture log(kLog, fuzz::kListingFile);
    if (std::string v = read_sfd(); !v.empty()) return v;
    return read_dis();
  };
  fuzz::run_campaign(t);
}

}  // namespace
