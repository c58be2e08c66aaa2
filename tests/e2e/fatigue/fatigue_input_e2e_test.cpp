// Whole runs that read fatigue data: the example riser's data give the fatigue banner, the
// parameter summary and the load cases; every fault of a fatigue data file ends the run
// through the read-error or error exit with its message and exit status 1.
#include <filesystem>
#include <string>
#include <vector>

#include "../../support/fatigue_test_model.hpp"
#include "../../support/gallery_files.hpp"
#include "../../support/global_response_files.hpp"
#include "../startup/run_quelta.hpp"

namespace {

// The runs of small bad files leave out the axi-symmetric analysis: the fatigue data are
// read the same without it.
const char* const kNoAxisymmetricAnalysis = "NO AXIS-SYMMETRICAL ANALYSIS\n";

// The lines of the text, each whole.
std::vector<std::string> lines_of(const std::string& text) { return text_lines(text); }

// The index of the first line equal to the text at or after from, or npos.
size_t find_line(const std::vector<std::string>& lines, const std::string& text, size_t from = 0) {
  // A search from npos or from beyond the last line never enters the loop, so a failed search
  // passed on as the next start stays failed instead of starting over at the top.
  for (size_t i = from; i < lines.size(); ++i)
    if (lines[i] == text) return i;
  return std::string::npos;
}

// The inputs are read from the source tree and written to the scratch folder, where the program
// runs. A test may therefore change its copy of an example file and leave the example itself as it
// was.
class FatigueInputRunTest : public ScratchFolderTest {
 protected:
  // The copy keeps its name, because the input files refer to one another by name.
  void copy_example(const std::string& name) { write_file(name, file_text(example_folder() / name)); }
  // The global response series of the example's conditions, which the run checks before its
  // analyses.
  void write_example_series() { write_gallery_series(example_folder(), folder_.path()); }

 private:
  // The path starts at the macro QUELTA_SOURCE_DIR, not at the working folder, so the examples are
  // found wherever the test is started.
  static std::filesystem::path example_folder() {
    return std::filesystem::path(QUELTA_SOURCE_DIR) / "examples" / "flexible_pipe";
  }
};

TEST_F(FatigueInputRunTest, TheExampleRiserReadsItsFatigueData) {
  for (const char* name : {"riser_fatigue.inp", "flexible_pipe.csd", "riser_fatigue.fat",
                           "riser_sn_curves.lib", "riser_conditions.inp"})
    copy_example(name);
  // The series must be in the folder before the run starts; without them it would stop at their
  // check and never come to the fatigue data.
  write_example_series();
  run({"-b", "riser_fatigue.inp"});

  const std::vector<std::string> status = lines_of(file("Quelta_result_interface.txt"));
  // The three lines are matched as one block, which fixes the order of the steps as well: the
  // axi-symmetric analysis, then the SN library, then the fatigue data.
  EXPECT_TRUE(has_block(status, {"NORMAL  :   Axis-symmetrical analysis",
                                 "NORMAL  :   Read SN curve from file",
                                 "NORMAL  :   Read fatigue analysis data from file"}))
      << file("Quelta_result_interface.txt");

  const std::vector<std::string> log = lines_of(file("quelta.log"));
  // The rule has 55 dashes after 5 blanks, the same width as the title line between the two rules:
  // 9 dashes, the spaced words with their blanks, and 10 dashes.
  const std::string dashes = "     " + std::string(55, '-');
  EXPECT_TRUE(has_block(log, {"", "", dashes,
                              "     ---------   F A T I G U E   A N A L Y S I S  ----------",
                              dashes, "", ""}));
  // The summary in its order, then the hot-spots and the load cases.
  size_t at = 0;
  for (const char* heading :
       {"     Helix element for fatigue analysis", "     Fatigue stress output and storage",
        "     Fatigue analysis parameters", "     Stress calculation methodology",
        "     Stress calculation parameters", "     Helix positions for fatigue damage calculation",
        "     Hotspots for fatigue damage calculation", "     Fatigue load cases"}) {
    // Each search starts where the last heading was found, so a heading that is in the log but too
    // early counts as missing. Starting at the found line itself does no harm, as no two headings
    // of the list are equal.
    at = find_line(log, heading, at);
    // The test ends at the first heading not found, since the searches after it would start from
    // npos and fail too.
    ASSERT_NE(at, std::string::npos) << heading << "\n" << file("quelta.log");
  }
  EXPECT_TRUE(has_block(log, {"     Helix layer number......................:   7",
                              "     Helix element identifier................: Tensile armour "
                              "wire 12x4"}));
  // The second case is checked rather than the first, which shows that the list goes on past one
  // case and that the three identifiers stay with their own case.
  EXPECT_TRUE(has_block(log, {"     Fatigue load case number.....:    2",
                              "     Y-curvature identifier ......: ky_hangoff",
                              "     Z-curvature identifier.......: kz_hangoff",
                              "     Tension identifier...........: te_hangoff"}));
}

// With the axi-symmetric model analysed, a tabulation request of the fatigue data tabulates
// the response of the analysed wire after the load cases, and the read succeeds.
TEST_F(FatigueInputRunTest, TheExampleRiserWithItsResponseTabulated) {
  for (const char* name : {"riser_fatigue.inp", "flexible_pipe.csd", "riser_sn_curves.lib",
                           "riser_conditions.inp", "riser_fatigue.fat"})
    copy_example(name);
  write_example_series();
  std::string data = file("riser_fatigue.fat");
  // rfind takes the last END of the text, so the new group goes in before the keyword that closes
  // the data. A search from the front could stop at an earlier line such as END FATIGUE LOAD CASES
  // and split a group. The text must hold an END: with npos as the position, insert throws.
  data.insert(data.rfind("END"), "AXIS-SYMMETRICAL RESPONSE TABULATION\n0.0 2.0E6 5\n");
  // This replaces the copy in the scratch folder, and must come before the run, which reads the
  // file from there.
  write_file("riser_fatigue.fat", data);
  run({"-b", "riser_fatigue.inp"});
  EXPECT_TRUE(has_block(lines_of(file("Quelta_result_interface.txt")),
                        {"NORMAL  :   Read fatigue analysis data from file"}))
      << file("quelta.log");
  const std::vector<std::string> log = lines_of(file("quelta.log"));
  const size_t cases = find_line(log, "     Fatigue load cases");
  // The position is needed as a start below; without this stop a missing load case heading would
  // show up as a missing tabulation.
  ASSERT_NE(cases, std::string::npos);
  // The search starts at the load case heading, so a tabulation printed before the load cases
  // would fail the test.
  EXPECT_NE(find_line(log, "     --  Axis-Symmetrical Response Tabulation   -------", cases),
            std::string::npos);
  // The name must match the program's file letter for letter, with "reponse" spelled as it is
  // here.
  EXPECT_TRUE(exists("tabulated_axi_symmetric_reponse.plo"));
}

// Runs of fatigue data on the small model and library of fatigue_test_model.hpp.
const char* const kElement = "FATIGUE ANALYSIS HELIX ELEMENT\n2 Armour wire\nwire-air\n1.2\n";
const char* const kCases = "FATIGUE LOAD CASES\nky\nkz\nte\nEND FATIGUE LOAD CASES\n";

// The rows are filled by position, and the last two fields have defaults. A row that needs its own
// library must therefore name the model too, as the row without SN curves does with
// kFatigueTestModel.
struct BadFile {
  const char* name;
  std::string fatigue_data;          // the fatigue data file
  // These lines must follow one another without a gap, but the log may go on after them, so a row
  // may give just the start of a longer message.
  std::vector<std::string> message;  // consecutive lines of the log
  // As the rows below use it, this model has three layers: 1 is a cylinder, 2 the helix layer with
  // Armour wire and 3 the one with the resulting element Power core. The layer numbers of the
  // messages rest on that.
  std::string model = kFatigueTestModel;
  std::string library = kFatigueTestLibrary;
};

// The read-error block of the given line of fatigue.dat.
std::vector<std::string> read_error(int line, std::vector<std::string> more = {}) {
  // The text takes 43 characters for a line number of up to five digits and 49 for the longest
  // int, so 64 leaves room for the closing zero.
  char text[64];
  std::snprintf(text, sizeof text, "     Read error in line %5d on input file", line);
  std::vector<std::string> block = {"", "     ** Error in READ_FATIGUE_INPUT **",
                                    "     File name.....: fatigue.dat", text};
  // The reason for the fault comes directly below the line number. With no further lines the block
  // ends at the number, and whatever the log gives next is left unchecked.
  block.insert(block.end(), more.begin(), more.end());
  return block;
}

// The error heading and the file's name, followed by the lines: a check after "END".
std::vector<std::string> error(std::vector<std::string> lines) {
  // The argument is the function's own copy, so the heading can go in at its front and the
  // caller's lines stay unchanged. No line number follows the file name, since these faults belong
  // to the data as a whole.
  lines.insert(lines.begin(), {"", "     ** Error in READ_FATIGUE_INPUT **",
                               "     File name.....: fatigue.dat"});
  return lines;
}

// The warning of a line that is no keyword, with the file and the line.
std::vector<std::string> unknown_line(const std::string& text, const std::string& line) {
  // The text is filled up with blanks to 80 columns: FOO BAR has 7 characters and gets 73, a blank
  // line gets all 80. A text longer than 80 must not be passed, as the unsigned difference would
  // wrap round to a huge count. The line number comes as text with its own padding, so that a row
  // can add "(a blank line)".
  return {"", "     ** Warning in READ_FATIGUE_INPUT **",
          "     Unknown data group identifier : " + text + std::string(80 - text.size(), ' '),
          "     File name.....: fatigue.dat", "     Line number...: " + line};
}

// The blocks are set end to end with nothing between them, so a message built this way also
// requires that the log has no other line between one warning and the next.
std::vector<std::string> joined(std::vector<std::vector<std::string>> blocks) {
  std::vector<std::string> all;
  for (const std::vector<std::string>& b : blocks) all.insert(all.end(), b.begin(), b.end());
  return all;
}

TEST_F(FatigueInputRunTest, EachFaultEndsTheRunWithItsMessage) {
  // Strings are made of the two constants because the rows join them with +, which two character
  // pointers do not allow.
  const std::string element = kElement, cases = kCases;
  const std::string valid = element + cases;  // lines 1 to 9
  const std::vector<BadFile> files = {
      // Read errors of the keyword loop.
      {"end of the file before END", valid + "FATIGUE LOAD CASES\nky\n",
       {"", "     ** Error in routine RECOLIN **", "     End of file detected",
        "     File name.....: fatigue.dat", "     Line number...:    12", "",
        "     ** Error in READ_FATIGUE_INPUT **", "     File name.....: fatigue.dat",
        "     Read error in line    12 on input file"}},
      {"a value that is no number", valid + "STRESS CONVERSION FACTOR\nabc\nEND\n",
       read_error(11, {"     The value abc cannot be read as a number"})},
      {"a real for an integer", valid + "HELIX ELEMENT POSITIONS\n2.5\nEND\n",
       read_error(11, {"     The value 2.5 cannot be read as an integer"})},
      {"a value that is not finite", valid + "ZERO STRESS CRITERION\nnan\nEND\n",
       read_error(11, {"     The value nan is not a finite number"})},
      {"an imported table of one point",
       valid + "TABULATED AXI-SYMMETRIC RESPONSE\n1 0.002\n0 1 2 3\nEND\n",
       read_error(11, {"     The number of table lines must be 2 or more; the line gives 1"})},
      {"an imported table whose forces turn back",
       valid + "TABULATED AXI-SYMMETRIC RESPONSE\n3 0.002\n0 1 2 3\n10 1 2 3\n5 1 2 3\nEND\n",
       read_error(14, {"     The axial forces of the table must rise or fall strictly; 5 follows 10"})},
      {"an imported bending stress beyond the range of a number per unit X3",
       valid + "TABULATED AXI-SYMMETRIC RESPONSE\n3 0.01\n0 1 2 3\n10 1 2 -1e308\n20 1 2 3\nEND\n",
       read_error(13, {"     The bending stress per unit X3 is beyond the range of a number"})},
      {"helix model 4 without its force", valid + "HELIX MODEL\n4\nEND\n",
       read_error(11, {"     Helix model 4 needs the axial force"})},
      {"ZERO in small letters is read as a number", valid + "EQUIVALENT TUBE MODEL\nzero\nEND\n",
       read_error(11)},
      {"more angles than positions have room",
       valid + "HELIX ELEMENT POSITION SPECIFICATION\n51\n0\nEND\n",
       read_error(11, {"     The number of helix element positions must be 1 to 50; the line gives 51"})},
      {"more general hot-spots than their table holds",
       valid + "HOTSPOT SPECIFICATION\nGENERAL\n51\nEND\n",
       read_error(12, {"     The number of hot-spots must be 1 to 50; the line gives 51"})},
      {"more hot-spots in the count form than their table holds",
       valid + "HOTSPOT SPECIFICATION\n60\nEND\n",
       read_error(11, {"     The number of hot-spots must be 1 to 50; the line gives 60"})},
      {"a single case without its contact pressure line",
       element + "CONTACT PRESSURE FATIGUE LOADING\nCASE\nky\nkz\nte\nEND\n",
       read_error(10, {"     The line is the keyword END, where CASE (line 6) expects the contact "
                       "pressure identifier of the case"})},
      {"a single case with a blank contact pressure line",
       element + "CONTACT PRESSURE FATIGUE LOADING\nCASE\nky\nkz\nte\n\nEND\n",
       read_error(10, {"     The case lacks its contact pressure identifier"})},
      {"a cycle distribution of no classes", valid + "CYCLE DISTRIBUTION\n0 100.0\nEND\n",
       read_error(11, {"     The number of classes must be 1 to 1000; the line gives 0"})},
      {"a mean stress correction about a strength of 0",
       valid + "MEAN STRESS CORRECTION\n1 0.0\nEND\n",
       read_error(11, {"     The reference strength must be above 0; the line gives 0"})},
      {"a helix response divided by an area of 0",
       valid + "LOCAL HELIX RESPONSE EXPORT\nexport\n0.0\nEND\n",
       read_error(12, {"     The helix element surface area must be other than 0 (below 0: "
                       "STRUCTURAL); the line gives 0"})},
      {"more than 10000 cases", valid + "LOCAL HELIX FATIGUE LOAD CASES\nA\n1 10000\nEND\n",
       read_error(12, {"     Maximum number of fatigue cases exceeded", "     Maximum : 10000"})},
      // The checks after "END".
      {"a line that is no keyword", valid + "UNKNOWN GROUP\nEND\n",
       joined({unknown_line("UNKNOWN GROUP", "   10"),
               error({"     Lines with an unknown data group identifier: 10"})})},
      // An unknown group, and the blank line an empty shell variable leaves.
      {"an unknown and a blank group line", valid + "FOO BAR\n\nZERO MEAN CURVATURE\nEND\n",
       joined({unknown_line("FOO BAR", "   10"), unknown_line("", "   11 (a blank line)"),
               error({"     Lines with an unknown data group identifier: 10, 11"})})},
      {"a helix element and a cylinder",
       valid + "FATIGUE ANALYSIS CYLINDER\n1\nwire-air\n1.0\nEND\n",
       read_error(10, {"     The analysed element (a helix element or a cylinder) is defined twice: "
                       "lines 1 and 10"})},
      {"a helix element in a model without helix layers", valid + "END\n",
       error({"", "     No helix layer specified"}),
       "THICK CYLINDER LAYER\nLiner\n0.1 0.01 3.0e8 0.45\n0 0\nEND\n"},
      {"an SN library without curves", valid + "END\n", error({"", "     No SN-curves specified"}),
       kFatigueTestModel, "END\n"},
      // No load case: the data's END, or the keyword line of a group that gives none.
      {"no load case", element + "END\n",
       read_error(5, {"     No fatigue cases specified: the data end with no FATIGUE LOAD CASES,",
                      "     LOCAL HELIX FATIGUE LOAD CASES or CASE group, and a fatigue analysis needs one"})},
      {"an empty group of load cases", element + "FATIGUE LOAD CASES\nEND FATIGUE LOAD CASES\nEND\n",
       read_error(5, {"     No fatigue cases specified: the group FATIGUE LOAD CASES gives none,",
                      "     and a fatigue analysis needs at least one"})},
      {"no element", cases + "END\n",
       read_error(6, {"     No structural component specified: the data end with no FATIGUE ANALYSIS HELIX",
                      "     ELEMENT or FATIGUE ANALYSIS CYLINDER group, and a fatigue analysis needs one"})},
      {"an element of layer 0", "FATIGUE ANALYSIS HELIX ELEMENT\n0 Armour wire\nwire-air\n1.2\n" + cases + "END\n",
       read_error(2, {"     The layer number must be 1 or more (a layer of the model); the line gives 0"})},
      {"a layer beyond the model",
       "FATIGUE ANALYSIS HELIX ELEMENT\n9 Armour wire\nwire-air\n1.2\n" + cases + "END\n",
       read_error(2, {"     Impossible layer specification     Specified layer..........:     9     "
                      "Total number of layers...:     3"})},
      {"two hot-spot definitions",
       valid + "CIRCULAR ELEMENT HOTSPOTS\n8\nHOTSPOT SPECIFICATION\nCIRCULAR 8 0.03\nEND\n",
       read_error(12, {"     The hot-spots of the element are defined twice: lines 10 and 12"})},
      {"two position definitions",
       valid + "HELIX ELEMENT POSITIONS\n4\nHELIX ELEMENT POSITION SPECIFICATION\n2\n0 180\nEND\n",
       read_error(12, {"     The helix element positions are defined twice: lines 10 and 12"})},
      {"a cylinder element on a helix layer",
       "FATIGUE ANALYSIS CYLINDER\n2\nwire-air\n1.0\n" + cases + "END\n",
       read_error(2, {"     Specified layer is not isotropic cylinder layer, layer no=      2"})},
      {"a helix element on a cylinder layer",
       "FATIGUE ANALYSIS HELIX ELEMENT\n1 Armour wire\nwire-air\n1.2\n" + cases + "END\n",
       read_error(2, {"     Specified layer is not helix layer, layer no=      1"})},
      {"a component identifier in other letters",
       "FATIGUE ANALYSIS HELIX ELEMENT\n2 armour wire\nwire-air\n1.2\n" + cases + "END\n",
       read_error(2, {"     Unidentified helix component",
                      "     Helix component identifier....: armour wire"})},
      {"an SN curve not in the library",
       "FATIGUE ANALYSIS HELIX ELEMENT\n2 Armour wire\nWire-air\n1.2\n" + cases + "END\n",
       read_error(3, {"     Unidentified SN-curve", "     SN curve identifier..: Wire-air"})},
      {"a thickness correction about a reference of 0",
       "FATIGUE ANALYSIS HELIX ELEMENT\n2 Armour wire\nwire-tc\n1.2\n" + cases +
           "THICKNESS REFERENCE CONVERSION FACTOR\n0\nEND\n",
       read_error(11, {"     The thickness reference conversion factor must be above 0; the line "
                       "gives 0"})},
      // A response tabulation needs a helix component whose response it can take.
      {"a response tabulation of a cylinder",
       "FATIGUE ANALYSIS CYLINDER\n1\nwire-air\n1.0\n" + cases +
           "AXIS-SYMMETRICAL RESPONSE TABULATION\n0.0 1.0E6 5\nEND\n",
       read_error(11, {"     The response tabulation takes a helix component; the element is a "
                       "cylinder layer"})},
      {"a response tabulation of a resulting element",
       "FATIGUE ANALYSIS HELIX ELEMENT\n3 Power core\nwire-air\n1.2\n"
       "HELIX FATIGUE STRESS SPECIFICATION\nTUBE 0.03 2.1E11\n" + cases +
           "AXIS-SYMMETRICAL RESPONSE TABULATION\n0.0 1.0E6 5\nEND\n",
       read_error(13, {"     Component type 1 of layer 3 is a resulting helix element, whose "
                       "response the tabulation cannot take"})},
      // Its hot-spots follow from its stress group, so that group is the one it cannot do without.
      {"a resulting element without its stress specification",
       "FATIGUE ANALYSIS HELIX ELEMENT\n3 Power core\nwire-air\n1.2\n" + cases + "END\n",
       read_error(2, {"     Fatigue stress not specified for RESULTING helix element",
                      "     The helix component Power core of layer 3 is a RESULTING element:",
                      "     its fatigue stress needs HELIX FATIGUE STRESS SPECIFICATION"})},
      {"a resulting element with its hot-spots but without its stress specification",
       "FATIGUE ANALYSIS HELIX ELEMENT\n3 Power core\nwire-air\n1.2\nHOTSPOT SPECIFICATION\n1\n"
       "0.01 0.0\n" + cases + "END\n",
       read_error(2, {"     Fatigue stress not specified for RESULTING helix element"})},
  };
  for (const BadFile& bad : files) {
    // Every row fails at the same few lines of the loop, so the name is what tells which data file
    // was at fault.
    SCOPED_TRACE(bad.name);
    // The rows share one scratch folder, so all five files are written again each time. Otherwise
    // a row's own model or library would stay in force for the rows after it.
    write_file("model.csd", bad.model);
    write_file("sn.lib", bad.library);
    // The name must stay fatigue.dat, as the expected blocks of read_error, error and unknown_line
    // give it.
    write_file("fatigue.dat", bad.fatigue_data);
    // The condition hs1 gets no series here. The run is expected to end at the fatigue data, so
    // its absence must not show in the status lines.
    write_file("conditions.inp", "SHORT TERM CONDITIONS\n1.0\nhs1\nEND SHORT TERM CONDITIONS\nEND\n");
    write_file("main.inp", std::string("CROSS SECTION DATA\nmodel.csd\n") + kNoAxisymmetricAnalysis +
                               "FATIGUE ANALYSIS\nfatigue.dat\nsn.lib\nconditions.inp\nEND\n");
    const QueltaRun r = run({"-b", "main.inp"});
    EXPECT_EQ(r.exit_status, 1);
    const std::vector<std::string> status = lines_of(file("Quelta_result_interface.txt"));
    // Calling back() on an empty vector is undefined, so a run that leaves no status lines ends
    // the test here.
    ASSERT_FALSE(status.empty());
    // The fault must be the last status line: the run may report earlier steps as done but must
    // not go on to a later one.
    EXPECT_EQ(status.back(), "ERROR   :   Read fatigue analysis data from file")
        << file("Quelta_result_interface.txt") << file("quelta.log");
    // The status line is the same for all rows; it is the block in the log that tells one fault
    // from another.
    EXPECT_TRUE(has_block(lines_of(file("quelta.log")), bad.message)) << file("quelta.log");
  }
}

// A response tabulation that fails (here, at a tension that the model cannot be solved at)
// stops the fatigue data's step after the listing of the load cases, with the error heading
// alone after the tabulation's own message. (The conditions and their series pass the reads
// before the analyses.)
TEST_F(FatigueInputRunTest, AFailedTabulationLeavesTheHeadingAlone) {
  write_file("model.csd", kFatigueTestModel);
  write_file("sn.lib", kFatigueTestLibrary);
  write_file("conditions.inp", "SHORT TERM CONDITIONS\n1.0\nsea\nEND SHORT TERM CONDITIONS\nEND\n");
  // The condition is called sea in conditions.inp, and its series are written under that same
  // name, which is how the run finds them.
  GlobalResponse sea;
  // After the time come the three names that kCases asks for; without them the load cases would
  // have no series to refer to.
  sea.identifiers = {"time", "ky", "kz", "te"};
  // Each of the four identifiers needs a series, and the time axis serves for all of them: the run
  // ends before any damage is calculated, so the values play no part.
  sea.series.assign(4, time_axis(10, 1.0f));
  write_global_response(folder_.path() / "sea", sea);
  // The keyword is written without its hyphen here and with it in the tests above; both forms are
  // taken. The value 1.0E300 is a finite double, so the line itself reads without fault and the
  // failure comes later, in the tabulation.
  write_file("fatigue.dat", std::string(kElement) + kCases +
                                "AXIS SYMMETRICAL RESPONSE TABULATION\n0.0 1.0E300 2\nEND\n");
  // NO AXIS-SYMMETRICAL ANALYSIS is left out on purpose, unlike in the runs of bad files: the
  // tabulation takes its response from the analysed model.
  write_file("main.inp",
             "CROSS SECTION DATA\nmodel.csd\nFATIGUE ANALYSIS\nfatigue.dat\nsn.lib\nconditions.inp\nEND\n");
  EXPECT_EQ(run({"-b", "main.inp"}).exit_status, 1);
  const std::vector<std::string> log = lines_of(file("quelta.log"));
  const size_t heading = find_line(log, "     ** Error in READ_FATIGUE_INPUT **");
  ASSERT_NE(heading, std::string::npos) << file("quelta.log");
  EXPECT_NE(find_line(log, "     ** Error in routine ARETAB **"), std::string::npos);
  // The tabulation's message has to come first and the reader's heading after it, as the failure
  // is passed up from the one to the other.
  EXPECT_LT(find_line(log, "     ** Error in routine ARETAB **"), heading);
  // The next two checks read the line after the heading, which must exist.
  ASSERT_LT(heading + 1, log.size());
  EXPECT_EQ(log[heading + 1].find("READ_FATIGUE_INPUT"), std::string::npos);
  // The text searched for stops before the line number, so a read-error line is ruled out whatever
  // number it would carry.
  EXPECT_EQ(log[heading + 1].find("     Read error"), std::string::npos);
}

// The model and the library are present, so the run gets as far as opening the fatigue data;
// none.dat is the name that the main input gives and no file has.
TEST_F(FatigueInputRunTest, AMissingFileIsAnOpenError) {
  write_file("model.csd", kFatigueTestModel);
  write_file("sn.lib", kFatigueTestLibrary);
  write_file("main.inp", std::string("CROSS SECTION DATA\nmodel.csd\n") + kNoAxisymmetricAnalysis +
                             "FATIGUE ANALYSIS\nnone.dat\nsn.lib\nconditions.inp\nEND\n");
  EXPECT_EQ(run({"-b", "main.inp"}).exit_status, 1);
  // The block is written out in full because an open error has its own form: the reason comes
  // before the file name, and the name follows the colon without a blank, so neither read_error
  // nor error would match it.
  EXPECT_TRUE(has_block(lines_of(file("quelta.log")),
                        {"", "     ** Error in READ_FATIGUE_INPUT **",
                         "     Open error of input fatigue data file", "     File name :none.dat"}))
      << file("quelta.log");
}

}  // namespace
