// Unit semantics as sequences of steps on one or two files, with the file contents expected
// afterwards.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/io_status.hpp"
#include "platform/units.hpp"

#include "../../support/file_text.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;
using recio::FileAccess;
using recio::FileForm;
using recio::FilePosition;
using recio::FileStatus;
using recio::OpenOptions;

// Each value stands for one call that the test body makes for a step. The switch there has no
// default branch, so a new value needs a case of its own, or its steps would run without doing or
// checking anything.
enum class Op { MakeFolder, Open, Write, WriteLine, WriteNoAdvance, Read, Rewind, Close, CloseDelete, WriteDirect, ReadDirect, Name };

// Rows of the table fill this struct by position, so the order of the members matters:
// {Op::WriteDirect, 10, "", 0, {}, 4, {7, 8}} gives unit 10, no text, expected status 0, default
// open options, record 4 and two words. A member added in the middle would shift the values of the
// rows behind it; one added at the end with a default leaves them valid.
struct Step {
  Op op;
  // The default lets {Op::Close} and {Op::Rewind} act on unit 10. A row that works on another unit
  // has to name it in every step, as the status file row does with 57.
  int unit = 10;
  std::string text = {};  // file key for Open ("main"/"other"), record for Write/Read, name
  // The status the call must return, so a failure that a row wants is written here. MakeFolder and
  // Name steps do not look at it.
  int status = recio::kOk;
  // Used by Open steps alone. The rows about an UNKNOWN open for writing leave it empty and so
  // rely on the defaults of the options.
  OpenOptions open = {};
  // Record numbers count from 1. The default 0 is out of range, so a direct step that forgets its
  // record number fails instead of touching record 1.
  int rec = 0;
  // For WriteDirect the words to write. For ReadDirect the size sets how many words are asked for
  // and the values are what must come back; when an error is expected only the size matters, as in
  // {0, 0, 0}, which asks for three words of a two-word record.
  std::vector<int32_t> words = {};
};

// One row of the table, filled by position as well. In both optional members an empty string means
// a file without content, which is not the same as no file. Only "main" is described here; what a
// step leaves in "other" can be checked only by reading it back within the steps.
struct Scenario {
  const char* title;
  std::optional<std::string> initial;  // content of "main" before the steps (none: no file)
  std::vector<Step> steps;
  std::optional<std::string> final;    // content of "main" after the steps (none: no file)
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Scenario. Without it a parameter would be printed as the raw bytes of the object instead of by
// its title.
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.title; }

OpenOptions with_status(FileStatus s) { return OpenOptions{.status = s}; }
// The record length counts words of four bytes, so a length of 2 gives records of 8 bytes. In the
// row that writes record 4 first, {7, 8} lands at bytes 24 to 31, {3} fills record 2 as 3 and 0,
// and record 3, never written, reads as zeros.
OpenOptions direct(FileStatus s, int words) {
  return OpenOptions{.status = s, .form = FileForm::Unformatted, .access = FileAccess::Direct,
                     .recl_words = words};
}
// Copies the words in the byte order of the machine, so the expected file content is made of the
// same bytes as the words in memory: {1, 2} gives 8 bytes. The size is taken as four bytes a word,
// which holds for int32_t.
std::string words_bytes(std::vector<int32_t> w) {
  std::string s(w.size() * 4, '\0');
  std::memcpy(s.data(), w.data(), s.size());
  return s;
}

// The long lines in the rows are sized to meet multiples of 65536 bytes. With 65535 characters
// before CR LF, the CR is the last byte of the first block and the LF opens the second. In the row
// that goes on with "next", the 65530 characters start at byte 65542 and end at 131072, so their
// lone CR opens the third block. Changing any of these lengths moves the line end away from the
// boundary and the row no longer tests it.
const std::vector<Scenario>& scenarios() {
  // Texts that hold NULs are built with an explicit length, since a string made from the bare
  // literal would stop at the first NUL. The byte-order mark is a literal of its own before "a" or
  // "b", because these letters are hex digits and would otherwise be taken into the escape before
  // them.
  static const std::vector<Scenario> all = {
      {"UNKNOWN open for writing empties the file at its open", "a\nb\nc\n",
       {{Op::Open, 10, "main"}, {Op::Close}}, ""},
      {"UNKNOWN open for reading keeps the content", "a\nb\nc\n",
       {{Op::Open, 10, "main", 0, OpenOptions{.status = FileStatus::Unknown, .action = recio::FileAction::Read}},
        {Op::Read, 10, "a"}, {Op::Close}}, "a\nb\nc\n"},
      {"UNKNOWN open and two writes leave exactly the two records", "1\n2\n3\n4\n5\n",
       {{Op::Open, 10, "main"}, {Op::Write, 10, "x"}, {Op::Write, 10, "y"}, {Op::Close}}, "x\ny\n"},
      {"UNKNOWN creates a missing file", std::nullopt,
       {{Op::Open, 10, "main"}, {Op::Close}}, ""},
      {"a write after a read makes its record the last one", "1\n2\n3\n",
       {{Op::Open, 10, "main", 0, with_status(FileStatus::Old)}, {Op::Read, 10, "1"},
        {Op::Write, 10, "X"}, {Op::Close}}, "1\nX\n"},
      {"status file: write, rewind, read back, delete", std::nullopt,
       {{Op::Open, 57, "main"}, {Op::Write, 57, "NORMAL"}, {Op::Write, 57, "second"},
        {Op::Rewind, 57}, {Op::Read, 57, "NORMAL"}, {Op::Rewind, 57}, {Op::Read, 57, "NORMAL"},
        {Op::Read, 57, "second"}, {Op::Read, 57, "", recio::kEnd}, {Op::CloseDelete, 57}},
       std::nullopt},
      {"reopening a connected unit closes its file first", std::nullopt,
       {{Op::Open, 10, "main"}, {Op::Write, 10, "a"}, {Op::Open, 10, "other"},
        {Op::Name, 10, "other"}, {Op::Write, 10, "b"}, {Op::Close}}, "a\n"},
      {"records longer than the write buffer keep their places among short ones", std::nullopt,
       {{Op::Open, 10, "main"}, {Op::Write, 10, "a"}, {Op::Write, 10, std::string(70000, 'L')},
        {Op::WriteNoAdvance, 10, "p"}, {Op::Write, 10, std::string(65536, 'M')}, {Op::Write, 10, "b"},
        {Op::Close}},
       "a\n" + std::string(70000, 'L') + "\np" + std::string(65536, 'M') + "\nb\n"},
      {"a plain line writes what \"(A)\" writes, among formatted records and after a read",
       "1\n2\n3\n",
       {{Op::Open, 10, "main", 0, with_status(FileStatus::Old)}, {Op::Read, 10, "1"},
        {Op::WriteLine, 10, "  key_1  "}, {Op::WriteNoAdvance, 10, "p"}, {Op::WriteLine, 10, ""},
        {Op::Write, 10, "x"}, {Op::WriteLine, 10, std::string(70000, 'L')},
        {Op::WriteLine, 33, "x", recio::kNoSuchUnit}, {Op::Close}},
       "1\n  key_1  \np\nx\n" + std::string(70000, 'L') + "\n"},
      {"closing an unconnected unit does nothing", "keep\n",
       {{Op::Close, 33}, {Op::CloseDelete, 33}, {Op::Name, 33, ""}}, "keep\n"},
      {"END stays END until a rewind", "only\n",
       {{Op::Open, 10, "main", 0, with_status(FileStatus::Old)}, {Op::Read, 10, "only"},
        {Op::Read, 10, "", recio::kEnd}, {Op::Read, 10, "", recio::kEnd}, {Op::Rewind},
        {Op::Read, 10, "only"}, {Op::Close}}, "only\n"},
      // Record ends as gfortran reads them: LF, CR LF, and a lone CR.
      {"CR before LF is dropped, a lone CR ends a record", "abc\r\nd\re\r\n\r\n",
       {{Op::Open, 10, "main", 0, with_status(FileStatus::Old)}, {Op::Read, 10, "abc"},
        {Op::Read, 10, "d"}, {Op::Read, 10, "e"}, {Op::Read, 10, ""}, {Op::Read, 10, "", recio::kEnd},
        {Op::Close}},
       "abc\r\nd\re\r\n\r\n"},
      {"two lone CRs give an empty record between", "a\r\rb\n",
       {{Op::Open, 10, "main", 0, with_status(FileStatus::Old)}, {Op::Read, 10, "a"},
        {Op::Read, 10, ""}, {Op::Read, 10, "b"}, {Op::Read, 10, "", recio::kEnd}, {Op::Close}},
       "a\r\rb\n"},
      {"record ends that meet the end of the read buffer", std::string(65535, 'x') + "\r\nnext\n" + std::string(65530, 'y') + "\rz",
       {{Op::Open, 10, "main", 0, with_status(FileStatus::Old)}, {Op::Read, 10, std::string(65535, 'x')},
        {Op::Read, 10, "next"}, {Op::Read, 10, std::string(65530, 'y')}, {Op::Read, 10, "z"},
        {Op::Read, 10, "", recio::kEnd}, {Op::Close}},
       std::string(65535, 'x') + "\r\nnext\n" + std::string(65530, 'y') + "\rz"},
      {"a write after a CR LF split over the read buffer's end lands behind the LF",
       std::string(65535, 'x') + "\r\nold\n",
       {{Op::Open, 10, "main", 0, with_status(FileStatus::Old)}, {Op::Read, 10, std::string(65535, 'x')},
        {Op::Write, 10, "X"}, {Op::Close}},
       std::string(65535, 'x') + "\r\nX\n"},
      // Records longer than the limit are errors of their own, whatever ends them.
      {"a record of the longest length reads whole; one character more is an error",
       std::string(recio::kMaxRecordLength, 'x') + "\n" + std::string(recio::kMaxRecordLength + 1, 'y') + "\nnext\n",
       {{Op::Open, 10, "main", 0, with_status(FileStatus::Old)},
        {Op::Read, 10, std::string(recio::kMaxRecordLength, 'x')},
        {Op::Read, 10, "", recio::kInputRecordTooLong}, {Op::Read, 10, "next"},
        {Op::Read, 10, "", recio::kEnd}, {Op::Close}},
       std::string(recio::kMaxRecordLength, 'x') + "\n" + std::string(recio::kMaxRecordLength + 1, 'y') + "\nnext\n"},
      {"too long records ended by CR LF and by a lone CR",
       std::string(recio::kMaxRecordLength + 1, 'a') + "\r\nb\n" + std::string(recio::kMaxRecordLength + 5, 'c') + "\rd",
       {{Op::Open, 10, "main", 0, with_status(FileStatus::Old)},
        {Op::Read, 10, "", recio::kInputRecordTooLong}, {Op::Read, 10, "b"},
        {Op::Read, 10, "", recio::kInputRecordTooLong}, {Op::Read, 10, "d"},
        {Op::Read, 10, "", recio::kEnd}, {Op::Close}},
       std::string(recio::kMaxRecordLength + 1, 'a') + "\r\nb\n" + std::string(recio::kMaxRecordLength + 5, 'c') + "\rd"},
      {"a too long last line without a line end, then a write behind it",
       std::string(recio::kMaxRecordLength + 70000, 'z'),
       {{Op::Open, 10, "main", 0, with_status(FileStatus::Old)},
        {Op::Read, 10, "", recio::kInputRecordTooLong}, {Op::Read, 10, "", recio::kEnd},
        {Op::Write, 10, "X"}, {Op::Close}},
       std::string(recio::kMaxRecordLength + 70000, 'z') + "\nX\n"},
      {"a rewind after a too long record reads from the start", "short\n" + std::string(recio::kMaxRecordLength + 70000, 'z') + "\n",
       {{Op::Open, 10, "main", 0, with_status(FileStatus::Old)}, {Op::Read, 10, "short"},
        {Op::Read, 10, "", recio::kInputRecordTooLong}, {Op::Rewind},
        {Op::Read, 10, "short"}, {Op::Close}},
       "short\n" + std::string(recio::kMaxRecordLength + 70000, 'z') + "\n"},
      {"a last line without LF is a record", "abc\ndef",
       {{Op::Open, 10, "main", 0, with_status(FileStatus::Old)}, {Op::Read, 10, "abc"},
        {Op::Read, 10, "def"}, {Op::Read, 10, "", recio::kEnd}, {Op::Close}}, "abc\ndef"},
      {"a last line ending in CR without LF reads without the CR", "abc\r\nEND\r",
       {{Op::Open, 10, "main", 0, with_status(FileStatus::Old)}, {Op::Read, 10, "abc"},
        {Op::Read, 10, "END"}, {Op::Read, 10, "", recio::kEnd}, {Op::Close}}, "abc\r\nEND\r"},
      {"a write after an unterminated last line starts a record of its own", "abc\ndef",
       {{Op::Open, 10, "main", 0, with_status(FileStatus::Old)}, {Op::Read, 10, "abc"},
        {Op::Read, 10, "def"}, {Op::Read, 10, "", recio::kEnd}, {Op::Write, 10, "X"}, {Op::Close}},
       "abc\ndef\nX\n"},
      {"a write right after reading an unterminated last line", "abc\ndef",
       {{Op::Open, 10, "main", 0, with_status(FileStatus::Old)}, {Op::Read, 10, "abc"},
        {Op::Read, 10, "def"}, {Op::Write, 10, "X"}, {Op::Close}},
       "abc\ndef\nX\n"},
      {"a write after a record ended by CR LF lands behind the LF", "a\r\nb\r\n",
       {{Op::Open, 10, "main", 0, with_status(FileStatus::Old)}, {Op::Read, 10, "a"},
        {Op::Write, 10, "X"}, {Op::Close}},
       "a\r\nX\n"},
      // A UTF-8 byte-order mark that a file begins with, as editors saving "UTF-8 with BOM"
      // write it, is no text of its first record; anywhere else it is text.
      {"a byte-order mark at the file's start is passed over, after a rewind too",
       "\xEF\xBB\xBF" "a\n\xEF\xBB\xBF" "b\n",
       {{Op::Open, 10, "main", 0, with_status(FileStatus::Old)}, {Op::Read, 10, "a"},
        {Op::Read, 10, "\xEF\xBB\xBF" "b"}, {Op::Rewind}, {Op::Read, 10, "a"}, {Op::Close}},
       "\xEF\xBB\xBF" "a\n\xEF\xBB\xBF" "b\n"},
      {"a file of a byte-order mark alone is empty; two of its bytes are text", "\xEF\xBB\xBF",
       {{Op::Open, 10, "main", 0, with_status(FileStatus::Old)}, {Op::Read, 10, "", recio::kEnd},
        {Op::Open, 11, "other", 0, with_status(FileStatus::Unknown)}, {Op::Write, 11, "\xEF\xBBx"},
        {Op::Rewind, 11}, {Op::Read, 11, "\xEF\xBBx"}, {Op::Close, 11}, {Op::Close}},
       "\xEF\xBB\xBF"},
      {"a byte-order mark written first is in the file, and a read from the start passes over it", std::nullopt,
       {{Op::Open, 10, "main"}, {Op::Write, 10, "\xEF\xBB\xBF" "x"}, {Op::Rewind}, {Op::Read, 10, "x"},
        {Op::Close}},
       "\xEF\xBB\xBF" "x\n"},
      // A text saved as UTF-16 (a byte-order mark FF FE or FE FF, or NULs every other byte at
      // its start) is no text the reads take, at its first read and every one after; a NUL
      // within a text of one byte a character is text.
      {"a file saved as UTF-16 with its byte-order mark is read as none until a rewind",
       std::string("\xFF\xFE" "a\0\n\0", 6),
       {{Op::Open, 10, "main", 0, with_status(FileStatus::Old)}, {Op::Read, 10, "", recio::kUtf16Text},
        {Op::Read, 10, "", recio::kUtf16Text}, {Op::Rewind}, {Op::Read, 10, "", recio::kUtf16Text},
        {Op::Close}},
       std::string("\xFF\xFE" "a\0\n\0", 6)},
      {"a file saved as UTF-16 big-endian, its mark first", std::string("\xFE\xFF\0a\0\n", 6),
       {{Op::Open, 10, "main", 0, with_status(FileStatus::Old)}, {Op::Read, 10, "", recio::kUtf16Text},
        {Op::Close}},
       std::string("\xFE\xFF\0a\0\n", 6)},
      {"a file saved as UTF-16 without a byte-order mark, little- and big-endian",
       std::string("E\0N\0D\0\n\0", 8),
       {{Op::Open, 10, "main", 0, with_status(FileStatus::Old)}, {Op::Read, 10, "", recio::kUtf16Text},
        {Op::Open, 11, "other", 0, with_status(FileStatus::Unknown)}, {Op::Write, 11, std::string("\0E\0N\0D", 6)},
        {Op::Rewind, 11}, {Op::Read, 11, "", recio::kUtf16Text}, {Op::Close, 11}, {Op::Close}},
       std::string("E\0N\0D\0\n\0", 8)},
      {"NULs within a text of one byte a character are text", std::string("\0ab\0\nc\0d\n", 9),
       {{Op::Open, 10, "main", 0, with_status(FileStatus::Old)}, {Op::Read, 10, std::string("\0ab\0", 4)},
        {Op::Read, 10, std::string("c\0d", 3)}, {Op::Read, 10, "", recio::kEnd}, {Op::Close}},
       std::string("\0ab\0\nc\0d\n", 9)},
      {"an empty file gives END at once", "",
       {{Op::Open, 10, "main"}, {Op::Read, 10, "", recio::kEnd}, {Op::Close}}, ""},
      {"OLD of a missing file fails and leaves no file", std::nullopt,
       {{Op::Open, 10, "main", recio::kFileNotFound, with_status(FileStatus::Old)},
        {Op::Write, 10, "x", recio::kNoSuchUnit}}, std::nullopt},
      {"a folder is no file: every status refuses it", std::nullopt,
       {{Op::MakeFolder, 10, "folder"},
        {Op::Open, 10, "folder", recio::kOpenFailure, OpenOptions{.status = FileStatus::Old, .action = recio::FileAction::Read}},
        {Op::Open, 10, "folder", recio::kOpenFailure, with_status(FileStatus::Old)},
        {Op::Open, 10, "folder", recio::kOpenFailure, with_status(FileStatus::Unknown)},
        {Op::Open, 10, "folder", recio::kOpenFailure, with_status(FileStatus::Replace)},
        {Op::Open, 10, "folder", recio::kOpenFailure, direct(FileStatus::Old, 1)},
        {Op::Write, 10, "x", recio::kNoSuchUnit}}, std::nullopt},
      {"NEW of an existing file fails", "old\n",
       {{Op::Open, 10, "main", recio::kFileExists, with_status(FileStatus::New)}}, "old\n"},
      {"REPLACE empties the file at open", "old\n",
       {{Op::Open, 10, "main", 0, with_status(FileStatus::Replace)}, {Op::Close}}, ""},
      {"APPEND writes after the old records", "old\n",
       {{Op::Open, 10, "main", 0, OpenOptions{.status = FileStatus::Old, .position = FilePosition::Append}},
        {Op::Write, 10, "new"}, {Op::Close}}, "old\nnew\n"},
      {"a prompt continues on the same line; close ends an open record", std::nullopt,
       {{Op::Open, 10, "main"}, {Op::WriteNoAdvance, 10, "name : "}, {Op::Write, 10, "answer"},
        {Op::WriteNoAdvance, 10, "open"}, {Op::Close}}, "name : answer\nopen\n"},
      {"scratch file: no name, written and read back", std::nullopt,
       {{Op::Open, 10, "", 0, with_status(FileStatus::Scratch)}, {Op::Name, 10, ""},
        {Op::Write, 10, "s"}, {Op::Rewind}, {Op::Read, 10, "s"}, {Op::Close}}, std::nullopt},
      {"direct: record 1 written last, short records padded, gaps zero", std::nullopt,
       {{Op::Open, 10, "main", 0, direct(FileStatus::Replace, 2)},
        {Op::WriteDirect, 10, "", 0, {}, 4, {7, 8}}, {Op::WriteDirect, 10, "", 0, {}, 2, {3}},
        {Op::WriteDirect, 10, "", 0, {}, 1, {1, 2}},
        {Op::ReadDirect, 10, "", 0, {}, 3, {0, 0}}, {Op::ReadDirect, 10, "", 0, {}, 2, {3, 0}},
        {Op::ReadDirect, 10, "", 0, {}, 1, {1}}, {Op::Close}},
       words_bytes({1, 2, 3, 0, 0, 0, 7, 8})},
      {"direct: a record not wholly present is an error", std::string(10, '\x01'),
       {{Op::Open, 10, "main", 0, direct(FileStatus::Old, 2)},
        {Op::ReadDirect, 10, "", 0, {}, 1, {0x01010101, 0x01010101}},
        {Op::ReadDirect, 10, "", recio::kNonExistentRecord, {}, 2, {0}},
        {Op::ReadDirect, 10, "", recio::kNonExistentRecord, {}, 3, {0}}, {Op::Close}},
       std::string(10, '\x01')},
      {"direct: bad record numbers and overflows", std::nullopt,
       {{Op::Open, 10, "main", 0, direct(FileStatus::Replace, 2)},
        {Op::WriteDirect, 10, "", recio::kRecordNumberOutOfRange, {}, 0, {1}},
        {Op::ReadDirect, 10, "", recio::kRecordNumberOutOfRange, {}, -1, {0}},
        {Op::WriteDirect, 10, "", recio::kWriteRecordOverflow, {}, 1, {1, 2, 3}},
        {Op::WriteDirect, 10, "", 0, {}, 1, {1, 2}},
        {Op::ReadDirect, 10, "", recio::kReadRecordOverflow, {}, 1, {0, 0, 0}},
        {Op::Write, 10, "x", recio::kMixedFileAccess},
        {Op::WriteLine, 10, "x", recio::kMixedFileAccess}, {Op::Close}},
       words_bytes({1, 2})},
      {"direct: an empty file has no record 1", "",
       {{Op::Open, 10, "main", 0, direct(FileStatus::Old, 1)},
        {Op::ReadDirect, 10, "", recio::kNonExistentRecord, {}, 1, {0}}, {Op::Close}}, ""},
  };
  return all;
}

// The file's content, or none when there is no such file.
std::optional<std::string> content_if_any(const std::string& path) {
  // Asked first, so that a missing file gives no value and an empty file gives an empty string.
  // The comparison at the end of a scenario tells the two apart, which the rows that delete a file
  // or fail to open one depend on.
  if (!fs::exists(path)) return std::nullopt;
  return file_text(path);
}

// GoogleTest makes a new fixture for each row, so every scenario has its own folder object and
// starts with reset units, and the rows do not depend on their order.
class UnitScenario : public ::testing::TestWithParam<Scenario> {
 protected:
  // Units are known by number alone and are shared by the whole process, so a unit 10 left
  // connected by an earlier test would otherwise still be there for the first step.
  void SetUp() override { recio::reset_units(); }
  // Runs before the members of the fixture are destroyed, so the units are reset while folder_
  // still exists, also when a step has failed.
  void TearDown() override { recio::reset_units(); }
  // An empty key stays an empty path instead of becoming a file called ".txt": the scratch row
  // opens without a name, and Name steps expect an empty name for scratch and unconnected units.
  // Folders get the ending too, so the steps that make and open "folder" meet at the same path.
  std::string path_of(const std::string& key) const {
    return key.empty() ? std::string() : folder_.file(key + ".txt");
  }
  ScratchFolder folder_{"units"};
};

// Plays the steps of one row in order and then compares the file. The checks are EXPECT ones, so a
// wrong status does not stop the row and later steps may fail as a result of it; the first
// reported step is the one to look at.
TEST_P(UnitScenario, StepsGiveTheExpectedStatusesAndContent) {
  const Scenario& sc = GetParam();
  SCOPED_TRACE(sc.title);
  const std::string main_path = path_of("main");
  // Without initial content nothing is created, so an open with status Old meets a missing file.
  // An empty string does create the file, which the direct row on an empty file needs for its open
  // to succeed.
  if (sc.initial) write_file(main_path, *sc.initial);

  int index = 0;
  for (const Step& st : sc.steps) {
    // Lives for one turn of the loop, so a failure names only its own step. The count is raised
    // before use and the first step is "step 1".
    SCOPED_TRACE("step " + std::to_string(++index));
    switch (st.op) {
      case Op::MakeFolder: fs::create_directories(path_of(st.text)); break;
      case Op::Open:
        // The unit may still be connected here: one row opens "other" on unit 10 while "main" is
        // open there, and expects "a\n" to be in "main" afterwards.
        EXPECT_EQ(recio::open_unit(st.unit, path_of(st.text), st.open), st.status);
        break;
      case Op::Write:
        // The text goes in as the value for the format and not as the format itself, so its
        // characters have no meaning to the formatter.
        EXPECT_EQ(recio::write(st.unit, "(A)", st.text), st.status);
        break;
      case Op::WriteLine:
        // Takes no format, yet has to give the same bytes as a write with "(A)": "  key_1  " keeps
        // its blanks on both sides, and an empty line after an unfinished "p" only ends that
        // record, giving "p\n".
        EXPECT_EQ(recio::write_line(st.unit, st.text), st.status);
        break;
      case Op::WriteNoAdvance:
        // Leaves the record open, so the next write continues it: "name : " and then "answer"
        // become one line. A close ends a record that is still open.
        EXPECT_EQ(recio::write_no_advance(st.unit, "(A)", st.text), st.status);
        break;
      case Op::Read: {
        // The line starts with text that no row expects and is compared whatever the status is. A
        // read that returns an error such as kEnd must therefore empty the line, not just leave it
        // alone.
        std::string line = "stale";
        EXPECT_EQ(recio::read_record(st.unit, line), st.status);
        EXPECT_EQ(line, st.text);
        break;
      }
      case Op::Rewind: EXPECT_EQ(recio::rewind_unit(st.unit), st.status); break;
      // Closing a unit that is not connected counts as success, so such steps keep the default
      // status.
      case Op::Close: EXPECT_EQ(recio::close_unit(st.unit), st.status); break;
      // The second argument asks for the file to be deleted, which the status file row confirms by
      // expecting no file at the end.
      case Op::CloseDelete: EXPECT_EQ(recio::close_unit(st.unit, true), st.status); break;
      // The step names a key, and the name expected is the full path made from it, the same string
      // that was given to the open.
      case Op::Name: EXPECT_EQ(recio::unit_file_name(st.unit), path_of(st.text)); break;
      case Op::WriteDirect:
        // Fewer words than the record length are padded with zeros, while more are refused: three
        // words for a record of two give kWriteRecordOverflow.
        EXPECT_EQ(recio::write_direct(st.unit, st.rec, std::span<const int32_t>(st.words)),
                  st.status);
        break;
      case Op::ReadDirect: {
        // Filled with a value that no row expects, so a read that reports success without storing
        // every word is noticed. The size of the buffer is the number of words asked for: {1}
        // reads just the first word of a longer record.
        std::vector<int32_t> got(st.words.size(), -7);
        EXPECT_EQ(recio::read_direct(st.unit, st.rec, std::span<int32_t>(got)), st.status);
        // After an error the content of the buffer is left open, so only the status is checked.
        if (st.status == recio::kOk) {
          EXPECT_EQ(got, st.words);
        }
        break;
      }
    }
  }
  // Written records can wait in memory until their unit is closed, so every unit is closed before
  // the file is read, even if a row does not end with a close of its own.
  recio::close_all_units();
  // No value equals only no value, so this also fails when a file exists that should not, or the
  // other way round.
  EXPECT_EQ(content_if_any(main_path), sc.final);
}

// Test names may not hold blanks or punctuation as the titles do, so the position in the table is
// used: the first row is "case0". A row put in the middle renames all rows behind it, which
// matters to filters that pick a case by name.
INSTANTIATE_TEST_SUITE_P(Table, UnitScenario, ::testing::ValuesIn(scenarios()),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The reads of a file whole or in pieces pass over a byte-order mark at its start as the
// record reads do: in a file that the first read takes whole and in one of many reads.
TEST(TextReads, ReadsOfTheRestOrOfAPartPassOverAByteOrderMarkAtTheStart) {
  // This test has no fixture and nothing resets the units for it, so it closes unit 20 itself.
  ScratchFolder folder("units_bom");
  const std::string path = folder.file("bom.txt");
  // Opened for reading only, because an open of status Unknown for writing would empty the file
  // before the first read.
  const OpenOptions old{.status = FileStatus::Old, .action = recio::FileAction::Read};
  // The files are 12 and 200007 bytes long: mark, characters, LF and a second mark. The second is
  // longer than three blocks of 65536 bytes.
  for (const size_t size : {size_t{5}, size_t{200000}}) {
    SCOPED_TRACE(size);
    // The mark at the end must come back as text, which shows that only the one at the start is
    // passed over. It also leaves the file without a final LF, so the read may not add or drop a
    // line end.
    const std::string text = std::string(size, 'x') + "\n\xEF\xBB\xBF";
    write_file(path, "\xEF\xBB\xBF" + text);
    ASSERT_EQ(recio::open_unit(20, path, old), recio::kOk);
    std::string rest;
    EXPECT_EQ(recio::read_rest(20, rest), recio::kOk);
    EXPECT_EQ(rest, text);
    // Opening the connected unit again closes its file first and starts at the beginning, so each
    // kind of read meets the leading mark anew.
    ASSERT_EQ(recio::open_unit(20, path, old), recio::kOk);
    recio::LargeVector<char> large;
    EXPECT_EQ(recio::read_rest(20, large), recio::kOk);
    EXPECT_EQ(std::string(large.begin(), large.end()), text);
    ASSERT_EQ(recio::open_unit(20, path, old), recio::kOk);
    std::string part;
    // The mark is three bytes long, just as many as are asked for. If it counted towards the
    // limit, the part would hold the mark or nothing instead of "xxx".
    EXPECT_EQ(recio::read_part(20, part, 3), recio::kOk);
    EXPECT_EQ(part, "xxx");
    // Closed before the next turn writes a new file at the same path.
    recio::close_unit(20);
  }
  // With nothing behind the mark the file counts as empty, so the read reports the end instead of
  // success with an empty text.
  write_file(path, "\xEF\xBB\xBF");
  ASSERT_EQ(recio::open_unit(20, path, old), recio::kOk);
  std::string rest;
  EXPECT_EQ(recio::read_rest(20, rest), recio::kEnd);
  EXPECT_EQ(rest, "");
  recio::close_unit(20);
}

}  // namespace

// A file saved as UTF-16 is refused by the reads of the rest or of a part as by the record
// reads, in a file that the first read takes whole and in one of many reads: none of it is
// handed back.
TEST(TextReads, ReadsOfTheRestOrOfAPartRefuseAFileSavedAsUtf16) {
  ScratchFolder folder("units_utf16");
  const std::string path = folder.file("utf16.txt");
  const OpenOptions old{.status = FileStatus::Old, .action = recio::FileAction::Read};
  for (const size_t size : {size_t{5}, size_t{200000}}) {
    SCOPED_TRACE(size);
    std::string utf16 = "\xFF\xFE";
    // The length of 2 keeps the NUL, which a string made from the literal alone would drop. Five
    // characters give a file of 2 + 5 * 2 = 12 bytes, and 200000 give 400002.
    for (size_t k = 0; k < size; ++k) utf16 += std::string("x\0", 2);
    write_file(path, utf16);
    ASSERT_EQ(recio::open_unit(20, path, old), recio::kOk);
    // Filled beforehand to show that a refused read leaves the caller's string as it was. The
    // record reads differ here: they empty their line when they return kUtf16Text.
    std::string rest = "kept";
    EXPECT_EQ(recio::read_rest(20, rest), recio::kUtf16Text);
    EXPECT_EQ(rest, "kept");
    ASSERT_EQ(recio::open_unit(20, path, old), recio::kOk);
    recio::LargeVector<char> large;
    EXPECT_EQ(recio::read_rest(20, large), recio::kUtf16Text);
    EXPECT_TRUE(large.empty());
    // A fresh open for each read, so every one has to detect the encoding itself and does not just
    // repeat the refusal of the read before it.
    ASSERT_EQ(recio::open_unit(20, path, old), recio::kOk);
    std::string part;
    EXPECT_EQ(recio::read_part(20, part, 3), recio::kUtf16Text);
    EXPECT_EQ(part, "");
    recio::close_unit(20);
  }
}
