#pragma once
// A figure of the built program's work under the machine's present load, for a test that bounds
// what a run costs: the processor time of a reference run, the gallery's riser fatigue analysis
// (four series read, their cycles counted, some thirty files written and synced), made beside
// the run that the test bounds. Other work on the machine (processes sharing the processor's
// caches, its memory, its disks) stretches the processor time of both alike, so that a bound
// of some reference runs holds on a loaded machine as on an idle one, where a bound in seconds
// holds only there. One reference run takes about a tenth of a second of processor time on
// the development machine (Release build).
#include <gtest/gtest.h>

#include <algorithm>

#include "file_text.hpp"
#include "gallery_files.hpp"
#include "quelta_process.hpp"
#include "scratch_folder.hpp"

// A reference run made now, in a folder of its own, with its processor time (user and system
// apart); a run that does not end well is a test failure.
inline FinishedProcess reference_run() {
  ScratchFolder folder("reference_run");
  for (const fuzz::File& f : gallery_entry_files(gallery_folder() / "flexible_pipe"))
    write_file(folder.path() / f.name, f.bytes);
  QueltaProcess run(folder.path(), {"-b", "riser_fatigue.inp"});
  const FinishedProcess done = run.wait(120);
  EXPECT_EQ(done.exit_status, 0) << "the reference run failed:\n" << file_text(folder.path() / "quelta.log");
  return done;
}

// The processor seconds of a reference run made now.
inline double reference_run_seconds() { return reference_run().processor_seconds; }

// The load that a run met, as reference runs measure it: the larger of one made before it
// (before_seconds) and one made now, after it.
inline double reference_run_seconds_since(double before_seconds) {
  return std::max(before_seconds, reference_run_seconds());
}
