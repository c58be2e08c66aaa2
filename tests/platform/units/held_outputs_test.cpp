// Outputs held back until the release: a held file touches nothing on disk until then, its
// unit goes on writing into the file after it, and what the release must leave alone stays
// as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/held_outputs.hpp"
#include "platform/io_status.hpp"
#include "platform/output_failure.hpp"
#include "platform/units.hpp"

#include "../../support/failing_file.hpp"
#include "../../support/file_text.hpp"
#include "../../support/folder_snapshot.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;
using recio::FileStatus;

class HeldOutputs : public ::testing::Test {
 protected:
  void SetUp() override { recio::reset_units(); }
  void TearDown() override { recio::reset_units(); }
  std::string file(const char* name) const { return folder_.file(name); }
  ScratchFolder folder_{"held_outputs"};
};

TEST_F(HeldOutputs, AHeldFileIsWrittenAtTheReleaseAndItsUnitGoesOnThere) {
  write_file(file("log.txt"), "earlier\n");
  write_file(file("input.txt"), "read at once\n");
  recio::hold_outputs(nullptr);
  ASSERT_EQ(recio::open_unit(20, file("log.txt")), recio::kOk);
  ASSERT_EQ(recio::write(20, "(A)", "held line"), recio::kOk);
  ASSERT_EQ(recio::flush_unit(20), recio::kOk);
  // A file opened for reading is not held.
  ASSERT_EQ(recio::open_unit(21, file("input.txt"), {.status = FileStatus::Old}), recio::kOk);
  std::string line;
  ASSERT_EQ(recio::read_record(21, line), recio::kOk);
  EXPECT_EQ(line, "read at once");
  EXPECT_EQ(file_text(file("log.txt")), "earlier\n");
  EXPECT_TRUE(recio::file_is_open(file("log.txt")));

  EXPECT_FALSE(recio::release_held_outputs().has_value());
  EXPECT_FALSE(recio::holding_outputs());
  EXPECT_EQ(file_text(file("log.txt")), "held line\n");
  ASSERT_EQ(recio::write(20, "(A)", "after the release"), recio::kOk);
  ASSERT_EQ(recio::close_unit(20), recio::kOk);
  EXPECT_EQ(file_text(file("log.txt")), "held line\nafter the release\n");
}

// Removals, renames and closed units wait in the order they were asked: a backup of an
// earlier file before the new one, a unit closed with deletion removing the file, one closed
// without it written whole.
TEST_F(HeldOutputs, RemovalsRenamesAndClosedUnitsWaitInTheirOrder) {
  write_file(file("message.log"), "earlier messages\n");
  write_file(file("status.txt"), "earlier status\n");
  write_file(file("result.txt"), "earlier result\n");
  recio::hold_outputs(nullptr);
  recio::defer_rename(file("message.log"), file("message.log.bak"));
  recio::defer_rename(file("missing.log"), file("missing.log.bak"));
  ASSERT_EQ(recio::open_unit(20, file("message.log"), {.status = FileStatus::New}), recio::kOk);
  ASSERT_EQ(recio::write(20, "(A)", "front page"), recio::kOk);
  ASSERT_EQ(recio::open_unit(21, file("status.txt"), {.status = FileStatus::Replace}), recio::kOk);
  ASSERT_EQ(recio::write(21, "(A)", "NORMAL"), recio::kOk);
  ASSERT_EQ(recio::close_unit(21, /*delete_file=*/true), recio::kOk);
  recio::remove_output_file(file("result.txt"));
  ASSERT_EQ(recio::open_unit(22, file("result.txt"), {.status = FileStatus::Replace}), recio::kOk);
  ASSERT_EQ(recio::write(22, "(A)", "this run's result"), recio::kOk);
  ASSERT_EQ(recio::close_unit(22), recio::kOk);
  EXPECT_EQ(file_text(file("result.txt")), "earlier result\n");

  EXPECT_FALSE(recio::release_held_outputs().has_value());
  EXPECT_EQ(file_text(file("message.log.bak")), "earlier messages\n");
  EXPECT_FALSE(fs::exists(file("missing.log.bak")));
  EXPECT_FALSE(fs::exists(file("status.txt")));
  EXPECT_EQ(file_text(file("result.txt")), "this run's result\n");
  ASSERT_EQ(recio::close_unit(20), recio::kOk);
  EXPECT_EQ(file_text(file("message.log")), "front page\n");
}

// What the release must leave alone stays as it was, a rename that touches it included, and
// the held unit of it is disconnected; everything else is released.
TEST_F(HeldOutputs, AFileTheReleaseMustLeaveAloneStaysAsItWas) {
  write_file(file("model.csd"), "the model\n");
  write_file(file("plot.plo"), "earlier plot\n");
  const std::string model = fs::path(file("model.csd")).lexically_normal().string();
  recio::hold_outputs([&](const std::string& path) { return path == model; });
  ASSERT_EQ(recio::open_unit(20, file("model.csd")), recio::kOk);
  ASSERT_EQ(recio::write(20, "(A)", "a log"), recio::kOk);
  recio::defer_rename(file("model.csd"), file("model.csd.bak"));
  ASSERT_EQ(recio::open_unit(21, file("plot.plo")), recio::kOk);
  ASSERT_EQ(recio::write(21, "(A)", "this run's plot"), recio::kOk);

  EXPECT_FALSE(recio::release_held_outputs().has_value());
  EXPECT_EQ(file_text(file("model.csd")), "the model\n");
  EXPECT_FALSE(fs::exists(file("model.csd.bak")));
  EXPECT_FALSE(recio::unit_is_open(20));
  EXPECT_EQ(recio::write(20, "(A)", "lost"), recio::kNoSuchUnit);
  ASSERT_EQ(recio::close_unit(21), recio::kOk);
  EXPECT_EQ(file_text(file("plot.plo")), "this run's plot\n");
}

// A held open that could not be made now fails at once, as it would without holding; a
// rename that fails at the release ends it there, and nothing after it is touched.
TEST_F(HeldOutputs, FailuresShowAtTheOpenOrEndTheRelease) {
  fs::create_directory(file("folder"));
  recio::hold_outputs(nullptr);
  EXPECT_NE(recio::open_unit(20, file("folder")), recio::kOk);
  EXPECT_EQ(recio::open_failure_reason(20), "Is a directory");

  write_file(file("message.log"), "earlier messages\n");
  fs::create_directories(file("message.log.bak/full"));
  write_file(file("plot.plo"), "earlier plot\n");
  recio::defer_rename(file("message.log"), file("message.log.bak"));
  ASSERT_EQ(recio::open_unit(21, file("message.log"), {.status = FileStatus::New}), recio::kOk);
  ASSERT_EQ(recio::open_unit(22, file("plot.plo")), recio::kOk);
  ASSERT_EQ(recio::write(22, "(A)", "this run's plot"), recio::kOk);
  const auto failure = recio::release_held_outputs();
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->step, recio::ReleaseFailure::Step::Rename);
  EXPECT_EQ(failure->name, file("message.log"));
  EXPECT_EQ(failure->new_name, file("message.log.bak"));
  EXPECT_EQ(file_text(file("message.log")), "earlier messages\n");
  EXPECT_EQ(file_text(file("plot.plo")), "earlier plot\n");
  EXPECT_FALSE(recio::unit_is_open(21));
  EXPECT_FALSE(recio::unit_is_open(22));
}

// A held file released onto a name with a second name (a folder copied with hard links): the
// name gets a file of its own, and the second name keeps the earlier content.
TEST_F(HeldOutputs, AReleasedFileWithASecondNameGetsAFileOfItsOwn) {
  write_file(file("log.txt"), "earlier\n");
  fs::create_hard_link(file("log.txt"), file("other_folders_log.txt"));
  recio::hold_outputs(nullptr);
  ASSERT_EQ(recio::open_unit(20, file("log.txt")), recio::kOk);
  ASSERT_EQ(recio::write(20, "(A)", "this run"), recio::kOk);
  EXPECT_FALSE(recio::release_held_outputs().has_value());
  ASSERT_EQ(recio::close_unit(20), recio::kOk);
  EXPECT_EQ(file_text(file("log.txt")), "this run\n");
  EXPECT_EQ(file_text(file("other_folders_log.txt")), "earlier\n");
}

// The record's files replace the earlier ones as one: every earlier file under the record's
// names goes, one that this run does not write included, and the drafts take their names; the
// units go on writing there, and no backup or draft stays (the last draft, kept as a second
// name of its file while the backups stood, neither). A draft that a killed run left is
// removed, that of a file left as it was too, and the release names them; a new file keeps the
// earlier one's permission bits.
TEST_F(HeldOutputs, TheRecordReplacesTheEarlierOneAsOne) {
  write_file(file("plot.plo"), "earlier plot\n");
  write_file(file(".plot.plo.new"), "a killed run's draft\n");
  write_file(file("log.txt"), "earlier log\n");
  ASSERT_EQ(::chmod(file("log.txt").c_str(), 0640), 0);
  write_file(file("status.txt"), "earlier status\n");
  write_file(file("interface.txt"), "earlier interface\n");
  write_file(file(".log.txt.new"), "a killed run's draft\n");
  write_file(file(".status.txt.new"), "a killed run's draft\n");
  recio::hold_outputs(nullptr, {file("interface.txt"), file("status.txt"), file("log.txt")});
  ASSERT_EQ(recio::open_unit(20, file("log.txt")), recio::kOk);
  ASSERT_EQ(recio::write(20, "(A)", "this run's log"), recio::kOk);
  ASSERT_EQ(recio::open_unit(21, file("status.txt"), {.status = FileStatus::Replace}), recio::kOk);
  ASSERT_EQ(recio::write(21, "(A)", "NORMAL"), recio::kOk);
  ASSERT_EQ(recio::open_unit(22, file("plot.plo")), recio::kOk);

  recio::StoppedReplacement found;
  EXPECT_FALSE(recio::release_held_outputs({file("plot.plo")}, &found).has_value());
  EXPECT_EQ(std::set<std::string>(found.drafts.begin(), found.drafts.end()),
            (std::set<std::string>{file(".log.txt.new"), file(".status.txt.new"), file(".plot.plo.new")}));
  EXPECT_EQ(found.drafts.size(), 3u);
  EXPECT_TRUE(found.backups.empty());
  EXPECT_EQ(file_text(file("plot.plo")), "earlier plot\n");
  EXPECT_FALSE(recio::unit_is_open(22));
  EXPECT_EQ(file_text(file("log.txt")), "this run's log\n");
  EXPECT_EQ(file_text(file("status.txt")), "NORMAL\n");
  EXPECT_FALSE(fs::exists(file("interface.txt")));
  struct stat st {};
  ASSERT_EQ(::stat(file("log.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  for (const char* hidden : {".log.txt.new", ".status.txt.new", ".interface.txt.new", ".plot.plo.new",
                             ".log.txt.old", ".status.txt.old", ".interface.txt.old"})
    EXPECT_FALSE(fs::exists(fs::symlink_status(file(hidden)))) << hidden;
  EXPECT_EQ(fs::hard_link_count(file("status.txt")), 1u);
  ASSERT_EQ(recio::write(21, "(A)", "after the release"), recio::kOk);
  ASSERT_EQ(recio::close_unit(21), recio::kOk);
  ASSERT_EQ(recio::close_unit(20), recio::kOk);
  EXPECT_EQ(file_text(file("status.txt")), "NORMAL\nafter the release\n");
}

// A record name that is a symbolic link or a file with a second name gets a file of its own
// (the link's target and the second name keep the earlier content); a named pipe there is
// written in place, as an open would.
TEST_F(HeldOutputs, ARecordNameWithLinksGetsAFileOfItsOwn) {
  write_file(file("outside.txt"), "another folder's log\n");
  fs::create_symlink(file("outside.txt"), file("log.txt"));
  write_file(file("status.txt"), "earlier status\n");
  fs::create_hard_link(file("status.txt"), file("copied_status.txt"));
  ASSERT_EQ(::mkfifo(file("interface.txt").c_str(), 0600), 0);
  recio::hold_outputs(nullptr, {file("interface.txt"), file("status.txt"), file("log.txt")});
  for (const int unit : {20, 21, 22}) {
    const char* name = unit == 20 ? "log.txt" : unit == 21 ? "status.txt" : "interface.txt";
    ASSERT_EQ(recio::open_unit(unit, file(name)), recio::kOk);
    ASSERT_EQ(recio::write(unit, "(A)", "this run"), recio::kOk);
  }
  EXPECT_FALSE(recio::release_held_outputs().has_value());
  for (const int unit : {20, 21, 22}) ASSERT_EQ(recio::close_unit(unit), recio::kOk);
  EXPECT_FALSE(fs::is_symlink(file("log.txt")));
  EXPECT_EQ(file_text(file("log.txt")), "this run\n");
  EXPECT_EQ(file_text(file("outside.txt")), "another folder's log\n");
  EXPECT_EQ(file_text(file("status.txt")), "this run\n");
  EXPECT_EQ(file_text(file("copied_status.txt")), "earlier status\n");
  EXPECT_TRUE(fs::is_fifo(file("interface.txt")));
}

// A release that cannot write its files whole (no room for a draft's text, a draft whose
// close reports the loss) fails before it changes anything:
// the folder is as it was, no draft stays, and every held unit is disconnected.
TEST_F(HeldOutputs, AReleaseWithoutRoomLeavesTheFolderAsItWas) {
  struct Case {
    const char* what;
    const char* failing_draft;  // its writes fail (ENOSPC), or its close (EIO) with fail_close
    bool fail_close;
    std::string failed_name;
    int error_number;
  };
  const std::vector<Case> cases = {
      {"no room for the log's text", ".log.txt.new", false, "log.txt", ENOSPC},
      {"no room for the plot's text", ".plot.plo.new", false, "plot.plo", ENOSPC},
      {"the closed status file's draft fails at its close", ".status.txt.new", true, "status.txt", EIO},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder("held_outputs_no_room");
    const auto at = [&](const char* name) { return folder.file(name); };
    write_file(at("log.txt"), "earlier log\n");
    write_file(at("interface.txt"), "earlier interface\n");
    write_file(at("plot.plo"), "earlier plot\n");
    const FolderSnapshot before = folder_snapshot(folder.path());
    {
      const FailingFile failing(c.failing_draft, c.fail_close ? 1 << 20 : 0, c.fail_close);
      recio::hold_outputs(nullptr, {at("interface.txt"), at("status.txt"), at("log.txt")});
      ASSERT_EQ(recio::open_unit(20, at("log.txt")), recio::kOk);
      ASSERT_EQ(recio::write(20, "(A)", "this run's log"), recio::kOk);
      ASSERT_EQ(recio::open_unit(21, at("status.txt")), recio::kOk);
      ASSERT_EQ(recio::write(21, "(A)", "NORMAL"), recio::kOk);
      ASSERT_EQ(recio::close_unit(21), recio::kOk);
      recio::remove_output_file(at("interface.txt"));
      ASSERT_EQ(recio::open_unit(22, at("plot.plo")), recio::kOk);
      ASSERT_EQ(recio::write(22, "(A)", "this run's plot"), recio::kOk);
      const auto failure = recio::release_held_outputs();
      ASSERT_TRUE(failure.has_value());
      EXPECT_EQ(failure->step, recio::ReleaseFailure::Step::Create);
      EXPECT_EQ(failure->name, at(c.failed_name.c_str()));
      EXPECT_EQ(failure->error_number, c.error_number);
    }
    EXPECT_EQ(folder_snapshot(folder.path()), before);
    for (const char* draft : {".log.txt.new", ".status.txt.new", ".plot.plo.new"})
      EXPECT_FALSE(fs::exists(at(draft))) << draft;
    for (const int unit : {20, 22}) EXPECT_FALSE(recio::unit_is_open(unit)) << unit;
    recio::reset_units();
  }
}

// A rename of the record that fails is undone by renames: an earlier file that cannot move to
// its backup name (its rename fails), or a draft that cannot take its name (a folder came
// there after the open, so no earlier file of the record moved from it). The folder is as it
// was, the earlier record whole under its names, without a draft or a backup; every held unit
// is disconnected, and the failure says that the folder holds the earlier record.
TEST_F(HeldOutputs, ARenameOfTheRecordThatFailsIsUndone) {
  struct Case {
    const char* what;
    const char* failing_rename;  // its rename fails (EIO)
    const char* folder_in_the_way;
    const char* failed_name;
    const char* failed_new_name;
  };
  const std::vector<Case> cases = {
      {"the earlier interface file cannot move aside", "interface.txt", "", "interface.txt", ".interface.txt.old"},
      {"the log's draft cannot take its name", "", "log.txt/full", ".log.txt.new", "log.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder("held_outputs_failed_rename");
    const auto at = [&](const char* name) { return folder.file(name); };
    write_file(at("status.txt"), "earlier status\n");
    write_file(at("interface.txt"), "earlier interface\n");
    recio::hold_outputs(nullptr, {at("status.txt"), at("interface.txt"), at("log.txt")});
    const char* names[] = {"status.txt", "interface.txt", "log.txt"};
    for (int k = 0; k < 3; ++k) {
      ASSERT_EQ(recio::open_unit(20 + k, at(names[k])), recio::kOk);
      ASSERT_EQ(recio::write(20 + k, "(A)", "this run"), recio::kOk);
    }
    if (*c.folder_in_the_way != '\0') fs::create_directories(at(c.folder_in_the_way));
    const FolderSnapshot before = folder_snapshot(folder.path());
    ::setenv("FAILING_RENAME", c.failing_rename, 1);
    const auto failure = recio::release_held_outputs();
    ::unsetenv("FAILING_RENAME");
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->step, recio::ReleaseFailure::Step::Rename);
    EXPECT_EQ(failure->name, at(c.failed_name));
    EXPECT_EQ(failure->new_name, at(c.failed_new_name));
    EXPECT_EQ(failure->record, recio::ReleaseFailure::Record::AsItWas);
    EXPECT_TRUE(failure->earlier_record);
    EXPECT_EQ(folder_snapshot(folder.path()), before);
    for (const int unit : {20, 21, 22}) EXPECT_FALSE(recio::unit_is_open(unit)) << unit;
    recio::reset_units();
  }
}

// What a run stopped during its record's replacement left is settled by the next release
// before it writes anything: beside a draft of the record that is a file of its own, the
// stopped run's record was not whole and the earlier one comes back under its names, whatever moment the stop came at (the
// files under the record's names then are the earlier ones not yet moved, or the stopped
// run's, which go back to their draft names before the backups take theirs); beside a draft
// that is a second name of its file, that record was whole and the backups go. The release here
// then fails to write its first draft, so that the folder shows what the settling left.
TEST_F(HeldOutputs, WhatAStoppedReplacementLeftIsSettled) {
  using Files = std::vector<std::pair<std::string, std::string>>;
  const Files earlier = {{"status.txt", "earlier status\n"}, {"interface.txt", "earlier interface\n"},
                         {"log.txt", "earlier log\n"}};
  struct Case {
    const char* what;
    Files left;  // what the stopped run left
    std::vector<std::pair<std::string, std::string>> second_names;  // a draft name given to a file left
    Files settled;
    std::set<std::string> backups;
    bool restored;
  };
  const std::vector<Case> cases = {
      {"stopped as the earlier files moved aside",
       {{".status.txt.old", "earlier status\n"}, {"interface.txt", "earlier interface\n"},
        {"log.txt", "earlier log\n"}, {".status.txt.new", "new status\n"}, {".interface.txt.new", "new interface\n"},
        {".log.txt.new", "new log\n"}},
       {}, earlier, {".status.txt.old"}, true},
      {"stopped once every earlier file had moved aside",
       {{".status.txt.old", "earlier status\n"}, {".interface.txt.old", "earlier interface\n"},
        {".log.txt.old", "earlier log\n"}, {".status.txt.new", "new status\n"}, {".log.txt.new", "new log\n"},
        {".manager.txt.new", "new manager\n"}},
       {}, earlier, {".status.txt.old", ".interface.txt.old", ".log.txt.old"}, true},
      {"stopped as its drafts took their names",
       {{".status.txt.old", "earlier status\n"}, {".interface.txt.old", "earlier interface\n"},
        {".log.txt.old", "earlier log\n"}, {"log.txt", "new log\n"}, {"manager.txt", "new manager\n"},
        {".status.txt.new", "new status\n"}, {".interface.txt.new", "new interface\n"}},
       {}, earlier, {".status.txt.old", ".interface.txt.old", ".log.txt.old"}, true},
      {"stopped once its record was whole",
       {{".interface.txt.old", "earlier interface\n"}, {".log.txt.old", "earlier log\n"},
        {"status.txt", "new status\n"}, {"interface.txt", "new interface\n"}, {"log.txt", "new log\n"},
        {"manager.txt", "new manager\n"}},
       {{"status.txt", ".status.txt.new"}},
       {{"status.txt", "new status\n"}, {"interface.txt", "new interface\n"}, {"log.txt", "new log\n"},
        {"manager.txt", "new manager\n"}},
       {".interface.txt.old", ".log.txt.old"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder("held_outputs_stopped");
    const auto at = [&](const std::string& name) { return folder.file(name); };
    for (const auto& [name, text] : c.left) write_file(at(name), text);
    for (const auto& [name, second] : c.second_names) fs::create_hard_link(at(name), at(second));
    recio::StoppedReplacement found;
    {
      const FailingFile failing(".log.txt.new");
      recio::hold_outputs(nullptr, {at("status.txt"), at("interface.txt"), at("log.txt"), at("manager.txt")});
      ASSERT_EQ(recio::open_unit(20, at("log.txt")), recio::kOk);
      ASSERT_EQ(recio::write(20, "(A)", "this run's log"), recio::kOk);
      const auto failure = recio::release_held_outputs({}, &found);
      ASSERT_TRUE(failure.has_value());
      EXPECT_EQ(failure->step, recio::ReleaseFailure::Step::Create);
    }
    FolderSnapshot settled;
    for (const auto& [name, text] : c.settled) settled[name] = text;
    EXPECT_EQ(folder_snapshot(folder.path()), settled);
    std::set<std::string> backups;
    for (const std::string& name : found.backups) backups.insert(fs::path(name).filename().string());
    EXPECT_EQ(backups, c.backups);
    EXPECT_EQ(found.restored, c.restored);
    recio::reset_units();
  }
}

// What no release leaves under a draft or backup name refuses the release before it changes
// anything: the folder keeps every file (hidden ones included), no draft is written, every held
// unit is disconnected, and the failure names the hidden name, the file it stands for and why.
TEST_F(HeldOutputs, WhatNoReleaseLeavesUnderADraftOrBackupNameIsRefused) {
  using Refusal = recio::ReleaseFailure::Refusal;
  enum class Kind { File, Folder, Link, Pipe };
  struct Hidden {
    const char* name;
    Kind kind;
  };
  struct Case {
    const char* what;
    std::vector<Hidden> hidden;  // beside the earlier record (status, interface, log) and plot
    Refusal refusal;
    const char* refused_name;
    const char* file;
    bool backup;
  };
  const std::vector<Case> cases = {
      {"a folder under the log's draft name", {{".log.txt.new", Kind::Folder}}, Refusal::Folder, ".log.txt.new",
       "log.txt", false},
      {"a folder under the plot's draft name", {{".plot.plo.new", Kind::Folder}}, Refusal::Folder, ".plot.plo.new",
       "plot.plo", false},
      {"a folder under the log's backup name, beside a draft",
       {{".log.txt.old", Kind::Folder}, {".status.txt.new", Kind::File}}, Refusal::Folder, ".log.txt.old", "log.txt",
       true},
      {"a link under the status file's draft name", {{".status.txt.new", Kind::Link}}, Refusal::Link,
       ".status.txt.new", "status.txt", false},
      {"a link under the plot's draft name", {{".plot.plo.new", Kind::Link}}, Refusal::Link, ".plot.plo.new",
       "plot.plo", false},
      {"a named pipe under the log's draft name", {{".log.txt.new", Kind::Pipe}}, Refusal::NoPlainFile,
       ".log.txt.new", "log.txt", false},
      {"a named pipe under the interface file's backup name", {{".interface.txt.old", Kind::Pipe}},
       Refusal::NoPlainFile, ".interface.txt.old", "interface.txt", true},
      {"a file under the log's backup name, beside no draft", {{".log.txt.old", Kind::File}},
       Refusal::NoDraftBeside, ".log.txt.old", "log.txt", true},
      {"a link under the log's backup name, beside no draft", {{".log.txt.old", Kind::Link}},
       Refusal::NoDraftBeside, ".log.txt.old", "log.txt", true},
      {"a backup beside no draft of the record, a draft of the plot beside it",
       {{".interface.txt.old", Kind::File}, {".plot.plo.new", Kind::File}}, Refusal::NoDraftBeside,
       ".interface.txt.old", "interface.txt", true},
      {"the log's draft beside the log and its backup",
       {{".log.txt.old", Kind::File}, {".log.txt.new", Kind::File}}, Refusal::BesideItsFile, ".log.txt.new",
       "log.txt", true},
      {"a draft beside its file, where a file stands under a name with a backup",
       {{".log.txt.old", Kind::File}, {".interface.txt.new", Kind::File}}, Refusal::BesideItsFile,
       ".interface.txt.new", "interface.txt", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder("held_outputs_refused");
    const auto at = [&](const std::string& name) { return folder.file(name.c_str()); };
    write_file(at("status.txt"), "earlier status\n");
    write_file(at("interface.txt"), "earlier interface\n");
    write_file(at("log.txt"), "earlier log\n");
    write_file(at("plot.plo"), "earlier plot\n");
    write_file(at("outside.txt"), "a file of the user's\n");
    for (const Hidden& h : c.hidden) {
      switch (h.kind) {
        case Kind::File: write_file(at(h.name), std::string("the user's ") + h.name + "\n"); break;
        case Kind::Folder: fs::create_directories(at(h.name) + "/inside"); break;
        case Kind::Link: fs::create_symlink(at("outside.txt"), at(h.name)); break;
        case Kind::Pipe: ASSERT_EQ(::mkfifo(at(h.name).c_str(), 0600), 0); break;
      }
    }
    const FolderSnapshot before = folder_snapshot(folder.path());
    recio::hold_outputs(nullptr, {at("status.txt"), at("interface.txt"), at("log.txt")});
    const char* names[] = {"status.txt", "interface.txt", "log.txt", "plot.plo"};
    for (int k = 0; k < 4; ++k) {
      ASSERT_EQ(recio::open_unit(20 + k, at(names[k])), recio::kOk);
      ASSERT_EQ(recio::write(20 + k, "(A)", "this run"), recio::kOk);
    }
    recio::StoppedReplacement found;
    const auto failure = recio::release_held_outputs({}, &found);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->step, recio::ReleaseFailure::Step::Refused);
    EXPECT_EQ(failure->refusal, c.refusal);
    EXPECT_EQ(failure->name, at(c.refused_name));
    EXPECT_EQ(failure->new_name, at(c.file));
    EXPECT_EQ(failure->backup, c.backup);
    EXPECT_EQ(failure->record, recio::ReleaseFailure::Record::AsItWas);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(folder_snapshot(folder.path()), before);
    for (const Hidden& h : c.hidden) EXPECT_TRUE(fs::exists(fs::symlink_status(at(h.name)))) << h.name;
    for (const int unit : {20, 21, 22, 23}) EXPECT_FALSE(recio::unit_is_open(unit)) << unit;
    recio::reset_units();
  }
}

// A backup of the earlier record, or the last draft's second name, that cannot be removed once
// the new record is in place stays and is returned, the release succeeding: the new record is
// whole, and no other hidden name stays.
TEST_F(HeldOutputs, AFileThatCannotBeRemovedOnceTheRecordIsInPlaceIsReturned) {
  struct Case {
    const char* failing_unlink;
    bool second_name;
  };
  for (const Case& c : {Case{".log.txt.old", false}, Case{".status.txt.new", true}}) {
    SCOPED_TRACE(c.failing_unlink);
    ScratchFolder folder("held_outputs_not_removed");
    const auto at = [&](const std::string& name) { return folder.file(name.c_str()); };
    write_file(at("status.txt"), "earlier status\n");
    write_file(at("log.txt"), "earlier log\n");
    recio::hold_outputs(nullptr, {at("status.txt"), at("log.txt")});
    for (const int unit : {20, 21}) {
      ASSERT_EQ(recio::open_unit(unit, at(unit == 20 ? "status.txt" : "log.txt")), recio::kOk);
      ASSERT_EQ(recio::write(unit, "(A)", "this run"), recio::kOk);
    }
    std::vector<recio::RemovalFailure> not_removed;
    ::setenv("FAILING_UNLINK", c.failing_unlink, 1);
    const auto failure = recio::release_held_outputs({}, nullptr, &not_removed);
    ::unsetenv("FAILING_UNLINK");
    EXPECT_FALSE(failure.has_value());
    ASSERT_EQ(not_removed.size(), 1u);
    EXPECT_EQ(not_removed[0].name, at(c.failing_unlink));
    EXPECT_EQ(not_removed[0].file, at(c.second_name ? "status.txt" : "log.txt"));
    EXPECT_EQ(not_removed[0].second_name, c.second_name);
    EXPECT_EQ(not_removed[0].error_number, EIO);
    for (const int unit : {20, 21}) ASSERT_EQ(recio::close_unit(unit), recio::kOk);
    FolderSnapshot expected = {{"status.txt", "this run\n"}, {"log.txt", "this run\n"}};
    expected[c.failing_unlink] = c.second_name ? "this run\n" : "earlier log\n";
    EXPECT_EQ(folder_snapshot(folder.path()), expected);
    recio::reset_units();
  }
}

// A folder where the release changes names that cannot be opened for its sync fails the
// release before any name changes, whatever the reason (the drafts written there show that it
// is not gone): the folder is as it was.
TEST_F(HeldOutputs, AFolderThatCannotBeOpenedForItsSyncFailsTheRelease) {
  for (const int error_number : {EIO, EACCES, ENOENT, ENOTDIR}) {
    SCOPED_TRACE(error_number);
    ScratchFolder folder("held_outputs_folder_open");
    const auto at = [&](const std::string& name) { return folder.file(name.c_str()); };
    write_file(at("log.txt"), "earlier log\n");
    const FolderSnapshot before = folder_snapshot(folder.path());
    recio::hold_outputs(nullptr, {at("log.txt")});
    ASSERT_EQ(recio::open_unit(20, at("log.txt")), recio::kOk);
    ASSERT_EQ(recio::write(20, "(A)", "this run"), recio::kOk);
    const std::string plan = folder.path().filename().string() + "," + std::to_string(error_number);
    ::setenv("FAILING_FOLDER_OPEN", plan.c_str(), 1);
    const auto failure = recio::release_held_outputs();
    ::unsetenv("FAILING_FOLDER_OPEN");
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->step, recio::ReleaseFailure::Step::FolderOpen);
    EXPECT_EQ(failure->error_number, error_number);
    EXPECT_EQ(failure->record, recio::ReleaseFailure::Record::AsItWas);
    EXPECT_EQ(folder_snapshot(folder.path()), before);
    EXPECT_FALSE(recio::unit_is_open(20));
    recio::reset_units();
  }
}

TEST_F(HeldOutputs, DiscardedOutputsTouchNoFile) {
  write_file(file("log.txt"), "earlier\n");
  recio::hold_outputs(nullptr);
  ASSERT_EQ(recio::open_unit(20, file("log.txt")), recio::kOk);
  ASSERT_EQ(recio::write(20, "(A)", "dropped"), recio::kOk);
  recio::remove_output_file(file("log.txt"));
  recio::discard_held_outputs();
  EXPECT_FALSE(recio::holding_outputs());
  EXPECT_EQ(file_text(file("log.txt")), "earlier\n");
  EXPECT_FALSE(recio::first_output_failure().has_value());
}

}  // namespace
