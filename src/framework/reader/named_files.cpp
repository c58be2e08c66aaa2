#include "framework/reader/named_files.hpp"

#include <vector>

#include "platform/fixed_text.hpp"

namespace reader {

namespace {

struct NamedFile {
  std::string name;
  std::string ending;
  std::string in_file;
  int line = 0;
};

// A few names a run: the data files of the main input, the capacity curves and key files of
// the data, looked through only for an open error.
std::vector<NamedFile>& named_files() {
  static std::vector<NamedFile> files;
  return files;
}

// Whether `opened` is the name, or the name behind a folder's separator.
bool opens_as(std::string_view opened, std::string_view name) {
  if (name.empty() || !opened.ends_with(name)) return false;
  if (opened.size() == name.size()) return true;
  const char before = opened[opened.size() - name.size() - 1];
  return before == '\\' || before == '/';
}

}  // namespace

void NOTE_NAMED_FILE(std::string_view name, std::string_view ending, std::string_view in_file, int line) {
  const std::string_view given = recio::trim_right(name);
  std::vector<NamedFile>& files = named_files();
  for (const NamedFile& f : files)
    if (f.name == given && f.ending == ending) return;
  files.push_back({std::string(given), std::string(ending), std::string(recio::trim_right(in_file)), line});
}

std::string NAMED_IN_TEXT(std::string_view opened) {
  const std::string_view file = recio::trim_right(opened);
  for (const NamedFile& f : named_files()) {
    if (opens_as(file, f.name) || (!f.ending.empty() && opens_as(file, f.name + f.ending)))
      return "Named in......: line " + std::to_string(f.line) + " of " + f.in_file;
  }
  return {};
}

void RESET_NAMED_FILES() { std::vector<NamedFile>().swap(named_files()); }

}  // namespace reader
