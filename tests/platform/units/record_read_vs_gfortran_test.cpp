// Whole-record reads compared with gfortran's formatted (A) reads: random small files of
// letters, blanks, tabs, CRs and LFs are read record by record on both sides, and the
// records (without trailing blanks, which gfortran's fixed-length text cannot show) and
// their count must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "platform/fixed_text.hpp"
#include "platform/io_status.hpp"
#include "platform/sequential_file.hpp"
#include "platform/units.hpp"

#include "../../support/file_text.hpp"
#include "../../support/gfortran_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

// Files built from pieces that hold every kind of line end: LF, CR LF, lone CRs, a CR or
// CR LF at the very end, and a last line without any line end; then long files.
std::vector<std::string> random_files(int count) {
  static const char* const kPieces[] = {"a", "bc", " ", "\t", "\r", "\n", "\r\n", "\r\r", "\n\r", "END"};
  uint64_t state = 20261214;
  const auto next = [&state](uint64_t n) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return (state >> 33) % n;
  };
  std::vector<std::string> files = {"", "\n", "\r", "\r\n", "x", "x\r", "x\r\n", "END\r"};
  while (static_cast<int>(files.size()) < count) {
    std::string f;
    const uint64_t pieces = next(12);
    for (uint64_t k = 0; k < pieces; ++k) f += kPieces[next(std::size(kPieces))];
    files.push_back(f);
  }
  // Files longer than the read buffer (64 KiB), of lines of every length up to 150: each kind
  // of line end alone and all of them mixed, so that line ends fall at every offset of the
  // blocks in which they are searched for and at the buffer's end.
  const std::vector<std::vector<std::string>> line_ends = {{"\r"}, {"\r\n"}, {"\n"}, {"\r", "\n", "\r\n", "\n\r"}};
  for (const std::vector<std::string>& ends : line_ends) {
    std::string f;
    for (char letter = 'a'; f.size() < 150000; letter = letter == 'z' ? 'a' : static_cast<char>(letter + 1)) {
      f.append(next(151), letter);
      f += ends[next(ends.size())];
    }
    files.push_back(f);
  }
  return files;
}

std::string record_line(const std::string& text) {
  std::string shown;
  for (const char c : text) shown += c == '\t' ? std::string("<TAB>") : std::string(1, c);
  return "[" + shown + "]\n";
}

TEST(RecordReadVsGfortran, RecordsOfEveryLineEndAgree) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran not found";
  const ScratchFolder folder("record_diff");
  const std::vector<std::string> files = random_files(300);
  for (size_t k = 0; k < files.size(); ++k) {
    write_file(folder.path() / ("f" + std::to_string(k) + ".txt"), files[k]);
  }

  std::ostringstream f;
  f << "program records\n  implicit none\n  character(len=200) :: line, name\n"
       "  integer :: ios, k, j\n  do k = 0, " << files.size() - 1 << "\n"
       "    write(name, '(A,I0,A)') 'f', k, '.txt'\n"
       "    open(10, file=trim(name), status='old', action='read')\n"
       "    do\n      read(10, '(A)', iostat=ios) line\n      if (ios /= 0) exit\n"
       "      write(*, '(A)', advance='no') '['\n"
       "      do j = 1, len_trim(line)\n"
       "        if (line(j:j) == achar(9)) then\n          write(*, '(A)', advance='no') '<TAB>'\n"
       "        else\n          write(*, '(A)', advance='no') line(j:j)\n        end if\n"
       "      end do\n      write(*, '(A)') ']'\n    end do\n"
       "    write(*, '(A,I0)') 'status ', ios\n    close(10)\n  end do\nend program\n";
  const GfortranRun run = run_gfortran(folder.path(), "records", f.str());
  ASSERT_TRUE(run.ok) << run.failure;
  std::istringstream theirs(run.output);

  recio::reset_units();
  for (size_t k = 0; k < files.size(); ++k) {
    const std::string name = folder.file("f" + std::to_string(k) + ".txt");
    ASSERT_EQ(recio::open_unit(10, name, {.status = recio::FileStatus::Old, .action = recio::FileAction::Read}), 0);
    std::string mine;
    std::string line;
    int status;
    while ((status = recio::read_record(10, line)) == recio::kOk) {
      mine += record_line(std::string(recio::trim_right(line)));
    }
    mine += "status " + std::to_string(status) + "\n";
    recio::close_unit(10);
    // gfortran's output for the same file: its records up to its status line.
    std::string expected;
    std::string row;
    while (std::getline(theirs, row)) {
      expected += row + "\n";
      if (row.rfind("status ", 0) == 0) break;
    }
    std::string shown;
    for (const char c : files[k]) shown += c == '\r' ? "\\r" : c == '\n' ? "\\n" : std::string(1, c);
    EXPECT_EQ(mine, expected) << "file " << k << ": \"" << shown << "\"";
  }
  recio::reset_units();
}

// The rest of a file read whole and split by take_record gives the records that
// read_record gives one by one (whose agreement with gfortran is shown above), also after
// some records were read the ordinary way.
TEST(RecordReadVsGfortran, RestReadWholeSplitsIntoTheSameRecords) {
  const ScratchFolder folder("record_rest");
  const std::vector<std::string> files = random_files(300);
  recio::reset_units();
  for (size_t k = 0; k < files.size(); ++k) {
    const std::string name = folder.file("f" + std::to_string(k) + ".txt");
    write_file(folder.path() / ("f" + std::to_string(k) + ".txt"), files[k]);
    const recio::OpenOptions old{.status = recio::FileStatus::Old, .action = recio::FileAction::Read};
    std::vector<std::string> one_by_one;
    std::string line;
    ASSERT_EQ(recio::open_unit(10, name, old), 0);
    while (recio::read_record(10, line) == recio::kOk) one_by_one.push_back(line);
    recio::close_unit(10);
    for (size_t first = 0; first <= std::min<size_t>(one_by_one.size(), 2); ++first) {
      ASSERT_EQ(recio::open_unit(10, name, old), 0);
      std::vector<std::string> split;
      for (size_t r = 0; r < first; ++r) {
        ASSERT_EQ(recio::read_record(10, line), recio::kOk);
        split.push_back(line);
      }
      std::string rest;
      const int status = recio::read_rest(10, rest);
      EXPECT_EQ(status, first == one_by_one.size() && rest.empty() ? recio::kEnd : recio::kOk);
      for (std::string_view text(rest); !text.empty();) split.emplace_back(recio::take_record(text));
      EXPECT_EQ(recio::read_record(10, line), recio::kEnd);
      recio::close_unit(10);
      EXPECT_EQ(split, one_by_one) << "file " << k << ", rest read after " << first << " records";
    }
  }
  recio::reset_units();
}

}  // namespace
