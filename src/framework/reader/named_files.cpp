#include "framework/reader/named_files.hpp"

#include <vector>

#include "platform/fixed_text.hpp"

namespace reader {

namespace {

// A few names a run: the data files of the main input, the capacity curves and key files of
// the data, looked through only for an open error. Their texts stand one after the other in one
// string, so that a name costs no allocation of its own.
struct NamedFile {
  size_t at = 0;  // of the name in the texts, the ending and the naming file's name after it
  size_t name = 0;
  size_t ending = 0;
  size_t in_file = 0;
  int line = 0;
};
struct NamedFiles {
  std::string texts;
  std::vector<NamedFile> files;
};

NamedFiles& named_files() {
  static NamedFiles named;
  return named;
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
  NamedFiles& named = named_files();
  for (const NamedFile& f : named.files) {
    const std::string_view text(named.texts.data() + f.at, f.name + f.ending);
    if (text.substr(0, f.name) == given && text.substr(f.name) == ending) return;
  }
  const std::string_view file = recio::trim_right(in_file);
  named.files.push_back({named.texts.size(), given.size(), ending.size(), file.size(), line});
  named.texts.append(given).append(ending).append(file);
}

std::string NAMED_IN_TEXT(std::string_view opened) {
  const std::string_view file = recio::trim_right(opened);
  const NamedFiles& named = named_files();
  for (const NamedFile& f : named.files) {
    const std::string_view text(named.texts.data() + f.at, f.name + f.ending + f.in_file);
    if (opens_as(file, text.substr(0, f.name)) || (f.ending > 0 && opens_as(file, text.substr(0, f.name + f.ending))))
      return "Named in......: line " + std::to_string(f.line) + " of " + std::string(text.substr(f.name + f.ending));
  }
  return {};
}

void RESET_NAMED_FILES() { named_files() = NamedFiles{}; }

}  // namespace reader
