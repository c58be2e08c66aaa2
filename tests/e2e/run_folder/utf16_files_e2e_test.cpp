// A file saved as UTF-16 (a text editor's "Unicode"), in copies of gallery runs: in every kind of
// file the runs read as text it is refused at its line 1, saying that it is UTF-16 and to save it
// as UTF-8, with or without its byte-order mark, little- or big-endian; not an end of the file at
// a line it does not have, nor an identifier of spaced letters that has no series. Every earlier
// result stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../support/broken_rule.hpp"

namespace {

const GalleryRun kRiser = gallery("flexible_pipe", "flexible_pipe.inp");
const GalleryRun kThermal = gallery("flexible_pipe", "flexible_pipe_thermal.inp");
const GalleryRun kTimeSeries = gallery("flexible_pipe", "flexible_pipe_ts_bending.inp");
const GalleryRun kRiserFatigue = gallery("flexible_pipe", "riser_fatigue.inp");
const GalleryRun kHistogram = gallery("flexible_pipe", "riser_histogram_fatigue.inp");
const GalleryRun kTabulation = gallery("umbilical", "umbilical_tabulation.inp");
const GalleryRun kExtreme = gallery("extreme_analysis", "riser_extreme.inp");
const GalleryRun kTcpExtreme = gallery("composite_pipe", "composite_pipe_extreme.inp");
const GalleryRun kDamping = gallery("modal_damping", "riser_damping.inp");

enum class Saved { LittleEndianWithMark, BigEndianWithMark, LittleEndian, BigEndian };

// The ASCII text as UTF-16 saves it.
std::string utf16(const std::string& text, Saved saved) {
  const bool big = saved == Saved::BigEndianWithMark || saved == Saved::BigEndian;
  std::string bytes;
  if (saved == Saved::LittleEndianWithMark) bytes = "\xFF\xFE";
  if (saved == Saved::BigEndianWithMark) bytes = "\xFE\xFF";
  for (const char c : text) {
    if (big) bytes += '\0';
    bytes += c;
    if (!big) bytes += '\0';
  }
  return bytes;
}

const std::string kSaveAsUtf8 =
    "The file is saved as UTF-16 (what an editor may call \"Unicode\"), which is not read as text: "
    "save it as UTF-8";

// The file of the run saved as UTF-16; the error names its line 1 (a key file's "Line 1: ").
BrokenRule saved_as_utf16(const char* what, const GalleryRun& run, const std::string& file, Saved saved,
                          const std::string& read, const std::string& reason = kSaveAsUtf8) {
  BrokenRule rule{what, run, file, {}, 0, reason, read};
  rule.spoil = [file, saved](const std::filesystem::path& at) {
    write_file(at / file, utf16(file_text(at / file), saved));
    return 1;
  };
  return rule;
}

class Utf16FileTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(Utf16FileTest, IsRefusedAtItsStartSayingToSaveItAsUtf8) { expect_broken_rule_refused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    EveryTextFile, Utf16FileTest,
    ::testing::Values(
        saved_as_utf16("MainInput", kRiser, "flexible_pipe.inp", Saved::LittleEndianWithMark, ""),
        saved_as_utf16("MainInputBigEndianWithoutAMark", kRiser, "flexible_pipe.inp", Saved::BigEndian, ""),
        saved_as_utf16("CrossSection", kRiser, "flexible_pipe.csd", Saved::BigEndianWithMark,
                       "Read cross-section data from file"),
        saved_as_utf16("ThermalLoads", kThermal, "flexible_pipe_thermal.dat", Saved::LittleEndian,
                       "Read thermal loads from file"),
        saved_as_utf16("HelixTimeSeries", kTimeSeries, "riser_bending_series.ts", Saved::LittleEndianWithMark,
                       "Read time series from file"),
        saved_as_utf16("SnLibrary", kRiserFatigue, "riser_sn_curves.lib", Saved::LittleEndianWithMark,
                       "Read SN curve from file"),
        saved_as_utf16("FatigueData", kRiserFatigue, "riser_fatigue.fat", Saved::LittleEndian,
                       "Read fatigue analysis data from file"),
        saved_as_utf16("FatigueConditions", kRiserFatigue, "riser_conditions.inp", Saved::LittleEndianWithMark,
                       "Read short-term fatigue conditions from file"),
        saved_as_utf16("KeyFile", kRiserFatigue, "hs1_tp6.key", Saved::LittleEndianWithMark,
                       "Read global response key files", "Line 1: " + kSaveAsUtf8),
        saved_as_utf16("KeyFileWithoutAMark", kExtreme, "sea_2.key", Saved::LittleEndian,
                       "Read global response key files", "Line 1: " + kSaveAsUtf8),
        saved_as_utf16("Histogram", kHistogram, "curvature_histogram.dat", Saved::LittleEndianWithMark,
                       "Read histogram from file"),
        saved_as_utf16("ComponentCapacityCurve", kTabulation, "sd_tube_capacity.dat", Saved::LittleEndianWithMark,
                       "Read capacity curves of helix components"),
        saved_as_utf16("ExtremeData", kExtreme, "extreme.dat", Saved::BigEndianWithMark,
                       "Read extreme analysis data from file"),
        saved_as_utf16("CapacityCurve", kExtreme, "riser_capacity.dat", Saved::LittleEndianWithMark,
                       "Read extreme analysis data from file"),
        saved_as_utf16("TcpExtremeData", kTcpExtreme, "composite_pipe_extreme.dat", Saved::LittleEndianWithMark,
                       "Read TCP LRFD extreme analysis data from file"),
        saved_as_utf16("FunctionalLoadCases", kTcpExtreme, "riser_functional.flc", Saved::LittleEndianWithMark,
                       "Read functional load cases from file"),
        saved_as_utf16("Eigenmodes", kDamping, "riser_modes.dat", Saved::LittleEndianWithMark,
                       "Read eigenmodes from file")),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
