#pragma once
// The fatigue input reader run in a working folder on the small model and SN library of
// fatigue_test_model.hpp.
#include <string>
#include <vector>

#include "../../support/fatigue_test_model.hpp"
#include "../fatigue_test_fixture.hpp"
#include "data/axisym/aretab_table.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "model/model_readers.hpp"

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
    int unit = 12;
    READ_CROSS_SECTION(unit, kModelPrint, csd, 1, -1, status);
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
