// Refusals whose fault lies on another line than the one a reader stands on when it finds it,
// or in a byte that the message would not show: a name used on one line and defined nowhere, a
// count that takes the lines after its group, a no-break space pasted between two values, a
// series file whose first word gives no time steps, a condition, a load case or a functional
// identifier whose file lacks what the line names, a group left empty or out, a condition named
// like an output of the run, a capacity curve whose usage factors' curves meet, a data file
// that is not in the folder searched. Each is made once in the folder of a finished gallery
// run: the run ends before its analyses with every earlier result as it was, and its error
// names the file, the line at fault, the rule and the value given.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "../../support/broken_rule.hpp"

namespace {

namespace fs = std::filesystem;

class FaultsAtTheirLineTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(FaultsAtTheirLineTest, EndsTheRunBeforeItsAnalysesNamingTheLineTheRuleAndTheValue) {
  expect_broken_rule_refused(GetParam());
}

const GalleryRun kRiser = gallery("flexible_pipe", "flexible_pipe.inp");
const GalleryRun kUmbilical = gallery("umbilical", "umbilical.inp");
const GalleryRun kRiserFatigue = gallery("flexible_pipe", "riser_fatigue.inp");
const GalleryRun kExtreme = gallery("extreme_analysis", "riser_extreme.inp");
const GalleryRun kCompositeExtreme = gallery("composite_pipe", "composite_pipe_extreme.inp");
const GalleryRun kDamping = gallery("modal_damping", "riser_damping.inp");

constexpr const char* kCrossSection = "Read cross-section data from file";
constexpr const char* kFatigueData = "Read fatigue analysis data from file";
constexpr const char* kKeys = "Read global response key files";
constexpr const char* kTcpData = "Read TCP LRFD extreme analysis data from file";
constexpr const char* kEigenmodes = "Read eigenmodes from file";
constexpr const char* kNoBreakSpace = "\xC2\xA0";

// A rule broken by files changed in `spoil` alone, which returns the line at fault of `file`.
BrokenRule spoiled(const char* what, const GalleryRun& run, const std::string& file,
                   std::function<int(const fs::path&)> spoil, const std::string& reason,
                   const std::string& read) {
  return {what, run, file, {}, 0, reason, read, std::move(spoil)};
}

// The first word of a series file (its number of time steps) set to `steps`.
std::function<int(const fs::path&)> series_of_steps(int32_t steps) {
  return [steps](const fs::path& at) {
    std::fstream file(at / "hs2_tp8.ts", std::ios::binary | std::ios::in | std::ios::out);
    file.write(reinterpret_cast<const char*>(&steps), sizeof steps);
    return line_of(at / "riser_conditions.inp", "hs2_tp8");
  };
}

// The eigenmode file with one text changed (a level line added, a shape line taken out): the
// line at fault is the first line, which counts the levels and modes.
std::function<int(const fs::path&)> modes_changed(const std::string& from, const std::string& to) {
  return [from, to](const fs::path& at) {
    std::string text = file_text(at / "riser_modes.dat");
    const size_t found = text.find(from);
    EXPECT_NE(found, std::string::npos) << from;
    if (found != std::string::npos) write_file(at / "riser_modes.dat", text.replace(found, from.size(), to));
    return line_of(at / "riser_modes.dat", "3 21 1 1");
  };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FaultsAtTheirLineTest,
    ::testing::Values(
        // The cross section: a component named on a type line and defined nowhere; a type
        // count one too high, which would take the friction line as a type line.
        broken_line("UndefinedHelixComponent", kRiser, "flexible_pipe.csd", "1 Carcass strip",
                    "1 Carcass strips",
                    "The helix component Carcass strips is not defined: no HELIX COMPONENT of the "
                    "file has that identifier",
                    kCrossSection),
        broken_line("ComponentTypeCountOneTooHigh", kRiser, "flexible_pipe.csd", "1", "2",
                    "The number of component types is 2, but the layer gives 1 type line:\n"
                    "     line 16 holds numbers alone (0.10 0.10), not the number of elements and "
                    "the component identifier of type 2",
                    kCrossSection),
        // A no-break space between two values, named at its column; in the eigenmode file after
        // an indent of four blanks, which the column counts.
        broken_line("NoBreakSpaceBetweenValues", kRiser, "flexible_pipe.csd",
                    "0.0832 0.008 3.0e8 0.45 2.5e7",
                    std::string("0.0832 0.008") + kNoBreakSpace + "3.0e8 0.45 2.5e7",
                    std::string("The value 0.008") + kNoBreakSpace +
                        "3.0e8 cannot be read as a number\n"
                        "     Column 13 of the line holds a no-break space (U+00A0), which separates "
                        "nothing: type a blank",
                    kCrossSection),
        broken_line("NoBreakSpaceAfterAnIndent", kDamping, "riser_modes.dat", "    5.0      205000.0",
                    std::string("    5.0") + kNoBreakSpace + "     205000.0",
                    "Column 8 of the line holds a no-break space (U+00A0)", kEigenmodes),
        // Joining the last two values, it leaves the line a value short: named all the same.
        broken_line("NoBreakSpaceLeavingTooFewValues", kUmbilical, "umbilical.csd", "0.0324 0.001 1.0e9 0.4",
                    std::string("0.0324 0.001 1.0e9") + kNoBreakSpace + "0.4",
                    "The line gives 3 values; 4 are needed: the Poisson's ratio is missing\n"
                    "     Column 19 of the line holds a no-break space (U+00A0), which separates "
                    "nothing: type a blank",
                    kCrossSection),
        // A series file whose first word gives no time steps: the condition's line names it.
        spoiled("SeriesOfNoTimeSteps", kRiserFatigue, "riser_conditions.inp", series_of_steps(0),
                "hs2_tp8.ts\n     The series have 0 time steps; at least 3 are needed\n"
                "     Named in......: line 7 of riser_conditions.inp",
                kKeys),
        spoiled("SeriesOfNegativeTimeSteps", kRiserFatigue, "riser_conditions.inp", series_of_steps(-5),
                "The series have -5 time steps; at least 3 are needed\n"
                "     Named in......: line 7 of riser_conditions.inp",
                kKeys),
        // A condition's key file that is not in the run's folder.
        spoiled("ConditionKeyFileMissing", kRiserFatigue, "riser_conditions.inp",
                [](const fs::path& at) {
                  fs::remove(at / "hs2_tp8.key");
                  return line_of(at / "riser_conditions.inp", "hs2_tp8");
                },
                " (the run's folder)\n     Named in......: line 7 of riser_conditions.inp", kKeys),
        // A load case's identifier that no key file holds: the line of the data that names it.
        broken_line("FatigueLoadCaseIdentifierNoKeyHolds", kRiserFatigue, "riser_fatigue.fat",
                    "ky_hangoff", "ky_hangofx",
                    "Identifier....: ky_hangofx\n     Asked for by..: load case 2, y-curvature\n"
                    "     Named in......: line 44 of riser_fatigue.fat",
                    kKeys),
        broken_line("ExtremeLoadCaseIdentifierNoKeyHolds", kExtreme, "extreme.dat", "kz", "kq",
                    "Identifier....: kq\n     Asked for by..: load case 1, z-curvature\n"
                    "     Named in......: line 14 of extreme.dat",
                    kKeys),
        // A condition taken from an earlier run whose damage file is gone.
        BrokenRule{"EarlierDamageFileAbsent", kRiserFatigue, "riser_conditions.inp",
         {{"SHORT TERM CONDITIONS", "READ SHORT TERM FATIGUE DAMAGE\nSHORT TERM CONDITIONS"}},
         0,
         " (the run's folder)\n     Named in......: line 8 of riser_conditions.inp",
         "Read short-term fatigue damage files",
         [](const fs::path& at) {
           fs::remove(at / "hs2_tp8.sfd");
           return line_of(at / "riser_conditions.inp", "hs2_tp8");
         }},
        // Groups left empty: their keyword line; a group left out: the data's END.
        spoiled("EmptyFatigueLoadCases", kRiserFatigue, "riser_fatigue.fat",
                [](const fs::path& at) {
                  take_out(at / "riser_fatigue.fat",
                           "ky_bsr_root\nkz_bsr_root\nte_bsr_root\nky_hangoff\nkz_hangoff\nte_hangoff\n");
                  return line_of(at / "riser_fatigue.fat", "FATIGUE LOAD CASES");
                },
                "No fatigue cases specified: the group FATIGUE LOAD CASES gives none,", kFatigueData),
        spoiled("EmptyExtremeLoadCases", kExtreme, "extreme.dat",
                [](const fs::path& at) {
                  take_out(at / "extreme.dat", "ky\nkz\nte\n");
                  return line_of(at / "extreme.dat", "EXTREME LOAD CASES");
                },
                "No/incufficient extreme load case data:\n"
                "     the group EXTREME LOAD CASES of this line gives none",
                "Read extreme analysis data from file"),
        spoiled("EmptyCompositePipeLoadCases", kCompositeExtreme, "composite_pipe_extreme.dat",
                [](const fs::path& at) {
                  take_out(at / "composite_pipe_extreme.dat",
                           "hang_off\nky_top\nkz_top\nte_top\ntouch_down\nky_tdp\nkz_tdp\nte_tdp\n");
                  return line_of(at / "composite_pipe_extreme.dat", "EXTREME LOAD CASES");
                },
                "the group EXTREME LOAD CASES of this line gives none", kTcpData),
        spoiled("FunctionalLoadCaseGroupLeftOut", kCompositeExtreme, "composite_pipe_extreme.dat",
                [](const fs::path& at) {
                  take_out(at / "composite_pipe_extreme.dat", "FUNCTIONAL LOAD CASE\nriser_functional\n");
                  return line_of(at / "composite_pipe_extreme.dat", "END");
                },
                "No functional load file specified: the data need a FUNCTIONAL LOAD CASE group",
                kTcpData),
        broken_line("FunctionalIdentifierMissingFromItsFile", kCompositeExtreme,
                    "composite_pipe_extreme.dat", "touch_down", "touch_downx",
                    "Unidentified functional load case : touch_downx\n     Load case.....: 2\n"
                    "     The functional load case file riser_functional.flc has no such identifier\n"
                    "     Named in......: line 24 of composite_pipe_extreme.dat",
                    "Read functional load cases from file"),
        // A fatigue element whose component the model makes a RESULTING element: the element's
        // line of the fatigue data.
        spoiled("FatigueElementOnAResultingComponent", kRiserFatigue, "riser_fatigue.fat",
                [](const fs::path& at) {
                  replace_line(at / "flexible_pipe.csd", "RECTANGULAR 0.012 0.004 2.07e11 7.96e10 9.0e8",
                               "RESULTING 0.012 0.004 1.05e7 80.0 80.0 60.0");
                  return line_of(at / "riser_fatigue.fat", "7 Tensile armour wire 12x4");
                },
                "The helix component Tensile armour wire 12x4 of layer 7 is a RESULTING element:\n"
                "     its fatigue stress needs HELIX FATIGUE STRESS SPECIFICATION",
                kFatigueData),
        // A condition whose damage file would be the accumulated damage file of the run.
        spoiled("ConditionNamedLikeTheAccumulatedDamage", kRiserFatigue, "riser_conditions.inp",
                [](const fs::path& at) {
                  fs::copy_file(at / "hs2_tp8.key", at / "accumulated_fatigue_damage.key");
                  fs::copy_file(at / "hs2_tp8.ts", at / "accumulated_fatigue_damage.ts");
                  return replace_line(at / "riser_conditions.inp", "hs2_tp8", "accumulated_fatigue_damage");
                },
                "The short-term damage file accumulated_fatigue_damage.sfd and the accumulated "
                "damage file accumulated_fatigue_damage.sfd are one file **\n"
                "     Give one of them another name; the run stops before it writes any result\n"
                "     The short-term damage file accumulated_fatigue_damage.sfd is named in line 7 of "
                "riser_conditions.inp",
                "Check of the run's folders and input file names"),
        // An eigenmode file with a level line beyond its count, or a shape line short: the
        // count's line, its counts and the lines they ask for.
        spoiled("EigenmodeLevelBeyondTheCount", kDamping, "riser_modes.dat",
                modes_changed("  100.0      300000.0\n", "  100.0      300000.0\n  105.0      305000.0\n"),
                "The counts of this line, 3 modes of 21 levels, ask for 88 data lines with it\n"
                "     (1 + 21 level lines + 3 x (1 + 21) mode lines); the file has 89",
                kEigenmodes),
        spoiled("EigenmodeShapeLineShort", kDamping, "riser_modes.dat",
                modes_changed("4.3818\n  0.000000\n", "4.3818\n"),
                "3 x (1 + 21) mode lines); the file has 87", kEigenmodes),
        // Capacity curves of two usage factors that run together over two rows.
        BrokenRule{"CapacityCurvesThatMeet", kExtreme, "riser_capacity.dat",
         {{"1200000.0 1591000.0 0.29954 0.47697", "1200000.0 1591000.0 0.45826 0.45826"},
          {"1600000.0 1991000.0 0.26875 0.45826", "1600000.0 1991000.0 0.45826 0.45826"}},
         -1,
         "the curves of usage factors 1 (0.67) and 2 (1) meet\n"
         "     between the rows of lines 12 and 13, and each must lie outside that of the one before it",
         "Read extreme analysis data from file"},
        // A data file not in the folder searched: the run's folder, or FOLDER's.
        spoiled("CrossSectionFileMissing", kRiser, "flexible_pipe.csd",
                [](const fs::path& at) {
                  fs::remove(at / "flexible_pipe.csd");
                  return 0;
                },
                "(the run's folder)", kCrossSection),
        spoiled("CrossSectionFileNotInFolder", kRiser, "flexible_pipe.csd",
                [](const fs::path& at) {
                  fs::create_directory(at / "data");
                  replace_line(at / "flexible_pipe.inp", "CROSS SECTION DATA", "FOLDER\ndata\nCROSS SECTION DATA");
                  return 0;
                },
                "/data (FOLDER data)", kCrossSection)),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
