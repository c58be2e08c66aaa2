// Characters a user cannot see or cannot tell from another, in copies of gallery runs. A file
// saved as UTF-8 with a byte-order mark reads as the file without it, in every kind of file the
// runs read as text: the run is the one without it, with no word of it. A no-break space, a NUL,
// a Unicode minus or dash, a byte-order mark past a file's start, a narrow no-break space, a
// zero-width space and a byte that is no UTF-8 (Windows-1252's no-break space and dashes, another
// encoding's letter) are named at their column, with what to type, in the refusal of the line
// that holds them: a value, a type word, a name that a later line looks up (refused at its own
// line), a name that matches none, an identifier of a key file, a file name (with the line that
// names it); every earlier result stays as it was, and the log is UTF-8 text. A letter of another
// encoding in a name that its file matches, and characters of UTF-8 in comments, are read as
// written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../support/broken_rule.hpp"
#include "../../support/warned_run.hpp"
#include "platform/utf8_text.hpp"

namespace {

const GalleryRun kRiser = gallery("flexible_pipe", "flexible_pipe.inp");
const GalleryRun kThermal = gallery("flexible_pipe", "flexible_pipe_thermal.inp");
const GalleryRun kTimeSeries = gallery("flexible_pipe", "flexible_pipe_ts_bending.inp");
const GalleryRun kRiserFatigue = gallery("flexible_pipe", "riser_fatigue.inp");
const GalleryRun kHistogram = gallery("flexible_pipe", "riser_histogram_fatigue.inp");
const GalleryRun kUmbilical = gallery("umbilical", "umbilical.inp");
const GalleryRun kTabulation = gallery("umbilical", "umbilical_tabulation.inp");
const GalleryRun kExtreme = gallery("extreme_analysis", "riser_extreme.inp");
const GalleryRun kTcpExtreme = gallery("composite_pipe", "composite_pipe_extreme.inp");
const GalleryRun kDamping = gallery("modal_damping", "riser_damping.inp");

const std::string kBom = "\xEF\xBB\xBF";
const std::string kNul(1, '\0');
const std::string kNoBreakSpace = "\xC2\xA0";
const std::string kMinus = "\xE2\x88\x92";
const std::string kEnDash = "\xE2\x80\x93";
const std::string kEmDash = "\xE2\x80\x94";
const std::string kNarrowNoBreakSpace = "\xE2\x80\xAF";
const std::string kZeroWidthSpace = "\xE2\x80\x8B";
// Bytes of a file saved as Windows-1252: its no-break space, its en dash, and an e acute.
const std::string kWindowsNoBreakSpace = "\xA0";
const std::string kWindowsEnDash = "\x96";
const std::string kLatinEAcute = "\xE9";

// The file saved with a byte-order mark: the mark before its first byte.
WarnedRun saved_with_a_byte_order_mark(const char* what, const GalleryRun& run, const std::string& file) {
  return WarnedRun{what, run, {{file, {{"", kBom}}}}, {}, "", {}};
}

// The comment lines that the gallery's file begins with.
std::string first_comments(const GalleryRun& run, const std::string& file) {
  std::string comments;
  for (const std::string& line : file_lines(run.entry / file)) {
    if (!line.starts_with("**")) break;
    comments += line + "\n";
  }
  return comments;
}

class ByteOrderMarkTest : public ::testing::TestWithParam<WarnedRun> {};

TEST_P(ByteOrderMarkTest, IsPassedOverAndTheRunIsTheOneWithoutIt) { expect_warned_run(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    EveryTextFile, ByteOrderMarkTest,
    ::testing::Values(
        // Before a comment line, which stays a comment.
        saved_with_a_byte_order_mark("MainInputWithACommentFirst", kRiser, "flexible_pipe.inp"),
        // Before the first keyword, which stays the keyword.
        WarnedRun{"MainInputWithAKeywordFirst", kRiser,
                  {{"flexible_pipe.inp", {{first_comments(kRiser, "flexible_pipe.inp"), kBom}}}},
                  {{"flexible_pipe.inp", {{first_comments(kRiser, "flexible_pipe.inp"), ""}}}},
                  "", {}},
        WarnedRun{"CrossSectionWithAKeywordFirst", kRiser,
                  {{"flexible_pipe.csd", {{first_comments(kRiser, "flexible_pipe.csd"), kBom}}}},
                  {{"flexible_pipe.csd", {{first_comments(kRiser, "flexible_pipe.csd"), ""}}}},
                  "", {}},
        saved_with_a_byte_order_mark("UmbilicalCrossSection", kUmbilical, "umbilical.csd"),
        saved_with_a_byte_order_mark("ThermalLoads", kThermal, "flexible_pipe_thermal.dat"),
        saved_with_a_byte_order_mark("HelixTimeSeries", kTimeSeries, "riser_bending_series.ts"),
        saved_with_a_byte_order_mark("SnLibrary", kRiserFatigue, "riser_sn_curves.lib"),
        saved_with_a_byte_order_mark("FatigueData", kRiserFatigue, "riser_fatigue.fat"),
        saved_with_a_byte_order_mark("FatigueConditions", kRiserFatigue, "riser_conditions.inp"),
        saved_with_a_byte_order_mark("FatigueKeyFile", kRiserFatigue, "hs1_tp6.key"),
        saved_with_a_byte_order_mark("Histogram", kHistogram, "curvature_histogram.dat"),
        saved_with_a_byte_order_mark("ComponentCapacityCurve", kTabulation, "sd_tube_capacity.dat"),
        saved_with_a_byte_order_mark("ExtremeData", kExtreme, "extreme.dat"),
        saved_with_a_byte_order_mark("CapacityCurve", kExtreme, "riser_capacity.dat"),
        saved_with_a_byte_order_mark("TcpExtremeData", kTcpExtreme, "composite_pipe_extreme.dat"),
        saved_with_a_byte_order_mark("FunctionalLoadCases", kTcpExtreme, "riser_functional.flc"),
        saved_with_a_byte_order_mark("Eigenmodes", kDamping, "riser_modes.dat")),
    [](const auto& info) { return std::string(info.param.what); });

// Characters that are no fault: of UTF-8 in comments (a degree sign, a letter with an accent), and
// a letter of another encoding in a name that its file gives the same wherever it names it.
// Neither is named: the run is the one without them (the name's: its reference, which names the
// component so), with no word of them.
class OtherCharacterTest : public ::testing::TestWithParam<WarnedRun> {};

TEST_P(OtherCharacterTest, IsReadAsWritten) { expect_warned_run(GetParam()); }

const Edits kLatinComponentName = {{"\nCarcass strip\n", "\nCarcass str" + kLatinEAcute + "p\n"},
                                   {"\n1 Carcass strip\n", "\n1 Carcass str" + kLatinEAcute + "p\n"}};

INSTANTIATE_TEST_SUITE_P(
    NoFault, OtherCharacterTest,
    ::testing::Values(
        WarnedRun{"Utf8InComments", kRiser,
                  {{"flexible_pipe.inp", {{"\n", "\n** bore at 20 \xC2\xB0" "C, gaine \xC3\xA9tanche\n"}}},
                   {"flexible_pipe.csd", {{"\n", "\n! r\xC3\xA9sistance 25 MPa\n"}}}},
                  {}, "", {}},
        WarnedRun{"LatinLetterInAComponentName", kRiser, {{"flexible_pipe.csd", kLatinComponentName}},
                  {{"flexible_pipe.csd", kLatinComponentName}}, "", {}}),
    [](const auto& info) { return std::string(info.param.what); });

// The note of the character at the column.
std::string note(int column, const std::string& character) {
  const std::string hyphen = "which is not read as \"-\": type the ASCII hyphen-minus \"-\"";
  std::string what;
  if (character == kNul) {
    what = "a NUL character (byte 0), which separates nothing: remove it, or type a blank";
  } else if (character == kNoBreakSpace) {
    what = "a no-break space (U+00A0), which separates nothing: type a blank";
  } else if (character == kMinus) {
    what = "a minus sign (U+2212), " + hyphen;
  } else if (character == kEnDash) {
    what = "an en dash (U+2013), " + hyphen;
  } else if (character == kEmDash) {
    what = "an em dash (U+2014), " + hyphen;
  } else if (character == kNarrowNoBreakSpace) {
    what = "a narrow no-break space (U+202F), which separates nothing: remove it between the digits of a number, "
           "or type a blank";
  } else if (character == kZeroWidthSpace) {
    what = "a zero-width space (U+200B), which separates nothing: remove it";
  } else if (character == kWindowsNoBreakSpace) {
    what = "a no-break space of Windows-1252 (the byte A0, no UTF-8), which separates nothing: type a blank";
  } else if (character == kWindowsEnDash) {
    what = "an en dash of Windows-1252 (the byte 96, no UTF-8), " + hyphen;
  } else if (character == kLatinEAcute) {
    what = "the byte E9, which is no UTF-8 (a text saved in another encoding): save the file as UTF-8";
  } else {
    what = "a byte-order mark (U+FEFF), which is passed over only at a file's start: remove it";
  }
  return "Column " + std::to_string(column) + " of the line holds " + what;
}

// The error's reason, then the note on its own detail line.
std::string noted(const std::string& reason, int column, const std::string& character) {
  return reason + "\n     " + note(column, character);
}

const std::string kCrossSectionRead = "Read cross-section data from file";

// A file name changed in a line of `file`: the error is that of the file of the name, which
// names no line; it names `named`.
BrokenRule file_name(const char* what, const GalleryRun& run, const std::string& file, const std::string& line,
                     const std::string& changed, const std::string& named, const std::string& reason,
                     const std::string& read) {
  BrokenRule rule{what, run, named, {}, 0, reason, read};
  rule.spoil = [file, line, changed](const std::filesystem::path& at) {
    replace_line(at / file, line, changed);
    return 0;
  };
  return rule;
}

class UnseenCharacterTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(UnseenCharacterTest, IsNamedAtItsColumnWithWhatToType) {
  const std::string log = expect_broken_rule_refused(GetParam());
  EXPECT_EQ(log.find('\0'), std::string::npos) << "the log holds a byte 0";
  EXPECT_TRUE(recio::is_utf8_text(log)) << "the log holds a byte that is no UTF-8";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, UnseenCharacterTest,
    ::testing::Values(
        // Values: a number written with a Unicode minus or dash, or behind a byte-order mark.
        broken_line("MinusInTheMainInput", kRiser, "flexible_pipe.inp", "1.0E6 0.0", kMinus + "1.0E6 0.0",
                    noted("The value " + kMinus + "1.0E6 cannot be read as a number", 1, kMinus), ""),
        broken_line("MinusInALayAngle", kRiser, "flexible_pipe.csd", "0.1044 -35.0", "0.1044 " + kMinus + "35.0",
                    noted("The value " + kMinus + "35.0 cannot be read as a number", 8, kMinus), kCrossSectionRead),
        broken_line("EnDashInAnExponent", kThermal, "flexible_pipe_thermal.dat", "1.2E-5  26.0",
                    "1.2E" + kEnDash + "5  26.0",
                    noted("The value 1.2E" + kEnDash + "5 cannot be read as a number", 5, kEnDash),
                    "Read thermal loads from file"),
        broken_line("EmDashForAMinus", kTcpExtreme, "riser_functional.flc", "-900.0  20.0  0.0  0.0",
                    kEmDash + "900.0  20.0  0.0  0.0",
                    noted("The value " + kEmDash + "900.0 cannot be read as a number", 1, kEmDash),
                    "Read functional load cases from file"),
        broken_line("ByteOrderMarkBeforeAValue", kRiser, "flexible_pipe.csd", "0.0832 0.008 3.0e8 0.45 2.5e7",
                    kBom + "0.0832 0.008 3.0e8 0.45 2.5e7",
                    noted("The value " + kBom + "0.0832 cannot be read as a number", 1, kBom), kCrossSectionRead),
        // A French sheet's thousands separator, a space of no width, and the bytes of a file
        // saved as Windows-1252 (which the log shows as U+FFFD).
        broken_line("NarrowNoBreakSpaceInAModulus", kRiser, "flexible_pipe.csd", "0.0832 0.008 3.0e8 0.45 2.5e7",
                    "0.0832 0.008 300" + kNarrowNoBreakSpace + "000000 0.45 2.5e7",
                    noted("The value 300" + kNarrowNoBreakSpace + "000000 cannot be read as a number", 17,
                          kNarrowNoBreakSpace),
                    kCrossSectionRead),
        broken_line("ZeroWidthSpaceAfterAValue", kRiser, "flexible_pipe.inp", "1.0E6 0.0",
                    "1.0E6" + kZeroWidthSpace + " 0.0",
                    noted("The value 1.0E6" + kZeroWidthSpace + " cannot be read as a number", 6, kZeroWidthSpace),
                    ""),
        broken_line("WindowsNoBreakSpaceBetweenValues", kRiser, "flexible_pipe.csd", "0.0832 0.008 3.0e8 0.45 2.5e7",
                    "0.0832 0.008 3.0e8" + kWindowsNoBreakSpace + "0.45 2.5e7",
                    noted("The value 3.0e8\xEF\xBF\xBD" "0.45 cannot be read as a number", 19, kWindowsNoBreakSpace),
                    kCrossSectionRead),
        broken_line("WindowsEnDashForAMinus", kRiser, "flexible_pipe.csd", "0.1044 -35.0",
                    "0.1044 " + kWindowsEnDash + "35.0",
                    noted("The value \xEF\xBF\xBD" "35.0 cannot be read as a number", 8, kWindowsEnDash),
                    kCrossSectionRead),
        broken_line("LatinLetterInAValue", kThermal, "flexible_pipe_thermal.dat", "1.2E-5  26.0",
                    "1.2E-5  26" + kLatinEAcute + "0",
                    noted("The value 26\xEF\xBF\xBD" "0 cannot be read as a number", 11, kLatinEAcute),
                    "Read thermal loads from file"),
        // Type words, which then are no type.
        broken_line("NulInATypeWord", kRiser, "flexible_pipe.csd", "RECTANGULAR 0.025 0.007 1.93e11 7.4e10",
                    "RECTANGULAR" + kNul + "0.025 0.007 1.93e11 7.4e10", noted("Uknown vererul layer type", 12, kNul),
                    kCrossSectionRead),
        broken_line("NoBreakSpaceInATypeWord", kUmbilical, "umbilical.csd", "CIRCULAR 0.016 1.0e9 3.6e8",
                    "CIRCULAR" + kNoBreakSpace + "0.016 1.0e9 3.6e8",
                    noted("Uknown vererul layer type", 9, kNoBreakSpace), kCrossSectionRead),
        // Names that another line or file looks up: refused at their own line.
        broken_line("NulInAComponentName", kRiser, "flexible_pipe.csd", "1 Carcass strip", "1 Carcass" + kNul + "strip",
                    noted("The component identifier cannot hold a NUL character (byte 0)", 10, kNul),
                    kCrossSectionRead),
        broken_line("EnDashInAHelixComponentIdentifier", kRiser, "flexible_pipe.csd", "Zeta wire",
                    "Zeta" + kEnDash + "wire",
                    noted("The identifier of the helix component cannot hold an en dash (U+2013)", 5, kEnDash),
                    kCrossSectionRead),
        broken_line("WindowsNoBreakSpaceInAComponentName", kRiser, "flexible_pipe.csd", "1 Carcass strip",
                    "1 Carcass" + kWindowsNoBreakSpace + "strip",
                    noted("The component identifier cannot hold a no-break space of Windows-1252 (the byte A0, no UTF-8)",
                          10, kWindowsNoBreakSpace),
                    kCrossSectionRead),
        broken_line("NarrowNoBreakSpaceInAHelixComponentIdentifier", kRiser, "flexible_pipe.csd", "Zeta wire",
                    "Zeta" + kNarrowNoBreakSpace + "wire",
                    noted("The identifier of the helix component cannot hold a narrow no-break space (U+202F)", 5,
                          kNarrowNoBreakSpace),
                    kCrossSectionRead),
        broken_line("NoBreakSpaceInAPitchLayerTypeLine", kUmbilical, "umbilical.csd", "3 0.0414 0.008 Filler 16mm",
                    "3 0.0414 0.008 Filler" + kNoBreakSpace + "16mm",
                    noted("The component identifier cannot hold a no-break space (U+00A0)", 22, kNoBreakSpace),
                    kCrossSectionRead),
        broken_line("NoBreakSpaceInAContactLayerTypeLine", kUmbilical, "umbilical.csd", "3 Power core 95mm2",
                    "3 Power" + kNoBreakSpace + "core 95mm2",
                    noted("The component identifier cannot hold a no-break space (U+00A0)", 8, kNoBreakSpace),
                    kCrossSectionRead),
        broken_line("EmDashInTheFatigueDatasComponentIdentifier", kRiserFatigue, "riser_fatigue.fat",
                    "7 Tensile armour wire 12x4", "7 Tensile armour wire" + kEmDash + "12x4",
                    noted("The component identifier cannot hold an em dash (U+2014)", 22, kEmDash),
                    "Read fatigue analysis data from file"),
        broken_line("NoBreakSpaceInTheFatigueDatasCurveIdentifier", kRiserFatigue, "riser_fatigue.fat",
                    "Armour wire seawater CP", "Armour wire seawater" + kNoBreakSpace + "CP",
                    noted("The SN curve identifier cannot hold a no-break space (U+00A0)", 21, kNoBreakSpace),
                    "Read fatigue analysis data from file"),
        broken_line("NoBreakSpaceAfterASeriesIdentifier", kRiserFatigue, "riser_fatigue.fat", "te_hangoff",
                    "te_hangoff" + kNoBreakSpace,
                    noted("The series identifier cannot hold a no-break space (U+00A0)", 11, kNoBreakSpace),
                    "Read fatigue analysis data from file"),
        broken_line("NoBreakSpaceInALibrarysCurveIdentifier", kRiserFatigue, "riser_sn_curves.lib",
                    "Armour wire dry annulus", "Armour wire dry" + kNoBreakSpace + "annulus",
                    noted("The curve identifier cannot hold a no-break space (U+00A0)", 16, kNoBreakSpace),
                    "Read SN curve from file"),
        broken_line("ByteOrderMarkBeforeAnExtremeSeriesIdentifier", kExtreme, "extreme.dat", "te", kBom + "te",
                    noted("The tension identifier of the load case cannot hold a byte-order mark (U+FEFF)", 1, kBom),
                    "Read extreme analysis data from file"),
        broken_line("EnDashInAFunctionalLoadCaseIdentifier", kTcpExtreme, "riser_functional.flc", "touch_down",
                    "touch" + kEnDash + "down",
                    noted("The identifier of a functional load case cannot hold an en dash (U+2013)", 6, kEnDash),
                    "Read functional load cases from file"),
        // A name that matches none: the error of its line names the character.
        broken_line("NoBreakSpaceInAThermalEntrysComponent", kThermal, "flexible_pipe_thermal.dat", "Zeta wire",
                    "Zeta" + kNoBreakSpace + "wire",
                    noted("Layer 3 has no component type Zeta" + kNoBreakSpace + "wire: its types are Zeta wire", 5,
                          kNoBreakSpace),
                    "Read thermal loads from file"),
        // A file name: named where no file of it is found, with the line that names it.
        file_name("NoBreakSpaceAfterAFileName", kRiser, "flexible_pipe.inp", "flexible_pipe.csd",
                  "flexible_pipe.csd" + kNoBreakSpace, "flexible_pipe.csd",
                  "Character 18 of the file name is a no-break space (U+00A0), which separates nothing: type a blank"
                  "\n     Named in......: line 5 of flexible_pipe.inp",
                  kCrossSectionRead),
        file_name("EnDashInAConditionsName", kRiserFatigue, "riser_conditions.inp", "hs1_tp6",
                  "hs1" + kEnDash + "tp6", "hs1" + kEnDash + "tp6.key",
                  "Character 4 of the file name is an en dash (U+2013), which is not read as \"-\": type the ASCII "
                  "hyphen-minus \"-\"\n     Named in......: line 5 of riser_conditions.inp",
                  "Read global response key files"),
        file_name("EmDashInAnSnLibrarysFileName", kRiserFatigue, "riser_fatigue.inp", "riser_sn_curves.lib",
                  "riser" + kEmDash + "sn_curves.lib", "riser" + kEmDash + "sn_curves.lib",
                  "Character 6 of the file name is an em dash (U+2014), which is not read as \"-\": type the ASCII "
                  "hyphen-minus \"-\"\n     Named in......: line 9 of riser_fatigue.inp",
                  "Read SN curve from file"),
        file_name("WindowsEnDashInAComponentsCapacityCurve", kTabulation, "umbilical.csd", "sd_tube_capacity.dat",
                  "sd" + kWindowsEnDash + "tube_capacity.dat", "sd\xEF\xBF\xBDtube_capacity.dat",
                  "Character 3 of the file name is an en dash of Windows-1252 (the byte 96, no UTF-8), which is not "
                  "read as \"-\": type the ASCII hyphen-minus \"-\"\n     Named in......: line 8 of umbilical.csd",
                  "Read capacity curves of helix components"),
        file_name("ZeroWidthSpaceInAFunctionalLoadCaseFile", kTcpExtreme, "composite_pipe_extreme.dat",
                  "riser_functional", "riser_functional" + kZeroWidthSpace, "riser_functional" + kZeroWidthSpace,
                  "Character 17 of the file name is a zero-width space (U+200B), which separates nothing: remove it"
                  "\n     Named in......: line 15 of composite_pipe_extreme.dat",
                  "Read functional load cases from file"),
        // An identifier of a key file: named where one asked for is not found.
        broken_line("NoBreakSpaceAfterAKeyFilesIdentifier", kExtreme, "sea_2.key", "te", "te" + kNoBreakSpace,
                    "Line 4 of the key file: column 3 of the line holds a no-break space (U+00A0), which separates "
                    "nothing: type a blank",
                    "Read global response key files")),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
