#pragma once
// The gallery of examples/ as tests see it: each run that examples/gallery.txt lists (an
// entry folder and its main input file) is made in a folder of its own from the files of its
// entry and, where the entry holds "global_response_series.txt", the global response series
// that the generator of tools/ writes from it (make examples does the same).
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "file_text.hpp"
#include "fuzz_campaign.hpp"
#include "quelta_program.hpp"
#include "scratch_folder.hpp"

struct GalleryRun {
  std::filesystem::path entry;  // examples/<entry>
  std::string main_input;       // "<name>.inp"
};

inline std::filesystem::path gallery_folder() {
  return std::filesystem::path(QUELTA_SOURCE_DIR) / "examples";
}

// Every run of the gallery, in the order of its list.
inline std::vector<GalleryRun> gallery_runs() {
  std::vector<GalleryRun> runs;
  for (const std::string& line : file_lines(gallery_folder() / "gallery.txt")) {
    std::istringstream words(line);
    std::string entry, main_input;
    if (line.starts_with("**") || !(words >> entry >> main_input)) continue;
    runs.push_back({gallery_folder() / entry, main_input});
  }
  return runs;
}

// Writes the global response series that the entry's "global_response_series.txt" describes
// into the folder (nothing where the entry has none); the generator's failure throws.
inline void write_gallery_series(const std::filesystem::path& entry, const std::filesystem::path& folder) {
  const std::filesystem::path spec = entry / "global_response_series.txt";
  if (!std::filesystem::exists(spec)) return;
  const std::string command = shell_quoted(QUELTA_BINARY_DIR "/global_response_series") + " " +
                              shell_quoted(spec.string()) + " " + shell_quoted(folder.string());
  if (std::system(command.c_str()) != 0) throw std::runtime_error("the series generator failed: " + command);
}

// The files of a gallery entry (main inputs included), with the generated series; the
// generator's failure throws. Made once per entry in a process.
inline fuzz::Input gallery_entry_files(const std::filesystem::path& entry) {
  static std::map<std::filesystem::path, fuzz::Input> made;
  if (const auto it = made.find(entry); it != made.end()) return it->second;
  fuzz::Input files;
  for (const auto& f : std::filesystem::directory_iterator(entry))
    if (f.is_regular_file()) files.push_back({f.path().filename().string(), file_text(f.path())});
  ScratchFolder series("series");
  write_gallery_series(entry, series.path());
  for (const auto& f : std::filesystem::directory_iterator(series.path()))
    files.push_back({f.path().filename().string(), file_text(f.path())});
  return made[entry] = files;
}

// The files of a run with the one named first (the file a fuzz target mutates).
inline fuzz::Input gallery_input(const std::filesystem::path& entry, const std::string& first) {
  fuzz::Input files = gallery_entry_files(entry);
  const auto it = std::find_if(files.begin(), files.end(), [&](const fuzz::File& f) { return f.name == first; });
  if (it == files.end()) throw std::runtime_error("no file " + first + " in " + entry.string());
  std::rotate(files.begin(), it, it + 1);
  return files;
}
