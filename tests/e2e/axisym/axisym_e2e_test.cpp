// The axi-symmetric analysis run by the built program: the example models end normally; a
// singular model ends with a warning, a model the solver cannot solve through the error exit.
#include <string>

#include "../startup/run_quelta.hpp"

namespace {

const std::string kSummaryHead = "\n     Quelta execution status :\n     ------------------------\n\n";

class AxisymRunTest : public ScratchFolderTest {
 protected:
  // Runs main.inp on the cross-section data given.
  QueltaRun run_model(const std::string& cross_section) {
    write_file("model.csd", cross_section);
    write_file("main.inp", "CROSS SECTION DATA\nmodel.csd\nAXI-SYMMETRICAL LOADS\n1.0E6 0.0\nEND\n");
    return run({"-b", "main.inp"});
  }
};

TEST_F(AxisymRunTest, TheExampleModelsEndNormally) {
  // The umbilical's run goes on to the cross-section bending analysis.
  struct Example {
    std::string name, further_steps;
  };
  for (const Example& e : {Example{"flexible_pipe", ""},
                           Example{"umbilical", "     NORMAL  :   Cross section bending analysis\n"},
                           Example{"composite_pipe", ""}}) {
    const std::string& name = e.name;
    const std::string folder = QUELTA_SOURCE_DIR "/examples/" + name + "/";
    write_file(name + ".inp", file_text(folder + name + ".inp"));
    write_file(name + ".csd", file_text(folder + name + ".csd"));
    const QueltaRun r = run({"-b", name + ".inp"});
    EXPECT_EQ(r.exit_status, 0) << name << r.errors;
    EXPECT_TRUE(file("quelta.log")
                    .ends_with(kSummaryHead +
                               "     NORMAL  :   Read main input file\n"
                               "     NORMAL  :   Read cross-section data from file\n"
                               "     NORMAL  :   Axis-symmetrical analysis\n" +
                               e.further_steps))
        << name << file("quelta.log");
  }
}

// Two counter-wound armour layers alone: nothing holds them radially but their wires.
TEST_F(AxisymRunTest, ASingularModelEndsWithAWarning) {
  const QueltaRun r = run_model(
      "HELIX COMPONENT\nwire\nRECTANGULAR 0.012 0.004 2.07e11 7.96e10\n"
      "HELIX TENDON LAYER\n0.0989 35.0\n1\n40 wire\n0.15 0.15\n"
      "HELIX TENDON LAYER\n0.1029 -35.0\n1\n42 wire\n0.15 0.15\nEND\n");
  EXPECT_EQ(r.exit_status, 0) << r.errors;
  const std::string log = file("quelta.log");
  EXPECT_NE(log.find("\n     ** Warning in routine RIZODO3 **\n"
                     "     Axis-symmetrical analysis: the stiffness matrix of the model is singular.\n"),
            std::string::npos)
      << log;
  EXPECT_TRUE(log.ends_with("     WARNING :   Axis-symmetrical analysis\n")) << log;
}

// A sheath on a liner under an outer pressure of 1e300 (a load, which takes any finite number
// whose loads in the model are numbers): the solver fails, the analysis says so, naming the load
// and the value behind it with its line and file, and the run ends through the error exit. (A
// layer whose stiffness or loads are no numbers, or no positive definite matrix, never reaches
// the solver: the read refuses it.)
TEST_F(AxisymRunTest, AFailingSolveEndsTheRunWithAnError) {
  const QueltaRun r = run_model(
      "THICK CYLINDER LAYER\nliner\n0.07 0.01 3.0e8 0.45\n0.0 0.0\n"
      "THICK CYLINDER LAYER\nsheath\n0.08 0.01 3.0e8 0.45\n0.0 1.0e300\nEND\n");
  EXPECT_EQ(r.exit_status, 1);
  const std::string log = file("quelta.log");
  EXPECT_NE(log.find("        ***QL: ACCURACY INSUFFICIENT TO ATTAIN CONVERGENCE\n"
                     "\n     ** Error in routine RIZODO3 **\n"
                     "     The solver of the axi-symmetric model found no solution: the accuracy of "
                     "the numbers does not suffice\n"
                     "     The load of the pressures of layer 2, -0.25447+299, asks of the layer alone a response of "),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("\n     The value behind it: the outer pressure 1e+300 in line 8 of model.csd\n"), std::string::npos)
      << log;
  EXPECT_NE(log.find("     ERROR   :   Axis-symmetrical analysis\n"), std::string::npos) << log;
}

// The riser under an axial force, or with its twist free a torsional moment, of 1E38: the
// axial strain or the twist passes the bound of the solver's unknowns, where the program once
// wrote the response held on the bound as the result. The analysis ends naming the unknown
// and the main input's value behind it.
TEST_F(AxisymRunTest, AnInputLoadBeyondTheSolversBoundsEndsTheRunNamingItsLine) {
  struct Case {
    const char* boundary_conditions;
    const char* loads;
    const char* unknown;
    const char* value;
  };
  const std::string folder = QUELTA_SOURCE_DIR "/examples/flexible_pipe/";
  write_file("flexible_pipe.csd", file_text(folder + "flexible_pipe.csd"));
  for (const Case& c : {Case{"0 1", "1E38 0.0", "the axial strain", "the axial force 1e+38"},
                        Case{"0 0", "1.0E6 -1E38", "the twist", "the torsional moment -1e+38"}}) {
    write_file("riser.inp", std::string("CROSS SECTION DATA\nflexible_pipe.csd\n"
                                        "AXI-SYMMETRICAL BOUNDARY CONDITIONS\n") +
                                c.boundary_conditions + "\nAXI-SYMMETRICAL LOADS\n" + c.loads +
                                "\nAXIS-SYMMETRICAL ANALYSIS\nEND\n");
    const QueltaRun r = run({"-b", "riser.inp"});
    EXPECT_EQ(r.exit_status, 1) << c.loads;
    const std::string log = file("quelta.log");
    const std::string block =
        "\n     ** Error in routine RIZODO3 **\n"
        "     The solver of the axi-symmetric model found no solution: an unknown reached its "
        "bound, 0.10000E+11 in size\n"
        "     The unknown on the bound: " +
        std::string(c.unknown) + ", under a load of ";
    const size_t error = log.find(block);
    ASSERT_NE(error, std::string::npos) << log;
    EXPECT_NE(log.find("E+39 there\n     The value behind it: " + std::string(c.value) +
                           " in line 6 of riser.inp\n\n",
                       error),
              std::string::npos)
        << log.substr(error, 400);
    EXPECT_TRUE(log.ends_with("     ERROR   :   Axis-symmetrical analysis\n")) << c.loads;
  }
}

// An axial force of -1E308: the solver's numbers fail before any unknown reaches its bound.
// The error names the force as the value behind it, with its line.
TEST_F(AxisymRunTest, AnInputLoadBeyondTheSolversNumbersEndsTheRunNamingItsLine) {
  const std::string folder = QUELTA_SOURCE_DIR "/examples/flexible_pipe/";
  write_file("flexible_pipe.csd", file_text(folder + "flexible_pipe.csd"));
  write_file("riser.inp",
             "CROSS SECTION DATA\nflexible_pipe.csd\nAXI-SYMMETRICAL BOUNDARY CONDITIONS\n0 1\n"
             "AXI-SYMMETRICAL LOADS\n-1E308 0.0\nAXIS-SYMMETRICAL ANALYSIS\nEND\n");
  const QueltaRun r = run({"-b", "riser.inp"});
  EXPECT_EQ(r.exit_status, 1);
  const std::string log = file("quelta.log");
  const size_t error = log.find("\n     ** Error in routine RIZODO3 **\n");
  ASSERT_NE(error, std::string::npos) << log;
  EXPECT_NE(log.find(" at the axial strain, beyond the bounds of the solver's unknowns, 0.10000E+11\n"
                     "     The value behind it: the axial force -1e+308 in line 6 of riser.inp\n",
                     error),
            std::string::npos)
      << log.substr(error, 500);
  EXPECT_TRUE(log.ends_with("     ERROR   :   Axis-symmetrical analysis\n"));
}

// The riser heated with a carcass strip of thermal expansion coefficient 1E38: its thermal
// load (about 7E45 N) asks of the model a response far beyond the bounds of the solver's
// unknowns, so that the solver's optimum holds an unknown on its bound, with layer forces
// beyond the 4-byte reals of the result files. The analysis ends with an error naming the
// load and the value behind it; no file holds an Infinity.
TEST_F(AxisymRunTest, ALoadBeyondTheSolversBoundsEndsTheRunNamingItsValue) {
  const std::string folder = QUELTA_SOURCE_DIR "/examples/flexible_pipe/";
  for (const char* name : {"flexible_pipe.csd", "flexible_pipe_thermal.inp"})
    write_file(name, file_text(folder + name));
  std::string thermal = file_text(folder + "flexible_pipe_thermal.dat");
  const size_t at = thermal.find("1.6E-5  40.0");
  ASSERT_NE(at, std::string::npos);
  write_file("flexible_pipe_thermal.dat", thermal.replace(at, 6, "1.0E38"));
  const QueltaRun r = run({"-b", "flexible_pipe_thermal.inp"});
  EXPECT_EQ(r.exit_status, 1);
  const std::string log = file("quelta.log");
  const std::string block =
      "\n     ** Error in routine RIZODO3 **\n"
      "     The solver of the axi-symmetric model found no solution: an unknown reached its "
      "bound, 0.10000E+11 in size\n"
      "     The unknown on the bound: the axial strain, under a load of 0.70706E+46 there\n"
      "     The thermal load of layer 1, 0.";
  const size_t error = log.find(block);
  ASSERT_NE(error, std::string::npos) << log;
  EXPECT_NE(log.find("E+46, asks of the layer alone a response of ", error), std::string::npos)
      << log.substr(error, 400);
  EXPECT_NE(log.find("\n     The value behind it: the thermal expansion coefficient 1e+38 in line 6 "
                     "of flexible_pipe_thermal.dat\n",
                     error),
            std::string::npos)
      << log.substr(error, 400);
  EXPECT_TRUE(log.ends_with("     ERROR   :   Axis-symmetrical analysis\n")) << log.substr(log.size() - 300);
  for (const char* name : {"Quelta_result_interface.txt", "quelta.plo"}) {
    const std::string text = file(name);
    EXPECT_EQ(text.find("Infinity"), std::string::npos) << name;
    EXPECT_EQ(text.find("NaN"), std::string::npos) << name;
  }
  EXPECT_NE(file("Quelta_result_interface.txt").find("ERROR   :   Axis-symmetrical analysis"),
            std::string::npos);
}

}  // namespace
