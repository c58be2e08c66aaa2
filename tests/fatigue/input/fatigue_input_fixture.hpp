#pragma once
// The fatigue input reader run in a working folder on a small model and SN library: a thick
// cylinder (layer 1, inner radius 0.1, wall 0.01), a helix tendon layer (layer 2) of a 30 mm
// wire, a 20 mm wire and a steel tube, and a helix layer of a resulting element (layer 3);
// the curves "wire-air" (no thickness correction) and "wire-tc" (Tref 25, k 0.25).
#include <string>
#include <vector>

#include "../fatigue_test_fixture.hpp"
#include "data/axisym/aretab_table.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "model/model_readers.hpp"

inline const char* const kFatigueTestModel =
    "HELIX COMPONENT\nArmour wire\nCIRCULAR 0.03 2.07e11 7.96e10\n"
    "HELIX COMPONENT\nThin wire\nCIRCULAR 0.02 2.07e11 7.96e10\n"
    "HELIX COMPONENT\nSteel tube\nPIPE 0.02 0.002 2.07e11 7.96e10 0 0\n"
    "HELIX COMPONENT\nPower core\nRESULTING 0.03 0.03 1.05e7 80.0 80.0 60.0\n"
    "THICK CYLINDER LAYER\nLiner\n0.1 0.01 3.0e8 0.45\n0 0\n"
    "HELIX TENDON LAYER\n0.11 35.0\n3\n20 Armour wire\n10 Thin wire\n4 Steel tube\n0.15 0.15\n"
    "HELIX TENDON LAYER\n0.2 12.0\n1\n6 Power core\n0.1 0.1\n"
    "END\n";

inline const char* const kFatigueTestLibrary =
    "FATIGUE CAPACITY DATA\nwire-air\n12.164 3.0 1.0E7 5.0\n0 0\n"
    "FATIGUE CAPACITY DATA\nwire-tc\n15.117 4.0 1.0E7 5.0\n25.0 0.25\n"
    "END\n";

// A complete fatigue data file of the 30 mm wire of layer 2 with one case; the test puts its
// own lines in front of "END".
inline std::string fatigue_file(const std::string& more = "") {
  return "FATIGUE ANALYSIS HELIX ELEMENT\n2 Armour wire\nwire-air\n1.2\n"
         "FATIGUE LOAD CASES\nky\nkz\nte\nEND FATIGUE LOAD CASES\n" +
         more + "END\n";
}

class FatigueInputTest : public FatigueTest {
 protected:
  static constexpr int kModelPrint = 31;  // the model and library messages, kept apart

  void SetUp() override {
    FatigueTest::SetUp();
    read_model(kFatigueTestModel, kFatigueTestLibrary);
  }
  // A new run for the next case of a table: the whole run state reset, a new working folder
  // and print unit, the model and library read again.
  void fresh_run() {
    TearDown();
    SetUp();
  }
  // Reads the model and the SN library of the texts.
  void read_model(const std::string& model, const std::string& library) {
    UnitCapture log(kModelPrint);
    write("model.csd", model);
    write("sn.lib", library);
    std::string csd = "model.csd", lib = "sn.lib";
    int status = 99;
    READ_CROSS_SECTION(12, kModelPrint, csd, 1, -1, status);
    ASSERT_EQ(status, 0) << log.text();
    READ_SN_LIBRARY(12, kModelPrint, 1, lib, 0, status);
    ASSERT_EQ(status, 0) << log.text();
  }
  // Reads the fatigue data of the text from "fatigue.dat" (file flag 1) or as the main input
  // (flag 0); returns the status.
  int read(const std::string& text, int file_flag = 1) {
    write("fatigue.dat", text);
    std::string name = "fatigue.dat";
    int status = 99;
    READ_FATIGUE_INPUT(12, kPrint, file_flag, name, kScreen, status);
    return status;
  }
  static const FatigueInputData& f() { return FATIGUE_INPUT_DATA; }
};
