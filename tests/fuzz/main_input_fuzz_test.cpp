// The main input file: every gallery run with its main input mutated, run by the program.
#include <gtest/gtest.h>

#include "program_targets.hpp"

namespace {

TEST(ReaderFuzz, MainInput) {
  fuzz::Target t;
  t.name = "main_input";
  for (const GalleryRun& run : gallery_runs()) t.seeds.push_back(gallery_input(run.entry, run.main_input));
  ASSERT_FALSE(t.seeds.empty());
  t.text.path_safe = true;
  t.text.words = {"END", "NONE", "DATA CHECK", "DEACTIVATE WARNINGS", "TEST PRINT",
                  "PRINT LAYER STIFFNESS", "QUELTA MANAGER DATA INTERFACE", "AXIS-SYMMETRICAL ANALYSIS"};
  t.check = [](const fuzz::Input& input) { return fuzz::run_program(input.front().name); };
  fuzz::run_campaign(t);
}

}  // namespace
