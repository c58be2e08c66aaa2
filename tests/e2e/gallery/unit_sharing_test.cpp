// Every gallery run, made in this process with an observer on the unit table: no open finds
// its unit still holding a file, so no two owners of a number are open at the same time. The
// one exception is the framework's message log, which the result database and the eigenmode
// file close on purpose when they take its number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "../../support/gallery_files.hpp"
#include "../../support/working_folder.hpp"
#include "data/reset_run_state.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "main/analysis_services.hpp"
#include "main/command_arguments.hpp"
#include "main/main_program.hpp"
#include "platform/unit_reconnect_observer.hpp"
#include "platform/units.hpp"

namespace {

TEST(GalleryUnits, NoRunOpensAUnitThatAnotherFileStillHolds) {
  int log_gave_way = 0;
  for (const GalleryRun& run : gallery_runs()) {
    WorkingFolder folder("units");
    for (const fuzz::File& f : gallery_entry_files(run.entry))
      std::ofstream(f.name, std::ios::binary) << f.bytes;
    reset_run_state();
    set_command_arguments(std::vector<std::string>{"-b", run.main_input});
    std::vector<std::string> reopened;
    recio::set_reconnect_observer([&](int unit, std::string_view closed, std::string_view opened) {
      if (unit == MESSAGE_LOG_UNIT && closed.ends_with(".MLG")) {
        ++log_gave_way;
        return;
      }
      reopened.push_back(std::to_string(unit) + ": " + std::string(opened) + " while " +
                         std::string(closed) + " was open");
    });
    const int exit_status = QUELTA_MAIN(PROGRAM_ANALYSIS_SERVICES());
    recio::set_reconnect_observer({});
    recio::close_all_units();
    EXPECT_EQ(exit_status, 0) << run.main_input;
    EXPECT_EQ(reopened, std::vector<std::string>{}) << run.main_input;
  }
  // The gallery's modal damping and result database take the log's number: the observer saw
  // the runs' opens.
  EXPECT_GE(log_gave_way, 2);
  reset_run_state();
  set_command_arguments(std::vector<std::string>{});
}

// The observer itself: told of an open that closes another file, not of a first open or of
// an open after a close.
TEST(GalleryUnits, TheObserverSeesOnlyAnOpenThatClosesAnotherFile) {
  WorkingFolder folder("observer");
  std::vector<std::string> seen;
  recio::set_reconnect_observer([&](int unit, std::string_view closed, std::string_view opened) {
    seen.push_back(std::to_string(unit) + " " + std::string(closed) + " " + std::string(opened));
  });
  recio::open_unit(90, "a.txt");
  recio::close_unit(90);
  recio::open_unit(90, "b.txt");
  recio::open_unit(90, "c.txt");
  recio::set_reconnect_observer({});
  recio::open_unit(90, "d.txt");
  EXPECT_EQ(seen, std::vector<std::string>{"90 b.txt c.txt"});
}

}  // namespace
