// The line that names a file, for the error of the file when it cannot be opened: found by the
// name as opened, behind a folder or with the ending that the run adds to it; the first line
// that names it kept; nothing of an earlier run.
#include "framework/reader/named_files.hpp"

#include <gtest/gtest.h>

#include <string>

#include "data/reset_run_state.hpp"

namespace {

TEST(NamedFiles, TheOpenedFileFindsTheLineThatNamesIt) {
  reset_run_state();
  reader::NOTE_NAMED_FILE("flexible_pipe.csd   ", "", "flexible_pipe.inp", 5);
  reader::NOTE_NAMED_FILE("sea_2", ".key", "extreme.dat", 20);
  reader::NOTE_NAMED_FILE("flexible_pipe.csd", "", "other.inp", 9);
  struct Case {
    const char* opened;
    const char* named_in;
  };
  for (const Case& c : {Case{"flexible_pipe.csd", "Named in......: line 5 of flexible_pipe.inp"},
                        Case{"flexible_pipe.csd      ", "Named in......: line 5 of flexible_pipe.inp"},
                        Case{"runs\\flexible_pipe.csd", "Named in......: line 5 of flexible_pipe.inp"},
                        Case{"runs/flexible_pipe.csd", "Named in......: line 5 of flexible_pipe.inp"},
                        Case{"sea_2.key", "Named in......: line 20 of extreme.dat"},
                        Case{"sea_2", "Named in......: line 20 of extreme.dat"},
                        Case{"other_flexible_pipe.csd", ""}, Case{"sea_2.ts", ""}, Case{"riser.inp", ""}})
    EXPECT_EQ(reader::NAMED_IN_TEXT(c.opened), c.named_in) << c.opened;
  reset_run_state();
  EXPECT_EQ(reader::NAMED_IN_TEXT("flexible_pipe.csd"), "");
}

}  // namespace
