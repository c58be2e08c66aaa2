#include "main/run_files/run_file_check.hpp"

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/sys/file_identity.hpp"
#include "platform/held_outputs.hpp"
#include "platform/os_path.hpp"
#include "platform/units.hpp"

namespace {

// A name longer than the system allows (FOLDER in front of a long name, an ending after it)
// is refused before the run writes anything, rather than failing at its open later.
bool too_long(const RunFile& file, int listing_unit) {
  const std::string problem = recio::os_path_length_problem(file.path);
  if (problem.empty()) return false;
  recio::write(listing_unit,
               "(/,5X,'** ERROR : ',A,' ',A,' has a name longer than the system allows **',"
               "/,5X,A,/,5X,'The run stops before it writes any result')",
               file.kind, file.name, problem);
  return true;
}

// The kind of a file as a part of a sentence ("the log").
std::string in_sentence(const std::string& kind) {
  std::string text = kind;
  if (!text.empty() && text.front() >= 'A' && text.front() <= 'Z') text.front() = static_cast<char>(text.front() - 'A' + 'a');
  return text;
}

// An output whose name is an existing folder (not a link to one, which its open replaces); the
// earlier files that a step removes are left to it.
bool is_folder(const RunFile& output, int listing_unit, std::string& notice) {
  struct stat st {};
  if (output.fate == OutputFate::Cleared || ::lstat(output.path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    return false;
  recio::write(listing_unit,
               "(/,5X,'** ERROR : ',A,' ',A,' is a folder **',"
               "/,5X,'Remove or rename the folder; the run stops before it writes any result')",
               output.kind, output.name);
  notice = in_sentence(output.kind) + " " + output.name + " is a folder";
  return true;
}

using Identity = std::pair<dev_t, ino_t>;

// The file a name leads to through any link, when it exists (and, with plain_only, is a plain
// file).
std::optional<Identity> identity(const std::string& path, bool plain_only) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || (plain_only && !S_ISREG(st.st_mode))) return std::nullopt;
  return Identity{st.st_dev, st.st_ino};
}

// The outputs of a run by the file each one writes: by its name; by its place, the folder it
// lies in (found through any link) and its last name; and, for an existing plain file, by the
// file its name leads to now (through a symbolic or a hard link).
class OutputPlaces {
 public:
  // The first output added of another kind that is one file with output; adds output.
  const RunFile* add(const RunFile& output) {
    const std::string name = sys::normal_path(output.path);
    std::optional<std::pair<Identity, std::string>> place;
    // A plain file name lies in the working folder; most outputs of a run share a folder,
    // whose identity is asked for once.
    const bool plain = output.path.find('/') == std::string::npos;
    const std::filesystem::path path = plain ? std::filesystem::path() : std::filesystem::path(output.path);
    const std::string folder = plain ? std::string() : path.parent_path().string();
    auto known = folders_.find(folder);
    if (known == folders_.end())
      known = folders_.emplace(folder, identity(folder.empty() ? "." : folder, false)).first;
    if (known->second) place = std::pair{*known->second, plain ? output.path : path.filename().string()};
    const std::optional<Identity> file = identity(output.path, true);

    const RunFile* other = nullptr;
    const auto seen = [&](const auto& index, const auto& key) {
      const auto it = index.find(key);
      if (it != index.end() && it->second->kind != output.kind && other == nullptr) other = it->second;
    };
    seen(by_name_, name);
    if (place) seen(by_place_, *place);
    // A draft that is a second name of its own file is what a run leaves whose record was
    // whole: the release removes the draft name before it writes there.
    if (file) {
      const auto it = by_file_.find(*file);
      const bool own_draft = it != by_file_.end() && (recio::draft_name(it->second->path) == output.path ||
                                                      recio::draft_name(output.path) == it->second->path);
      if (!own_draft) seen(by_file_, *file);
    }
    by_name_.emplace(name, &output);
    if (place) by_place_.emplace(*place, &output);
    if (file) by_file_.emplace(*file, &output);
    return other;
  }

 private:
  std::map<std::string, const RunFile*> by_name_;
  std::map<std::pair<Identity, std::string>, const RunFile*> by_place_;
  std::map<Identity, const RunFile*> by_file_;
  std::map<std::string, std::optional<Identity>> folders_;  // the folders' identities
};

void one_file(const RunFile& first, const RunFile& second, int listing_unit, std::string& notice) {
  recio::write(listing_unit,
               "(/,5X,'** ERROR : ',A,' ',A,' and ',A,' ',A,' are one file **',"
               "/,5X,'Give one of them another name; the run stops before it writes any result')",
               first.kind, first.name, in_sentence(second.kind), second.name);
  // The name to change is one that the input gave.
  for (const RunFile* file : {&first, &second})
    if (!file->named_in.empty())
      recio::write(listing_unit, "(5X,A,' ',A,' is named in ',A)", file->kind, file->name, file->named_in);
  notice = in_sentence(first.kind) + " " + first.name + " and " + in_sentence(second.kind) + " " +
           second.name + " are one file";
}

}  // namespace

int CHECK_RUN_FILES(const RunFileList& files, const RunFileList& reserved, int listing_unit,
                    std::string& notice) {
  notice.clear();
  for (const std::vector<RunFile>* list : {&files.inputs(), &files.outputs(), &reserved.outputs()})
    for (const RunFile& file : *list)
      if (too_long(file, listing_unit)) return -1;
  for (const RunFile& output : files.outputs())
    if (is_folder(output, listing_unit, notice)) return -1;

  std::vector<const RunFile*> outputs;
  for (const RunFileList* list : {&files, &reserved})
    for (const RunFile& output : list->outputs()) outputs.push_back(&output);
  sys::FileIndex index;
  for (size_t k = 0; k < outputs.size(); ++k) index.add(outputs[k]->path, k);
  for (const RunFile& input : files.inputs()) {
    const auto k = index.find(input.path);
    if (!k) continue;
    const RunFile& output = *outputs[*k];
    if (input.carried != Carried::Nothing && input.carried == output.carried) continue;
    // An output to clear is an earlier run's file that this run removes before its analyses.
    recio::write(listing_unit,
                 "(/,5X,'** ERROR : ',A,' ',A,' is the file ',A,' that this run ',A,' **',"
                 "/,5X,'Give the input file another name; the run stops before it writes any result')",
                 input.kind, input.name, output.name,
                 output.fate == OutputFate::Cleared ? "removes as an earlier result" : "writes");
    return -1;
  }

  // An output to clear is removed before the analyses and never written: it is one file with
  // no other output.
  OutputPlaces places;
  for (const RunFile& output : files.outputs()) {
    if (output.fate == OutputFate::Cleared) continue;
    if (const RunFile* other = places.add(output)) {
      one_file(*other, output, listing_unit, notice);
      return -1;
    }
  }
  return 0;
}
