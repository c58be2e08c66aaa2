/*
 * Checks how file names are put together and how units are opened under each status word, mostly
 * on real files in a temporary working folder. NEW first renames an existing file to a .bak name
 * and then creates the file, so the tests look at the file, its backup and the returned status
 * together. Where the system's answer matters, a fake takes its place for the length of a scope
 * and can refuse a rename or leave existence unknown. A backup that cannot be made ends the
 * process, so those cases run as death tests. The batch setting has to be stored before the first
 * open, because that open fixes the decision.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../support/fake_system_services.hpp"
#include "../../support/file_text.hpp"
#include "../../support/working_folder.hpp"
#include "framework/file_opening.hpp"
#include "framework/framework_run.hpp"
#include "framework/named_settings.hpp"
#include "framework/run_options.hpp"
#include "platform/io_status.hpp"
#include "platform/units.hpp"

namespace fs = std::filesystem;

namespace {

// The tests use relative names, so the working folder has to be in place before the test body
// runs; as a member it is made before SetUp and removed after TearDown. BATCH is stored after the
// reset, since the reset would otherwise undo it.
struct FileOpening : ::testing::Test {
  WorkingFolder folder{"framework"};
  void SetUp() override {
    reset_framework_state();
    std::string on = "ON";
    PUTGET_SETTING("PUT", "BATCH", on);
  }
  void TearDown() override { reset_framework_state(); }
  static int open(const std::string& status, const std::string& name = "out.txt",
                  const std::string& form = "FORMATTED") {
    // The odd start value makes an open that never sets iostat fail the comparisons with 0 and
    // with the error codes.
    int iostat = 12345;
    OPEN_FILE(31, "", name, "", status, form, iostat);
    return iostat;
  }
};

// Trailing blanks of each part are dropped before joining, and the result is cut or blank-filled
// to the length of the output. With 8 characters, a prefix of 7 leaves room for one letter of the
// name: 1234567n.
TEST(FileNameFromParts, PartsAreTrimmedAndCutAtTheEnd) {
  const struct {
    const char* prefix;
    const char* name;
    const char* suffix;
    size_t length;
    const char* full;
  } cases[] = {
      {"dir/  ", "QUELTA   ", ".MLG ", 20, "dir/QUELTA.MLG      "},
      {"", "QUELTA", ".MLG", 8, "QUELTA.M"},
      {"12345678", "name", ".x", 8, "12345678"},
      {"1234567", "name", ".x", 8, "1234567n"},
      {"pre", "   ", ".sfx", 8, "pre.sfx "},
      {"", "", "", 3, "   "},
  };
  for (const auto& c : cases) {
    std::string full(c.length, '?');
    FILE_NAME_FROM_PARTS(c.prefix, c.name, c.suffix, full);
    EXPECT_EQ(full, c.full);
  }
}

// Only four characters after the equals sign count, and blanks among them are skipped: 123456
// gives 1234 and " 4 0" gives 40. A form without an equals sign is valid and has length 0. On a
// conversion failure the word is still returned and the length is 0.
TEST(FormWord, RecordLengthAfterTheEqualsSign) {
  const struct {
    const char* form;
    bool read;
    const char* word;
    int recl;
  } cases[] = {
      {"UNFORMATTED=0400", true, "UNFORMATTED", 400},
      {"UNFORMATTED=40", true, "UNFORMATTED", 40},
      {"UNFORMATTED= 4 0", true, "UNFORMATTED", 40},
      {"UNFORMATTED=123456", true, "UNFORMATTED", 1234},
      {"FORMATTED", true, "FORMATTED", 0},
      {"UNFORMATTED=ab", false, "UNFORMATTED", 0},
  };
  for (const auto& c : cases) {
    std::string word;
    int recl = -1;
    EXPECT_EQ(split_form_word(c.form, word, recl), c.read) << c.form;
    EXPECT_EQ(word, c.word);
    EXPECT_EQ(recl, c.recl) << c.form;
  }
}

TEST_F(FileOpening, NewKeepsTheEarlierFileAsItsBackupReplacingAnOlderOne) {
  FakeSystemServices fake;
  UseFake use(fake);
  write_file("out.txt", "second\n");
  write_file("out.txt.bak", "first\n");
  EXPECT_EQ(open("NEW"), 0);
  recio::write(31, "(A)", "third");
  recio::close_unit(31);
  EXPECT_EQ(file_text("out.txt.bak"), "second\n");
  EXPECT_EQ(file_text("out.txt"), "third\n");
  // The exact list of calls also proves the order: existence is asked once, then one rename
  // follows.
  EXPECT_EQ(fake.events, (std::vector<std::string>{"exists out.txt", "rename out.txt out.txt.bak"}))
      << "the older backup is replaced by the rename itself, not removed first";
}

// Status 1 from BACKUP_RENAME means that there was no file to rename, which is not a failure: the
// PRINT open that follows goes on and creates the file.
TEST_F(FileOpening, NewWithoutAnEarlierFileCreatesIt) {
  int status = 99;
  BACKUP_RENAME("out.txt", "out.txt.bak", status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(open("PRINT"), 0);
  recio::close_unit(31);
  EXPECT_TRUE(fs::exists("out.txt"));
  EXPECT_FALSE(fs::exists("out.txt.bak"));
}

TEST_F(FileOpening, AppendWritesAfterTheOldRecords) {
  write_file("out.txt", "old 1\nold 2\n");
  EXPECT_EQ(open("APPEND"), 0);
  recio::write(31, "(A)", "new");
  recio::close_unit(31);
  EXPECT_EQ(file_lines("out.txt"), (std::vector<std::string>{"old 1", "old 2", "new"}));
}

TEST_F(FileOpening, OldAndReadReadFromTheStartAndUnknownEmptiesTheFile) {
  write_file("out.txt", "line 1\n");
  for (const char* status : {"OLD", "READ"}) {
    ASSERT_EQ(open(status), 0) << status;
    std::string line;
    EXPECT_EQ(recio::read_record(31, line), 0);
    EXPECT_EQ(line, "line 1");
    // The unit is closed in each round so that the next status word starts from a fresh open of
    // the same file.
    recio::close_unit(31);
  }
  // Opened for writing: a run that ends before it writes leaves no earlier content.
  ASSERT_EQ(open("UNKNOWN"), 0);
  std::string line;
  EXPECT_EQ(recio::read_record(31, line), recio::kEnd);
  recio::close_unit(31);
  EXPECT_EQ(file_text("out.txt"), "");
}

TEST_F(FileOpening, MissingFileFailsForOldAndReadAndIsNotCreated) {
  EXPECT_NE(open("READ", "missing.txt"), 0);
  EXPECT_NE(open("OLD", "missing.txt"), 0);
  EXPECT_FALSE(fs::exists("missing.txt"));
}

TEST_F(FileOpening, ScratchIgnoresTheNameParts) {
  EXPECT_EQ(open("SCRATCH", "scratch.txt"), 0);
  recio::write(31, "(A)", "gone");
  recio::close_unit(31);
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(FileOpening, UnknownStatusOrFormWordIsAnErrorAndLeavesTheUnitAlone) {
  write_file("kept.txt", "a\nb\n");
  ASSERT_EQ(open("OLD", "kept.txt"), 0);
  std::string line;
  // Reading one record puts the unit between a and b. Each refused open below must leave it there,
  // so the next read gives b; a rewound unit would give a again, and a closed one would fail.
  recio::read_record(31, line);
  EXPECT_EQ(open("new", "other.txt"), kOpenKeywordError) << "status words are upper case";
  EXPECT_EQ(open("RENEW", "other.txt"), kOpenKeywordError);
  EXPECT_EQ(open("OLD", "other.txt", "BINARY"), kOpenKeywordError);
  EXPECT_EQ(open("OLD", "other.txt", "FORMATTED=xy"), recio::kInputConversion);
  ASSERT_EQ(recio::read_record(31, line), 0);
  EXPECT_EQ(line, "b") << "the file on the unit was not rewound";
  EXPECT_FALSE(fs::exists("other.txt"));
}

TEST_F(FileOpening, ABackupNameThatTheSystemRefusesIsNotMadeAndNewThenFails) {
  // A name part of 252 bytes gets a backup part of 256: no backup.
  const std::string name = std::string(252, 'n');
  int status = 99;
  // Neither name exists, yet the answer is -2 and not 1, so the length of the names is judged
  // before the existence of the file.
  BACKUP_RENAME(name, name + ".bak", status);
  EXPECT_EQ(status, -2);
  BACKUP_RENAME(std::string(256, 'o'), "x", status);
  EXPECT_EQ(status, -2);
  // The existing file then makes the NEW open fail, so that it is kept.
  const std::string prefix = "sub/";
  fs::create_directory("sub");
  const std::string file = std::string(252, 'f');
  write_file("sub/" + file, "old\n");
  int iostat = 0;
  OPEN_FILE(31, prefix, file, "", "NEW", "FORMATTED", iostat);
  EXPECT_NE(iostat, 0);
  EXPECT_EQ(file_text("sub/" + file), "old\n");
}

// The parts of a name are used whole, however long the whole path: a path of more than 256
// bytes whose parts are each within the system's limit opens, and its backup is made.
TEST_F(FileOpening, ALongPathOfShortPartsIsOpenedWholeWithItsBackup) {
  // This local string hides the fixture's folder member. The path with .txt has 201 + 244 = 445
  // bytes, while its longest part has 244 and stays within the limit of 255 for one name.
  const std::string folder = std::string(200, 'd') + "/";
  fs::create_directory(folder);
  const std::string file = std::string(240, 'f');
  write_file(folder + file, "old\n");
  int iostat = 99;
  OPEN_FILE(31, folder, file, ".txt", "UNKNOWN", "FORMATTED", iostat);
  ASSERT_EQ(iostat, 0);
  recio::write(31, "(A)", "new");
  recio::close_unit(31);
  EXPECT_EQ(file_text(folder + file + ".txt"), "new\n");
  OPEN_FILE(31, folder, file, "", "NEW", "FORMATTED", iostat);
  ASSERT_EQ(iostat, 0);
  recio::close_unit(31);
  EXPECT_EQ(file_text(folder + file + ".bak"), "old\n");
  OPEN_DIRECT_FILE(32, folder, file, ".dat", "UNKNOWN", 2, "UNFORMATTED", iostat);
  EXPECT_EQ(iostat, 0);
  recio::close_unit(32);
  EXPECT_TRUE(fs::exists(folder + file + ".dat"));
}

TEST_F(FileOpening, EveryOpenTakesTheBatchDecision) {
  // The decision is taken at the first open, before anything else asks, and kept: a setting
  // stored afterwards no longer changes it.
  reset_framework_state();
  // The reset above removed the BATCH setting stored by SetUp, so this open decides against a
  // batch run.
  EXPECT_EQ(open("UNKNOWN"), 0);
  recio::close_unit(31);
  std::string on = "ON";
  PUTGET_SETTING("PUT", "BATCH", on);
  EXPECT_FALSE(IS_BATCH_RUN());
}

// Without a clear answer nothing is renamed, and the status is -1, the same as for a rename that
// fails.
TEST_F(FileOpening, AnUnknownExistenceAnswerIsNoBackup) {
  FakeSystemServices fake;
  fake.existence = sys::ExistenceAnswer::Unknown;
  UseFake use(fake);
  int status = 99;
  BACKUP_RENAME("out.txt", "out.txt.bak", status);
  EXPECT_EQ(status, -1);
}

TEST_F(FileOpening, AFailedRenameIsReported) {
  FakeSystemServices fake;
  fake.rename_fails = true;
  UseFake use(fake);
  write_file("out.txt", "x\n");
  int status = 99;
  BACKUP_RENAME("out.txt", "out.txt.bak", status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(file_text("out.txt"), "x\n");
}

// Backslashes become slashes and trailing blanks are dropped before the system sees a name;
// otherwise Linux would look for one file with a backslash in its name.
TEST_F(FileOpening, NamesGoToTheSystemWithSlashes) {
  FakeSystemServices fake;
  UseFake use(fake);
  fs::create_directory("dir");
  write_file("dir/out.txt", "x\n");
  int status = 99;
  BACKUP_RENAME("dir\\out.txt  ", "dir\\out.txt.bak", status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(fs::exists("dir/out.txt.bak"));
}

using FileOpeningDeath = FileOpening;

TEST_F(FileOpeningDeath, ABackupThatCannotBeMadeEndsTheRunWithAMessage) {
  write_file("out.txt", "earlier\n");
  fs::create_directories("out.txt.bak/full");  // a rename cannot replace a non-empty folder
  // The statement runs in a child process, so its exit does not end the test program. Files are
  // shared with the child, which is why the earlier content can be checked afterwards.
  EXPECT_EXIT(open("NEW"), ::testing::ExitedWithCode(1),
              "^[a-z]*: cannot rename out.txt to out.txt.bak \\(Is a directory\\)\n$");
  EXPECT_EQ(file_text("out.txt"), "earlier\n");
}

// The reset takes away the batch setting, and the unknown existence makes the backup fail. If open
// returned, the child would finish the statement without exiting and the test would fail.
TEST_F(FileOpeningDeath, OutsideABatchRunTheMessageBoxTellsIt) {
  reset_framework_state();
  FakeSystemServices fake;
  fake.existence = sys::ExistenceAnswer::Unknown;
  UseFake use(fake);
  EXPECT_EXIT(
      {
        open("PRINT");
        std::fprintf(stderr, "not reached");
      },
      ::testing::ExitedWithCode(1), "");
}

TEST_F(FileOpening, DirectFilesWithBackupAndScratch) {
  write_file("rec.dat", "old");
  int iostat = 99;
  OPEN_DIRECT_FILE(32, "", "rec", ".dat", "NEW", 2, "UNFORMATTED", iostat);
  ASSERT_EQ(iostat, 0);
  const int32_t words[2] = {7, 8};
  // Record 2 is written without record 1. With a record length of 2 words, 8 bytes, it covers
  // bytes 8 to 15, so the file has 16 bytes although the first record was never written.
  EXPECT_EQ(recio::write_direct(32, 2, std::span<const int32_t>(words, 2)), 0);
  recio::close_unit(32);
  EXPECT_EQ(fs::file_size("rec.dat"), 16u) << "two records of two 4-byte words";
  EXPECT_EQ(file_text("rec.dat.bak"), "old");

  OPEN_DIRECT_FILE(32, "", "tmp", ".dat", "SCRATCH", 2, "UNFORMATTED", iostat);
  EXPECT_EQ(iostat, 0);
  recio::close_unit(32);
  EXPECT_FALSE(fs::exists("tmp.dat"));
  OPEN_DIRECT_FILE(32, "", "rec", ".dat", "SOMETIMES", 2, "UNFORMATTED", iostat);
  EXPECT_EQ(iostat, kOpenKeywordError);
}

TEST_F(FileOpening, CloseUnitKeepsTheFile) {
  ASSERT_EQ(open("NEW"), 0);
  int iostat = 99;
  CLOSE_UNIT(31, iostat);
  EXPECT_EQ(iostat, 0);
  EXPECT_TRUE(fs::exists("out.txt"));
  EXPECT_FALSE(recio::unit_is_open(31));
}

}  // namespace
