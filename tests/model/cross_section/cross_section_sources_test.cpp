// The same cross-section data read from a file of their own and from the main input file.
#include <gtest/gtest.h>

#include <string>

#include "../../support/cross_section_reading.hpp"
#include "../../support/file_text.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

const std::string kGroups =
    "HELIX COMPONENT\nArmour wire\nCIRCULAR 0.004 2.07e11 7.96e10 1.1e9\n"
    "HELIX CONTACT LAYER\nCOMPUTE 1.0\n1\n3 Armour wire\n0.1 0.1 0.1\n"
    "COMPONENT MATERIAL MODEL\n2.07e11 0.3\n3\n1e3 2e3 4e3\n"
    "THICK CYLINDER LAYER\nSheath\n0.01 0.002 3e8 0.45\n0 1e6\n"
    "HELIX TENDON LAYER\n0.012 30\n1\n18 Armour wire\n0.1 0.1\n"
    "HELIX RING STIFFNESS\n3 2.5 0.0\n";

TEST(CrossSectionSources, InlineDataGiveTheModelOfTheirOwnFile) {
  ScratchFolder folder("cssources");
  write_file(folder.path() / "model.csd", "** own file\n" + kGroups + "END\n");
  // In the main input the other groups, blank lines and unknown lines are passed over, and
  // the first "END" ends the data.
  write_file(folder.path() / "main.inp",
             "CROSS SECTION DATA\n\nAXIS-SYMMETRICAL LOADS\n1e5 0\n\nsome unknown line\n" + kGroups +
                 "END\nTHIN CYLINDER LAYER\nNot read\n0.1 0.001 1e9 0.4\n0 0\nEND\n");
  const CrossSectionRead own = read_cross_section(folder.file("model.csd"), 1);
  ASSERT_EQ(own.status, 0) << own.log;
  EXPECT_EQ(own.log.find("Warning"), std::string::npos);
  const std::string own_model = model_digest();
  const CrossSectionRead inline_data = read_cross_section(folder.file("main.inp"), 0);
  ASSERT_EQ(inline_data.status, 0) << inline_data.log;
  EXPECT_EQ(inline_data.log, own.log);  // the same echo, and no warning
  EXPECT_EQ(model_digest(), own_model);
  EXPECT_EQ(MODEL_SCALARS.nlay, 3);
  reset_run_state();
}

TEST(CrossSectionSources, ABlankLineOfTheirOwnFileIsReportedAndPassedOver) {
  ScratchFolder folder("cssources");
  write_file(folder.path() / "model.csd", kGroups + "\nEND\n");
  const CrossSectionRead r = read_cross_section(folder.file("model.csd"), 1);
  EXPECT_EQ(r.status, 1);  // the model is read, at the warning level
  EXPECT_NE(r.log.find("** Warning in routine READ_CROSS_SECTION **"), std::string::npos);
  reset_run_state();
}

// The caller's unit variable holds the reader's unit 90 after every return, read or not;
// a file that cannot be opened is reported by its name.
TEST(CrossSectionSources, TheCallersUnitVariableHoldsTheReadersUnit) {
  ScratchFolder folder("cssources");
  write_file(folder.path() / "model.csd", kGroups + "END\n");
  write_file(folder.path() / "main.inp", "CROSS SECTION DATA\n\n" + kGroups + "END\n");
  struct Case {
    std::string file;
    int flag, status;
  };
  const Case cases[] = {{"model.csd", 1, 0}, {"main.inp", 0, 0}, {"missing.csd", 1, -1}};
  for (const Case& c : cases) {
    const CrossSectionRead r = read_cross_section(folder.file(c.file), c.flag);
    EXPECT_EQ(r.status, c.status) << c.file << "\n" << r.log;
    EXPECT_EQ(r.input_unit, 90) << c.file;
    if (c.status != 0) {
      EXPECT_NE(r.log.find("File name.....: " + folder.file(c.file)), std::string::npos) << r.log;
    }
  }
  reset_run_state();
}

}  // namespace
