// The echo, the hot-spot tables and the model blocks of the result interface file for the
// example models (and a model of an orthotropic liner and plies of the test data), byte for byte against
// gfortran's rendering of the same edit lists and values. The case files of examples/ hold,
// in order, every record the reader writes to the log and to the result interface file,
// with the values of the model.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../support/cross_section_reading.hpp"
#include "../../support/file_text.hpp"
#include "../../support/layout_case_file.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

std::vector<std::string> rendered(const std::string& case_file) {
  std::string error;
  const std::vector<std::string> lines = layout_cases::rendered_records(case_file, error);
  EXPECT_EQ(error, "");
  return lines;
}

class ExampleListings : public ::testing::TestWithParam<const char*> {
 protected:
  void TearDown() override { reset_run_state(); }
};

TEST_P(ExampleListings, EchoAndInterfaceBlocksAsGfortranWritesThem) {
  const std::string name = GetParam();
  const std::string cases = std::string(QUELTA_TEST_DATA_DIR) + "/examples/" + name;
  const std::string example = std::string(QUELTA_SOURCE_DIR) + "/examples/" + name + "/" + name + ".csd";
  const CrossSectionRead r =
      read_cross_section(std::filesystem::exists(example) ? example : cases + ".csd");
  ASSERT_EQ(r.status, 0) << r.log;
  EXPECT_EQ(text_lines(r.log), rendered(cases + "_log.txt"));
  EXPECT_EQ(text_lines(r.interface_file), rendered(cases + "_interface.txt"));
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleListings,
                         ::testing::Values("flexible_pipe", "umbilical", "composite_pipe",
                                           "liner_and_plies"));

}  // namespace
