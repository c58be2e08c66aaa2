// An output file opened for writing is emptied at its open. A plain file of its own and a
// file with a second name are removed and created anew with their permission bits (the second
// name keeps the old content); a symbolic link is replaced by a file of its own; a file another
// unit holds and a file without the owner's write permission are emptied (or refused) in place.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/io_status.hpp"
#include "platform/units.hpp"

#include "../../support/file_text.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;
using recio::FileAction;
using recio::FileStatus;
using recio::OpenOptions;

struct Inode {
  ino_t number = 0;
  mode_t permissions = 0;
  bool link = false;
};

Inode inode_of(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return {};
  return {st.st_ino, static_cast<mode_t>(st.st_mode & 0777), S_ISLNK(st.st_mode)};
}

void write_file(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

struct ReplaceCase {
  const char* title;
  OpenOptions open;
  // Prepares the folder around "out.txt" (which holds "old" with mode 0640 on entry).
  std::function<void(const ScratchFolder&)> prepare;
  bool new_file;  // "out.txt" is a new file after the open
};

TEST(ReplacedOutputFile, APlainFileOrOneWithOtherNamesIsCreatedAnewAndEveryOtherFileIsEmptiedInPlace) {
  const std::vector<ReplaceCase> cases = {
      {"REPLACE on a plain file", {.status = FileStatus::Replace}, [](const ScratchFolder&) {}, true},
      {"UNKNOWN for writing on a plain file", {.status = FileStatus::Unknown, .action = FileAction::Write},
       [](const ScratchFolder&) {}, true},
      {"a file with a second name",
       {.status = FileStatus::Replace},
       [](const ScratchFolder& f) { fs::create_hard_link(f.file("out.txt"), f.file("second.txt")); },
       true},
      {"a file the owner may not write",
       {.status = FileStatus::Replace},
       [](const ScratchFolder& f) { ::chmod(f.file("out.txt").c_str(), 0440); }, false},
  };
  for (const ReplaceCase& c : cases) {
    SCOPED_TRACE(c.title);
    recio::reset_units();
    ScratchFolder folder("replaced_output_file");
    const std::string out = folder.file("out.txt");
    write_file(out, "old\n");
    ::chmod(out.c_str(), 0640);
    c.prepare(folder);
    const Inode before = inode_of(out);
    // Held open here, the old file keeps its content and its number when its name is given
    // to a new file.
    std::ifstream held(out, std::ios::binary);
    const int status = recio::open_unit(20, out, c.open);
    if (status != recio::kOk) {
      // Only a process that may write any file opens the protected one.
      EXPECT_NE(::geteuid(), 0u);
      EXPECT_EQ(status, recio::kAccessNotAllowed);
      EXPECT_EQ(file_text(out), "old\n");
      continue;
    }
    ASSERT_EQ(recio::write(20, "(A)", "new"), recio::kOk);
    ASSERT_EQ(recio::close_unit(20), recio::kOk);
    const Inode after = inode_of(out);
    EXPECT_EQ(file_text(out), "new\n");
    EXPECT_EQ(after.number != before.number, c.new_file);
    EXPECT_EQ(after.permissions, before.permissions);
    std::string held_text;
    std::getline(held, held_text);
    EXPECT_EQ(held_text, c.new_file ? "old" : "new");
    if (fs::exists(folder.file("second.txt"))) {
      EXPECT_EQ(file_text(folder.file("second.txt")), "old\n");
    }
  }
  recio::reset_units();
}

// A symbolic link in place of the output is never written through: whatever it leads to (a
// file in another folder, one with a second name, a missing file, a device, a named pipe)
// stays as it was, and the output's name becomes a file of its own. Where the link cannot be
// removed (a folder the process may not write), the open fails and nothing changes.
TEST(ReplacedOutputFile, ALinkIsReplacedByAFileOfItsOwnAndWhatItLedToStays) {
  struct LinkCase {
    const char* title;
    OpenOptions open;
    std::string target;  // "" : data/target.txt, holding "old"
    bool second_name = false;
  };
  const std::vector<LinkCase> cases = {
      {"REPLACE on a link to a file in another folder", {.status = FileStatus::Replace}, ""},
      {"UNKNOWN for writing on a link to a file in another folder",
       {.status = FileStatus::Unknown, .action = FileAction::Write}, ""},
      {"a link to a file with a second name", {.status = FileStatus::Replace}, "", true},
      {"a link to a missing file", {.status = FileStatus::Replace}, "data/missing.txt"},
      {"a link to /dev/null", {.status = FileStatus::Replace}, "/dev/null"},
      {"a link to a named pipe", {.status = FileStatus::Replace}, "data/pipe"},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.title);
    recio::reset_units();
    ScratchFolder folder("replaced_output_link");
    fs::create_directory(folder.file("data"));
    const std::string target = c.target.empty() ? folder.file("data/target.txt")
                         : c.target.front() == '/' ? c.target
                                                   : folder.file(c.target);
    if (c.target.empty()) write_file(target, "old\n");
    if (c.second_name) fs::create_hard_link(target, folder.file("data/second.txt"));
    if (c.target == "data/pipe") {
      ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0);
    }
    const std::string out = folder.file("out.txt");
    fs::create_symlink(target, out);
    const fs::file_status target_before = fs::symlink_status(target);

    ASSERT_EQ(recio::open_unit(20, out, c.open), recio::kOk);
    ASSERT_EQ(recio::write(20, "(A)", "new"), recio::kOk);
    ASSERT_EQ(recio::close_unit(20), recio::kOk);
    EXPECT_FALSE(inode_of(out).link);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(out)));
    EXPECT_EQ(file_text(out), "new\n");
    EXPECT_EQ(fs::symlink_status(target).type(), target_before.type());
    if (c.target.empty()) {
      EXPECT_EQ(file_text(target), "old\n");
    }
    if (c.second_name) {
      EXPECT_EQ(file_text(folder.file("data/second.txt")), "old\n");
    }
  }

  if (::geteuid() != 0) {
    recio::reset_units();
    ScratchFolder folder("replaced_output_link_kept");
    const std::string target = folder.file("target.txt");
    write_file(target, "old\n");
    fs::create_directory(folder.file("data"));
    const std::string out = folder.file("data/out.txt");
    fs::create_symlink(target, out);
    ::chmod(folder.file("data").c_str(), 0555);
    EXPECT_EQ(recio::open_unit(20, out, {.status = FileStatus::Replace}), recio::kAccessNotAllowed);
    ::chmod(folder.file("data").c_str(), 0755);
    EXPECT_TRUE(inode_of(out).link);
    EXPECT_EQ(file_text(target), "old\n");
  }
  recio::reset_units();
}

TEST(ReplacedOutputFile, AFileAnotherUnitHoldsStaysTheFileBothUnitsWrite) {
  // The other unit holds it under the same name, or under another name of the same file.
  for (const char* held_as : {"out.txt", "sub/../out.txt"}) {
    SCOPED_TRACE(held_as);
    recio::reset_units();
    ScratchFolder folder("replaced_output_shared");
    fs::create_directory(folder.file("sub"));
    const std::string out = folder.file("out.txt");
    write_file(out, "old\n");
    const Inode before = inode_of(out);
    ASSERT_EQ(recio::open_unit(21, folder.file(held_as), {.status = FileStatus::Old, .action = FileAction::Read}),
              recio::kOk);
    ASSERT_EQ(recio::open_unit(20, out, {.status = FileStatus::Replace}), recio::kOk);
    EXPECT_EQ(inode_of(out).number, before.number);
    ASSERT_EQ(recio::write(20, "(A)", "new"), recio::kOk);
    ASSERT_EQ(recio::close_unit(20), recio::kOk);
    std::string line;
    EXPECT_EQ(recio::read_record(21, line), recio::kOk);
    EXPECT_EQ(line, "new");
  }
  recio::reset_units();
}

}  // namespace
