// The thermal loads file against a small model filled directly: storage by component, the
// echo against gfortran's rendering of its edit lists, and the errors with their lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/thermal_load_data.hpp"
#include "data/reset_run_state.hpp"
#include "framework/settings/run_settings.hpp"
#include "model/model_readers.hpp"

#include "../../support/file_text.hpp"
#include "../../support/layout_case_file.hpp"
#include "../../support/scratch_folder.hpp"
#include "../../support/unit_capture.hpp"

namespace {

// Drives READ_THERMAL_LOADS with small input texts and checks the model data it fills and the
// lines it logs. A test first calls fill_model, which resets the global run state and sets up
// three layers, then read, which writes the text to a scratch file, runs the reader and returns
// its status with the captured log. Stored values are then looked up in the same globals, so
// fill_model has to come before read and the lookups after it. The good file's echo is compared
// with gfortran's output, the failing ones with literal messages.
constexpr int kLog = 16;

// Layer 1: helix tendon layer of two component types (wires A and B, one element each);
// layer 2: thick cylinder "Outer sheath"; layer 3: helix contact layer of wire B. Component 3
// is unused. The wires' axial stiffness is 1 N and their lay angle 0.1 rad, so that an entry's
// thermal load along the pipe is about its expansion coefficient times its temperature change.
void fill_model() {
  // The model lives in globals shared by the tests, so values stored by an earlier read must be
  // cleared before the layers are set up again.
  reset_run_state();
  MODEL_SCALARS.nlay = 3;
  MODEL_SCALARS.helix_component_count = 3;
  HELIX_COMPONENT_DATA.identifier(1) = "Armour wire A";
  HELIX_COMPONENT_DATA.identifier(2) = "Armour wire B";
  HELIX_COMPONENT_DATA.identifier(3) = "Tape";
  // Indices are 1-based. Tape gets the same properties as the two wires, so what sets it apart in
  // the tests is that no layer holds it.
  for (int k = 1; k <= 3; ++k) {
    ComponentRecord& wire = HELIX_COMPONENT_DATA.record(k);
    wire(component_field::RADIAL_SIZE) = 0.01;
    wire(component_field::AREA) = 1.0;
    wire(component_field::MODULUS) = 1.0;
    HELIX_COMPONENT_DATA.element_type(k) = element_type::CIRCULAR;
  }
  for (int l : {1, 3}) {
    LAYER_DATA.geometry(l)(layer_geom::LAY_ANGLE) = 0.1;
    LAYER_DATA.geometry(l)(layer_geom::INNER_RADIUS) = 0.1;
  }
  LAYER_DATA.type(1) = layer_type::HELIX_TENDON;
  // The type count fixes how many identifier and value pairs the file owes the layer: two here and
  // one for layer 3. The cylinder between them takes a single values line without an identifier.
  HELIX_LAYER_DATA.type_count(1) = 2;
  // The first index is the type's position in the layer, the second the layer, and the value is
  // the component number. THERMAL_LOAD_DATA is indexed by layer first and then by component
  // number, so wire B in layer 3 is component(1, 3) = 2 here but CTE(3, 2) there.
  HELIX_LAYER_DATA.component(1, 1) = 1;
  HELIX_LAYER_DATA.component(2, 1) = 2;
  HELIX_LAYER_DATA.nht(1, 1) = HELIX_LAYER_DATA.nht(2, 1) = 1;
  LAYER_DATA.type(2) = layer_type::THICK_CYLINDER;
  LAYER_SECTION_DATA.identifier(2) = "Outer sheath";
  SectionRecord& sheath = LAYER_SECTION_DATA.section(2);
  sheath(layer_section::INNER_RADIUS) = 0.2;
  sheath(layer_section::OUTER_RADIUS) = 0.21;
  sheath(layer_section::MODULUS) = 3.5e8;
  sheath(layer_section::POISSON_RATIO) = 0.45;
  LAYER_DATA.type(3) = layer_type::HELIX_CONTACT;
  HELIX_LAYER_DATA.type_count(3) = 1;
  HELIX_LAYER_DATA.component(1, 3) = 2;
  HELIX_LAYER_DATA.nht(1, 3) = 1;
}

struct Outcome {
  // Starts at a value that is neither the 0 nor the -1 the tests expect, so a reader that leaves
  // the status unset fails them.
  int status = 99;
  std::vector<std::string> log;
};

// Does not fill the model; the caller must have done so. The text always goes to thermal.dat in
// the scratch folder, and the default name is turned into that file's path. Another name is passed
// on as it stands, which lets a test ask for a file that does not exist.
Outcome read(const std::string& file_text_of_loads, std::string name = "thermal.dat") {
  ScratchFolder folder("thermal");
  write_file(folder.path() / "thermal.dat", file_text_of_loads);
  UnitCapture log(kLog);
  std::string path = name == "thermal.dat" ? folder.file(name) : name;
  Outcome run;
  READ_THERMAL_LOADS(12, kLog, path, 1, 6, run.status);
  log.close();
  run.log = log.lines();
  return run;
}

using layout_cases::double_item;
using layout_cases::int_item;
using layout_cases::text_item;

TEST(ReadThermalLoads, StoresByComponentAndEchoesInLayerOrder) {
  fill_model();
  THERMAL_LOAD_DATA.CTE(1, 3) = 7.0;  // a pair the file does not name keeps its value
  // The text mixes the accepted forms: comment lines starting with ** or !, blanks after an
  // identifier, a comma between values, an integer, and a D exponent. Pairs may change places
  // within a layer, but the layers come in order, so the second Armour wire B belongs to layer 3.
  const Outcome run = read(
      "** pairs of layer 1 in the reverse order of its types\n"
      "Armour wire B\n"
      "1.2e-5 40.0\n"
      "Armour wire A   \n"
      "1.1e-5, -3.5\n"
      "! the sheath\n"
      "2.0E-4 25\n"
      "Armour wire B\n"
      "1.3D-5 1000000\n"
      "\n");  // blank lines may follow the last entry
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(THERMAL_LOAD_DATA.CTE(1, 1), 1.1e-5);
  EXPECT_EQ(THERMAL_LOAD_DATA.DT(1, 1), -3.5);
  EXPECT_EQ(THERMAL_LOAD_DATA.CTE(1, 2), 1.2e-5);
  EXPECT_EQ(THERMAL_LOAD_DATA.DT(1, 2), 40.0);
  EXPECT_EQ(THERMAL_LOAD_DATA.CTE(3, 2), 1.3e-5);
  EXPECT_EQ(THERMAL_LOAD_DATA.DT(3, 2), 1.0e6);
  EXPECT_EQ(THERMAL_LOAD_DATA.CTE(1, 3), 7.0);
  // A cylinder's values go into its section record, not into THERMAL_LOAD_DATA.
  EXPECT_EQ(LAYER_SECTION_DATA.section(2)(layer_section::THERMAL_EXPANSION), 2.0e-4);
  EXPECT_EQ(LAYER_SECTION_DATA.section(2)(layer_section::TEMPERATURE_CHANGE), 25.0);
  // Counts entries, not distinct components: wires A and B in layer 1 and wire B again in layer 3
  // make 3.
  EXPECT_EQ(MODEL_SCALARS.NTHERM_HELIX, 3);
  EXPECT_EQ(MODEL_SCALARS.NTHERM_CYL, 1);

  // The echo as gfortran writes the same edit lists with the same values.
  const std::string rule(50, '-');
  const std::string header =
      "(//,5X,A50,/,5X,'Layer number ..............: ',I6,/,5X,'Type of layer..............: ',A,/,5X,A50,//)";
  // G12.6 chooses its form by size: 40.0 is written as 40.0000, while 1.1e-5 gets an exponent.
  // 1.0e6 is just too large for six digits in fixed form and becomes 0.100000E+07, so the echo is
  // tested on both sides of that limit.
  const std::string entry =
      "(5X,'Component identifier......................: ',A,/,5X,'Coefficient of Thermal Expansion (CTE)....: ',G12.6,/,5X,'Change in temperature.....................: ',G12.6)";
  // Wire A is expected before wire B although the file gives B first: the echo follows the order
  // of the layer's types.
  const std::vector<layout_cases::Case> cases = {
      {0, false, "(//,5X,A50,/,5X,A50,/,5X,A50,//)",
       {text_item(rule), text_item("---------------  THERMAL LOADS   -----------------"), text_item(rule)}},
      {0, false, header, {text_item(rule), int_item(1), text_item("Helix layer"), text_item(rule)}},
      {0, false, entry, {text_item("Armour wire A"), double_item(1.1e-5), double_item(-3.5)}},
      {0, false, entry, {text_item("Armour wire B"), double_item(1.2e-5), double_item(40.0)}},
      {0, false, header, {text_item(rule), int_item(2), text_item("Cylinder layer"), text_item(rule)}},
      {0, false, entry, {text_item("Outer sheath"), double_item(2.0e-4), double_item(25.0)}},
      {0, false, header, {text_item(rule), int_item(3), text_item("Helix contact layer"), text_item(rule)}},
      {0, false, entry, {text_item("Armour wire B"), double_item(1.3e-5), double_item(1.0e6)}},
  };
  // Placed after the storage checks, so these still run on a machine without gfortran and only the
  // echo comparison is skipped.
  if (!have_gfortran()) GTEST_SKIP() << "gfortran not found";
  ScratchFolder folder("thermal_echo");
  std::string error;
  std::vector<std::string> expected;
  // A slash in a format ends a record, so one case gives several lines; they are joined into one
  // list to match the log line by line.
  for (const auto& records : layout_cases::gfortran_records(cases, folder.path(), error))
    expected.insert(expected.end(), records.begin(), records.end());
  // Checked first, so that a failed gfortran run shows its own message instead of a mismatch of
  // the echo.
  ASSERT_EQ(error, "");
  EXPECT_EQ(run.log, expected);
}

TEST(ReadThermalLoads, BadFilesAreReadErrorsOfTheirLine) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> log;  // after the empty line and the heading
  };
  // The overflow cases use values that are finite by themselves. For the wire, 1e305 * 1e4 = 1e309
  // exceeds the largest double, about 1.8e308, and 1e305 is named as farther from 1 than 1e4. For
  // the sum, layers 1 and 3 each give about 1.5e308, which is finite, but together about 3e308;
  // the two values tie and the earlier line is named.
  const std::vector<Case> cases = {
      {"three values", "Armour wire A\n1.1e-5 3.0 4.0\n",
       {"     Read error in line     2 on input file",
        "     The line gives more than its 2 values: the thermal expansion coefficient and the "
        "temperature change"}},
      {"one value", "Armour wire A\n1.1e-5 3.0\nArmour wire B\n  1.2e-5\n",
       {"     Read error in line     4 on input file",
        "     The line gives 1 value; 2 are needed: the temperature change is missing"}},
      {"identifier of another letter case", "armour wire A\n1.1e-5 3.0\n",
       {"     Read error in line     1 on input file",
        "     Layer 1 has no component type armour wire A: its types are Armour wire A, Armour "
        "wire B"}},
      // A component of the model that the layer does not hold: its own type would keep no
      // temperature change.
      {"a component of another layer", "Tape\n1.1e-5 3.0\n",
       {"     Read error in line     1 on input file",
        "     Layer 1 has no component type Tape: its types are Armour wire A, Armour wire B"}},
      {"a type given twice", "Armour wire A\n1.1e-5 3.0\n! again\nArmour wire A\n1.1e-5 3.0\n",
       {"     Read error in line     4 on input file",
        "     The entry of Armour wire A in layer 1 is given twice: lines 1 and 4"}},
      {"an entry beyond the last layer",
       "Armour wire A\n1.1e-5 3.0\nArmour wire B\n1.2e-5 4.0\n2.0E-4 25\nArmour wire B\n"
       "1.3e-5 5.0\n\nArmour wire B\n1.3e-5 5.0\n",
       {"     Read error in line     9 on input file",
        "     The model has 3 layers, whose entries end before this line"}},
      // Entries whose loads in the model are no numbers, refused once all are read at the line
      // of the value behind the load: the one farthest from 1 of the entries it comes from.
      {"a wire's thermal load beyond the numbers",
       "Armour wire A\n1.1e-5 3.0\nArmour wire B\n1e305 1e4\n2.0E-4 25\nArmour wire B\n1.3e-5 5.0\n",
       {"     Read error in line     4 on input file",
        "     The thermal expansion coefficient 1e+305 makes the thermal load of layer 1 not a finite number"}},
      {"a cylinder's thermal load beyond the numbers",
       "Armour wire A\n1.1e-5 3.0\nArmour wire B\n1.2e-5 4.0\n2.0E-4 1e303\nArmour wire B\n1.3e-5 5.0\n",
       {"     Read error in line     5 on input file",
        "     The temperature change 1e+303 makes the thermal load of layer 2 not a finite number"}},
      {"thermal loads whose sum over the layers is beyond the numbers",
       "Armour wire A\n1.5e308 1\nArmour wire B\n0 0\n2.0E-4 25\nArmour wire B\n1 1.5e308\n",
       {"     Read error in line     2 on input file",
        "     The thermal expansion coefficient 1.5e+308 makes the sum over the layers of their thermal "
        "loads on the axial strain not a finite number"}},
      {"value that is no number", "Armour wire A\n1.1e-5 hot\n",
       {"     Read error in line     2 on input file", "     The value hot cannot be read as a number"}},
      {"value not a finite number", "Armour wire A\nNaN 3.0\n",
       {"     Read error in line     2 on input file", "     The value NaN is not a finite number"}},
      {"temperature change infinite", "Armour wire A\n1.1e-5 Inf\n",
       {"     Read error in line     2 on input file", "     The value Inf is not a finite number"}},
      {"value beyond the range", "Armour wire A\n1.1e-5 1e999\n",
       {"     Read error in line     2 on input file",
        "     The value 1e999 is beyond the range of the number it is read into"}},
      {"blank values line", "Armour wire A\n\n",
       {"     Read error in line     2 on input file",
        "     The line is blank; it must give the thermal expansion coefficient"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Refilled for each case, so that entries stored by the case before cannot influence this one.
    fill_model();
    const Outcome run = read(c.text);
    EXPECT_EQ(run.status, -1);
    // The checks below index the first three lines and copy from the fourth on, so a shorter log
    // must stop the test here.
    ASSERT_GE(run.log.size(), 3u);
    EXPECT_EQ(run.log[0], "");
    EXPECT_EQ(run.log[1], "     ** Error in routine READ_THERMAL_LOADS **");
    // Only the label, 21 characters long, is compared, because the path after it depends on the
    // scratch folder.
    EXPECT_EQ(run.log[2].substr(0, 21), "     File name.....: ");
    EXPECT_EQ(std::vector<std::string>(run.log.begin() + 3, run.log.end()), c.log);
  }
  // What was read before the failing line stays stored and counted.
  EXPECT_EQ(THERMAL_LOAD_DATA.CTE(1, 1), 0.0);
  fill_model();
  read("Armour wire A\n1.1e-5 3.0\nArmour wire B\n1.2e-5\n");
  EXPECT_EQ(THERMAL_LOAD_DATA.CTE(1, 1), 1.1e-5);
  // Wire B's line lacks its temperature change, so its entry is not counted and only wire A's is.
  EXPECT_EQ(MODEL_SCALARS.NTHERM_HELIX, 1);
}

TEST(ReadThermalLoads, FileEndingBeforeTheLastLayer) {
  fill_model();
  const Outcome run = read("Armour wire A\n1.1e-5 3.0\nArmour wire B\n1.2e-5 4.0\n");
  EXPECT_EQ(run.status, -1);
  // Two error blocks are expected: RECOLINE reports the end of file first, and the reader's own
  // block closes the log, so it is taken from the end.
  const std::vector<std::string> tail(run.log.end() - 3, run.log.end());
  EXPECT_EQ(run.log[1], "     ** Error in routine RECOLINE **");
  EXPECT_EQ(run.log[2], "     End of file detected");
  EXPECT_TRUE(run.log[3].starts_with("     File name.....: /") && run.log[3].ends_with("/thermal.dat"))
      << run.log[3];
  EXPECT_EQ(tail[0], "     ** Error in routine READ_THERMAL_LOADS **");
  EXPECT_EQ(tail[2], "     Read error in line     5 on input file");
}

TEST(ReadThermalLoads, FileThatCannotBeOpenedNamesTheFileInItsFolder) {
  fill_model();
  // Set after fill_model, since that begins with the reset of the run state.
  FOLDER_PATH = "cases";
  const Outcome run = read("", "no_such_loads.dat");
  EXPECT_EQ(run.status, -1);
  // The whole log is compared. The file name is shown joined to the folder by a single backslash,
  // while the folder searched is the host's full path, built from the current directory.
  EXPECT_EQ(run.log, (std::vector<std::string>{"", "     ** Error in routine READ_THERMAL_LOADS **",
                                               "     File open Error",
                                               "     File name.....: cases\\no_such_loads.dat",
                                               "     Error code....:    -1",
                                               "     System reason.: No such file or directory",
                                               "     Folder searched: " +
                                                   (std::filesystem::current_path() / "cases").string() +
                                                   " (FOLDER cases)"}));
}

}  // namespace
