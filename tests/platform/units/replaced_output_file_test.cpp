// An output file opened for writing is emptied at its open. A plain file of its own and a
// file with a second name are removed and created anew with their permission bits (the second
// name keeps the old content); a link, a file another unit holds and a file without the
// owner's write permission are emptied (or refused) in place.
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

TEST(ReplacedOutputFile, ALinkStaysALinkAndItsFileTakesTheOutput) {
  recio::reset_units();
  ScratchFolder folder("replaced_output_link");
  const std::string target = folder.file("target.txt"), out = folder.file("out.txt");
  write_file(target, "old\n");
  fs::create_symlink(target, out);
  ASSERT_EQ(recio::open_unit(20, out, {.status = FileStatus::Replace}), recio::kOk);
  ASSERT_EQ(recio::write(20, "(A)", "new"), recio::kOk);
  ASSERT_EQ(recio::close_unit(20), recio::kOk);
  EXPECT_TRUE(inode_of(out).link);
  EXPECT_EQ(file_text(target), "new\n");
  recio::reset_units();
}

// A link to a file with a second name: the link stays, the name it leads to gets a new file,
// and the second name keeps the old content. Where that name cannot be removed (a folder
// the process may not write), the open fails and nothing changes.
TEST(ReplacedOutputFile, ALinkToAFileWithASecondNameLeadsToANewFile) {
  recio::reset_units();
  ScratchFolder folder("replaced_output_link_second");
  fs::create_directory(folder.file("data"));
  const std::string target = folder.file("data/target.txt"), out = folder.file("out.txt");
  write_file(target, "old\n");
  fs::create_hard_link(target, folder.file("data/second.txt"));
  fs::create_symlink(target, out);
  ASSERT_EQ(recio::open_unit(20, out, {.status = FileStatus::Replace}), recio::kOk);
  ASSERT_EQ(recio::write(20, "(A)", "new"), recio::kOk);
  ASSERT_EQ(recio::close_unit(20), recio::kOk);
  EXPECT_TRUE(inode_of(out).link);
  EXPECT_EQ(file_text(target), "new\n");
  EXPECT_EQ(file_text(folder.file("data/second.txt")), "old\n");

  if (::geteuid() != 0) {
    fs::create_hard_link(target, folder.file("data/third.txt"));
    ::chmod(folder.file("data").c_str(), 0555);
    EXPECT_EQ(recio::open_unit(20, out, {.status = FileStatus::Replace}), recio::kAccessNotAllowed);
    ::chmod(folder.file("data").c_str(), 0755);
    EXPECT_EQ(file_text(target), "new\n");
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
