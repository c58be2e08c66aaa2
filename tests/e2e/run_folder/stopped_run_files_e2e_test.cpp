// What a stopped run can leave in its folder beyond its inputs and the files a whole run
// leaves: only drafts named as docs/outputs.md says (".<name>.new") and the working files that
// its table of working files lists, which the next run removes. Each gallery run is traced
// once; it is then stopped (killed, and stopped in order by SIGINT) right after each call that
// makes a file that a whole run does not leave (a working file's creation, the status file's
// draft taking its name), the first time the sweep meets that file's name: the moment that
// file exists, so that every such file is met without stopping the run at every call.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/gallery_files.hpp"
#include "../../support/preloaded_library.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

// Every file of a folder by name, the test's own (".keyboard", ".screen", ".errors", ".trace")
// aside.
std::set<std::string> names_in(const fs::path& folder) {
  const std::set<std::string> own = {".keyboard", ".screen", ".errors", ".trace"};
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    if (const std::string name = entry.path().filename().string(); !own.contains(name)) names.insert(name);
  return names;
}

// The names that docs/outputs.md's table of working files lists.
std::set<std::string> documented_working_files() {
  const std::string outputs = file_text(fs::path(QUELTA_SOURCE_DIR) / "docs" / "outputs.md");
  const size_t from = outputs.find("\n## Working files\n");
  EXPECT_NE(from, std::string::npos) << "docs/outputs.md has a section of working files";
  const size_t to = outputs.find("\n## ", from + 1);
  const std::string section = outputs.substr(from, to == std::string::npos ? std::string::npos : to - from);
  std::set<std::string> names;
  for (size_t at = section.find("\n| `"); at != std::string::npos; at = section.find("\n| `", at + 1)) {
    const std::string row = section.substr(at + 3, section.find('|', at + 3) - at - 3);
    for (size_t tick = row.find('`'); tick != std::string::npos; tick = row.find('`', row.find('`', tick + 1) + 1))
      names.insert(row.substr(tick + 1, row.find('`', tick + 1) - tick - 1));
  }
  return names;
}

struct GalleryFolder {
  ScratchFolder folder{"stopped_run"};
  std::set<std::string> inputs;
};

// A fresh folder with the run's files.
void make_folder(const GalleryRun& run, GalleryFolder& f) {
  for (const fuzz::File& file : gallery_entry_files(run.entry)) write_file(f.folder.path() / file.name, file.bytes);
  f.inputs = names_in(f.folder.path());
}

std::vector<std::string> stopping(int call, int signal_number, const std::string& trace = "") {
  std::vector<std::string> environment = preloaded_library(STOPPING_FILE_CALLS);
  environment.insert(environment.end(), {"STOP_AT_FILE_CALL=" + std::to_string(call),
                                         "STOP_SIGNAL=" + std::to_string(signal_number)});
  if (!trace.empty()) environment.push_back("FILE_CALL_TRACE=" + trace);
  return environment;
}

// Whether the name is a draft, ".<name>.new".
bool is_draft(const std::string& name) {
  return name.size() > 5 && name.starts_with(".") && name.ends_with(".new");
}

TEST(StoppedRunFiles, AStoppedRunLeavesOnlyDraftsAndTheWorkingFilesThatTheReferenceLists) {
  const std::set<std::string> documented = documented_working_files();
  ASSERT_TRUE(documented.contains("axisymmetrical_response.dat"));
  std::set<std::string> met;  // the names of files that a whole run does not leave, each stopped at once
  std::set<std::string> left;  // what the stopped runs left beyond inputs, whole-run files and drafts
  for (const GalleryRun& run : gallery_runs()) {
    SCOPED_TRACE(run.main_input);
    GalleryFolder whole;
    make_folder(run, whole);
    const std::string trace = (whole.folder.path() / ".trace").string();
    ASSERT_EQ(run_quelta(whole.folder.path(), {"-b", run.main_input}, nullptr, stopping(0, 0, trace)).exit_status, 0);
    const std::set<std::string> whole_files = names_in(whole.folder.path());

    // The calls after which a file stands that a whole run does not leave.
    std::vector<std::pair<int, std::string>> stops;
    std::istringstream lines(file_text(trace));
    std::string number, call, path;
    while (lines >> number >> call >> path) {
      std::string name = fs::path(path).filename().string();
      if (call == "rename" && is_draft(name)) name = name.substr(1, name.size() - 5);
      if ((call != "create" && call != "rename") || is_draft(name) || whole_files.contains(name)) continue;
      if (met.insert(name).second) stops.emplace_back(std::stoi(number) + 1, name);
    }
    for (const auto& [k, name] : stops) {
      for (const int signal_number : {SIGKILL, SIGINT}) {
        SCOPED_TRACE("stopped with signal " + std::to_string(signal_number) + " at call " + std::to_string(k) +
                     ", after the file call that made " + name);
        GalleryFolder stopped;
        make_folder(run, stopped);
        const QueltaRun r = run_quelta(stopped.folder.path(), {"-b", run.main_input}, nullptr, stopping(k, signal_number));
        EXPECT_NE(r.exit_status, 0);
        std::set<std::string> extra, unknown;
        for (const std::string& file : names_in(stopped.folder.path())) {
          if (stopped.inputs.contains(file) || whole_files.contains(file)) continue;
          extra.insert(file);
          if (is_draft(file)) continue;
          left.insert(file);
          if (!documented.contains(file)) unknown.insert(file);
        }
        EXPECT_EQ(unknown, std::set<std::string>{}) << "files that docs/outputs.md does not name";
        if (signal_number != SIGKILL) continue;
        // The next run of the same input removes what the stopped one left.
        EXPECT_EQ(run_quelta(stopped.folder.path(), {"-b", run.main_input}).exit_status, 0);
        for (const std::string& file : extra) EXPECT_FALSE(fs::exists(stopped.folder.path() / file)) << file;
      }
    }
  }
  // The sweep met the working files of the gallery's analyses.
  for (const char* file : {"axisymmetrical_response.dat", "element_capacity_curves.dat", "temp_modes.dat",
                           "fatigue_damage_contributions.dat", "axisymmetrical_displacements.dat",
                           "Quelta_Manager_status.txt"})
    EXPECT_TRUE(left.contains(file)) << file;
}

}  // namespace
