// Results that the result interface, plot and result database files cannot hold, run by the
// built program on the gallery's inputs with one value made hostile: each analysis ends with
// an error that names the quantity and where it belongs, the run through the error exit, and
// no file of 4-byte reals holds an Infinity or a NaN.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../../support/finished_gallery_run.hpp"
#include "../../support/gallery_files.hpp"
#include "../startup/run_quelta.hpp"

namespace {

// One gallery entry with a single text replacement, and what the log must then say. The changed
// file need not be the main input: the 2.5e300 capacity goes into flexible_pipe.csd while
// flexible_pipe_tabulation.inp is run.
struct Case {
  const char* name;
  const char* entry;  // examples/<entry>
  const char* main_input;
  const char* file;  // the file whose text is changed
  const char* from;
  const char* to;
  // Joined with a newline after each, so the lines must match the log in order, indentation
  // included, with nothing between them.
  std::vector<std::string> error;  // consecutive lines of the log's error block
  const char* step;                // the step that ends in an error
};

// All cases run in one test and so share one folder_, which is why each gets a subfolder of its
// own.
class ResultRange : public ScratchFolderTest {};

TEST_F(ResultRange, EachAnalysisRefusesAResultItsFilesCannotHold) {
  // A 4-byte real ends near 3.4028e38, so the first case's 0.34447E+39 (3.4447e38) is only just
  // beyond it. A three-digit exponent is printed without its E: 0.61684+293 means 0.61684 times
  // ten to the 293, which an 8-byte real still holds.
  const std::vector<Case> cases = {
      {"helix bending at a curvature of 1e30", "flexible_pipe", "flexible_pipe_helix_bending.inp",
       "flexible_pipe_helix_bending.inp", "360.0 13 0.0 0.05 ", "360.0 13 0.0 1e30 ",
       {"     ** Error in routine HELIX_BENDING **",
        "     The local bending stress, 0.34447E+39, is beyond the range of the 4-byte reals of the "
        "result files",
        "     Helix position......:    0.000 degrees", "     Time step...........: 41"},
       "Helix element bending analysis"},
      {"bitumen bending at a curvature of 1e30", "umbilical", "umbilical_bitumen_bending.inp",
       "umbilical_bitumen_bending.inp", "180.0 5 0.0 0.05 ", "180.0 5 0.0 1e30 ",
       {"     The stress of the hysteresis loop is not a finite number",
        "     Plot file...........: bitumen_hysteresis.plo", "     Point of the curve..: 2"},
       "Helix element bitumen bending analysis"},
      {"a tabulation over curvatures up to 1e30", "flexible_pipe", "flexible_pipe_tabulation.inp",
       "flexible_pipe_tabulation.inp", "21 0.0 1.0\n", "21 0.0 1.0E30\n",
       {"     ** Error in routine APPEND_RESULT_RECORD **",
        "     The value of a result database series, 0.10087E+40, is beyond the range of the 4-byte "
        "reals of the result files",
        "     Series..............: layer1_ihcomp1_it1_ipos1_sb2", "     Value number........: 2"},
       "Stress tabulation & capacity curve"},
      {"a capacity of 2.5e300", "flexible_pipe", "flexible_pipe_tabulation.inp", "flexible_pipe.csd",
       "0.0832 0.008 3.0e8 0.45 2.5e7", "0.0832 0.008 3.0e8 0.45 2.5e300",
       {"     ** Error in routine STRESS_TABULATION **",
        "     The allowable curvature, 0.61684+293, is beyond the range of the 4-byte reals of the "
        "result files",
        "     Component...........: 1", "     Usage factor number.: 1", "     Tension level.......: 1"},
       "Stress tabulation & capacity curve"},
      // (A curvature that the result interface cannot hold itself is refused by the read.)
      {"a load case of curvature 1e38", "flexible_pipe", "flexible_pipe_stresses.inp",
       "flexible_pipe_stresses.inp", "1.0E6 0.0 0.1 90.0", "1.0E6 0.0 1e38 90.0",
       {"     ** Error in routine AXSYBEND_CYLINDER **",
        "     The stress of the cylinder layer, 0.24960E+46, is beyond the range of the 4-byte reals "
        "of the result files",
        "     Layer number........: 2", "     Position............: 1"},
       "Cylinder stress components"},
      {"a ply stress beyond the reals", "composite_pipe", "composite_pipe_stresses.inp",
       "composite_pipe_stresses.inp", "2.0E5 1.0E3 0.25 90.0", "2.0E5 1.0E3 1e36 90.0",
       {"     ** Error in routine AXSYBEND_CYLINDER **",
        "     The stress of the cylinder layer, -0.27519E+43, is beyond the range of the 4-byte "
        "reals of the result files",
        "     Layer number........: 2", "     Position............: 1"},
       "Composite pipe stress components"},
      {"stress-range classes up to 1e38", "flexible_pipe", "riser_fatigue.inp", "riser_fatigue.fat",
       "50 400.0", "50 1.0e38",
       {"     ** Error in LT_FPROS **",
        "     The damage of stress-range class 1 of a result is not a finite number",
        "     Result........: case1_layer7_component1_location13_hotspot1"},
       "Helix fatigue analysis"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case's name is also its folder's name, so names must be distinct and valid as a path
    // component; two equal names would mix the files of two runs.
    const std::filesystem::path folder = folder_.path() / c.name;
    std::filesystem::create_directories(folder);
    write_gallery_entry_changed(gallery_folder() / c.entry, folder, c.file, c.from, c.to);
    const QueltaRun r = run_quelta(folder, {"-b", c.main_input}, nullptr);
    EXPECT_EQ(r.exit_status, 1);
    const std::string log = file_text(folder / "quelta.log");
    std::string block;
    for (const std::string& line : c.error) block += line + "\n";
    // On failure only the last 3000 characters of the log are shown. The size is compared first
    // because the subtraction is unsigned: for a shorter log it would wrap round to a huge start,
    // and substr would throw.
    EXPECT_NE(log.find(block), std::string::npos) << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    EXPECT_NE(log.find(std::string("     ERROR   :   ") + c.step), std::string::npos);
    // The files are checked even when a log check above has failed, since EXPECT lets the test go
    // on.
    for (const auto& f : std::filesystem::directory_iterator(folder)) {
      const std::string name = f.path().filename().string();
      if (name != "Quelta_result_interface.txt" && !name.ends_with(".plo") && !name.ends_with(".db"))
        continue;
      const std::string text = file_text(f.path());
      EXPECT_EQ(text.find("Infinity"), std::string::npos) << name;
      EXPECT_EQ(text.find("NaN"), std::string::npos) << name;
      // Text files are done after the two searches; a database is also read as binary, where a
      // non-finite value is a bit pattern and not a word.
      if (!name.ends_with(".db")) continue;
      // Adding 4 to k, not subtracting it from the size, keeps a file under 4 bytes from wrapping.
      // With 10 bytes, k takes 0 and 4, and the last 2 bytes are not read.
      for (size_t k = 0; k + 4 <= text.size(); k += 4) {
        float v;
        // Copying the bytes avoids the alignment and aliasing rules that a cast of the character
        // pointer to float would break.
        std::memcpy(&v, text.data() + k, 4);
        EXPECT_TRUE(std::isfinite(v)) << name << " word " << k / 4;
        // The first bad word ends the scan of this file, so a long run of them gives one failure
        // and not thousands.
        if (!std::isfinite(v)) break;
      }
    }
  }
}

}  // namespace
