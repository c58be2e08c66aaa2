// Writes every case of the case files through gfortran and through this layer, and compares
// the records byte for byte. Skipped when gfortran is not installed. The case files are
// those named on the command line (any case file can be checked the same way:
// test_platform_format --gtest_filter='Gfortran*' my_cases.txt), else the one named by the
// environment variable QUELTA_LAYOUT_CASES, else cases/*.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "../../support/layout_case_file.hpp"

#include "../../support/file_text.hpp"
#include "../../support/gfortran_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> case_files() {
  std::vector<std::string> files;
  const std::vector<std::string> args = ::testing::internal::GetArgvs();
  for (size_t k = 1; k < args.size(); ++k) {
    if (!args[k].empty() && args[k][0] != '-') files.push_back(args[k]);
  }
  if (!files.empty()) return files;
  if (const char* one = std::getenv("QUELTA_LAYOUT_CASES")) return {one};
  for (const auto& e : fs::directory_iterator(fs::path(QUELTA_TEST_DATA_DIR) / "cases")) {
    if (e.path().extension() == ".txt") files.push_back(e.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The records that differ, with their numbers.
std::string differences(const std::vector<std::string>& theirs, const std::vector<std::string>& ours) {
  std::string s;
  const size_t n = std::max(theirs.size(), ours.size());
  int shown = 0;
  for (size_t k = 0; k < n && shown < 10; ++k) {
    const std::string* t = k < theirs.size() ? &theirs[k] : nullptr;
    const std::string* o = k < ours.size() ? &ours[k] : nullptr;
    if (t && o && *t == *o) continue;
    ++shown;
    s += "    record " + std::to_string(k + 1) + ": gfortran " + (t ? "[" + *t + "]" : "(none)") + " ours " +
         (o ? "[" + *o + "]" : "(none)") + "\n";
  }
  return s;
}

TEST(GfortranDifferential, LayoutAndFreeFormatRecords) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran not found";
  const ScratchFolder folder("layout_cases");
  int compared = 0;
  for (const std::string& file : case_files()) {
    std::string error;
    const auto cases = layout_cases::read_case_file(file, error);
    ASSERT_TRUE(error.empty()) << error;
    const auto theirs = layout_cases::gfortran_records(cases, folder.path(), error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_EQ(theirs.size(), cases.size()) << file;
    int failures = 0;
    for (size_t k = 0; k < cases.size(); ++k) {
      const auto ours = layout_cases::our_records(cases[k]);
      ++compared;
      if (ours != theirs[k] && ++failures <= 40) {
        ADD_FAILURE() << file << ":" << cases[k].line << ": "
                      << (cases[k].free ? std::string("free") : cases[k].edit_list) << "\n"
                      << differences(theirs[k], ours);
      }
    }
  }
  EXPECT_GT(compared, 0);
}

}  // namespace
