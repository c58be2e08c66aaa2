// Differential test of list-directed input: every case of list_cases.txt (or of the case
// files named on the command line: test_platform_list_input --gtest_filter='*CaseFile*'
// my_cases.txt) is read by our scanner and by a generated gfortran program, and the outcome
// class and the bit patterns of all targets must agree.
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/list_input.hpp"

#include "../../support/file_text.hpp"
#include "../../support/gfortran_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

// Cases, loaded from a file or built at random, pair a string of type letters with one line of
// input text. The comparison writes all texts to one file, generates a Fortran program with one
// read statement per case, and runs it once. It then walks the program's output and the cases side
// by side, formatting our own result in the same layout so that a plain string comparison decides.
// Nothing but position ties an output line to its case, so texts, read statements and output lines
// must keep the same order and number.
struct Case {
  std::string types;
  std::string text;
  int line;
};

// Splits each line at its first bar, so later bars belong to the text. The two characters \t
// become a tab, and other backslashes stay as they are. For example, "ir|1\t2" gives types "ir"
// and the text 1, tab, 2. Nothing after the bar is a valid case with empty text.
std::vector<Case> load_cases(const std::string& path) {
  std::vector<Case> cases;
  int number = 0;
  for (const std::string& line : file_lines(path)) {
    // Counted before the skips, so a failure message gives the line's real place in the case file.
    ++number;
    if (line.empty() || line[0] == '#') continue;
    const size_t bar = line.find('|');
    if (bar == std::string::npos) continue;
    Case c{line.substr(0, bar), {}, number};
    for (size_t i = bar + 1; i < line.size(); ++i) {
      if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 't') {
        c.text.push_back('\t');
        ++i;
      } else {
        c.text.push_back(line[i]);
      }
    }
    cases.push_back(c);
  }
  return cases;
}

// Reduces an outcome to the sign of the iostat a Fortran read gives: 0 for success, -1 for the
// end, 1 for an error. The 9 is a class the Fortran program never prints, so an unexpected outcome
// shows up as a mismatch.
int outcome_class(recio::ListOutcome o) {
  switch (o) {
    case recio::ListOutcome::AllRead: return 0;
    case recio::ListOutcome::RanOut: return -1;
    case recio::ListOutcome::Bad: return 1;
  }
  return 9;
}

// Our side, in the form the Fortran program prints: "<class> <hex bits of each target>".
// After a bad value only the targets before it are defined, so the rest is left out.
std::string ours(const Case& c, size_t& defined) {
  // Each array has a slot for every target, so target k uses the same index whatever its type, as
  // in the Fortran program. Both sides start from -99, so a target the text leaves out still
  // compares equal.
  std::vector<int32_t> ints(c.types.size(), -99);
  std::vector<float> reals(c.types.size(), -99.0f);
  std::vector<double> doubles(c.types.size(), -99.0);
  std::vector<recio::ListTarget> targets;
  for (size_t k = 0; k < c.types.size(); ++k) {
    switch (c.types[k]) {
      case 'i': targets.emplace_back(ints[k]); break;
      case 'r': targets.emplace_back(reals[k]); break;
      default: targets.emplace_back(doubles[k]); break;
    }
  }
  const recio::ListReadResult r = recio::read_list_items(c.text, targets);
  std::string out = std::to_string(outcome_class(r.outcome));
  // A bad third value gives values_taken 2, so two targets are printed. When the text merely ran
  // out, all targets count, since the unread ones must still hold -99.
  defined = r.outcome == recio::ListOutcome::Bad ? r.values_taken : c.types.size();
  char buf[32];
  for (size_t k = 0; k < defined; ++k) {
    switch (c.types[k]) {
      // Hex bits tell -0 from 0 and show a difference in the last bit, which decimal output could
      // hide. The widths match the Z8.8 and Z16.16 formats of the Fortran side.
      case 'i': std::snprintf(buf, sizeof buf, " %08X", static_cast<uint32_t>(ints[k])); break;
      case 'r': std::snprintf(buf, sizeof buf, " %08X", std::bit_cast<uint32_t>(reals[k])); break;
      default:
        std::snprintf(buf, sizeof buf, " %016llX",
                      static_cast<unsigned long long>(std::bit_cast<uint64_t>(doubles[k])));
    }
    out += buf;
  }
  return out;
}

// Writes one straight-line program holding every case. Its arrays and its text variable set the
// limits: at most 40 type letters and 1024 characters of text per case.
std::string fortran_program(const std::vector<Case>& cases) {
  std::ostringstream f;
  f << "program list_cases\n  implicit none\n  character(len=1024) :: txt\n"
       "  integer :: ios, u, nu\n  integer(4) :: iv(40)\n  real(4) :: rv(40)\n"
       "  real(8) :: dv(40)\n"
       "  open(newunit=u, file='texts.txt', status='old', action='read')\n"
       "  open(newunit=nu, file='gfortran.out', status='replace')\n";
  for (const Case& c : cases) {
    // The arrays are reset before each read, otherwise a null value would show what the previous
    // case left there. With iostat given, a bad text sets ios instead of ending the program.
    f << "  iv = -99\n  rv = -99.0\n  dv = -99.0d0\n  read(u, '(A)') txt\n"
         "  read(txt, *, iostat=ios)";
    for (size_t k = 0; k < c.types.size(); ++k) {
      const char* array = c.types[k] == 'i' ? "iv" : c.types[k] == 'r' ? "rv" : "dv";
      f << (k == 0 ? " " : ", ") << array << '(' << k + 1 << ')';
    }
    f << "\n  call report('" << c.types << "')\n";
  }
  f << "contains\n  subroutine report(types)\n    character(len=*), intent(in) :: types\n"
       "    integer :: k, cls\n    cls = 0\n    if (ios < 0) cls = -1\n    if (ios > 0) cls = 1\n"
       "    write(nu, '(I0)', advance='no') cls\n"
       "    do k = 1, len(types)\n"
       "      select case (types(k:k))\n"
       "      case ('i')\n        write(nu, '(1X,Z8.8)', advance='no') iv(k)\n"
       "      case ('r')\n        write(nu, '(1X,Z8.8)', advance='no') transfer(rv(k), 0_4)\n"
       "      case default\n        write(nu, '(1X,Z16.16)', advance='no') transfer(dv(k), 0_8)\n"
       "      end select\n    end do\n    write(nu, '(A)') ''\n  end subroutine\n"
       "end program\n";
  return f.str();
}

// Runs the cases through a generated gfortran program and compares with our side.
void compare_with_gfortran(const std::vector<Case>& cases, const char* tag) {
  const ScratchFolder folder("list_diff_" + std::string(tag));
  std::string texts;
  // An empty text still gets its own line, which keeps the program's reads in step with the cases.
  for (const Case& c : cases) texts += c.text + '\n';
  write_file(folder.path() / "texts.txt", texts);
  const GfortranRun run = run_gfortran(folder.path(), "list_cases", fortran_program(cases));
  ASSERT_TRUE(run.ok) << run.failure;

  std::istringstream theirs(file_text(folder.path() / "gfortran.out"));
  std::string expected;
  for (const Case& c : cases) {
    // Too few output lines end the comparison here, rather than comparing a stale line with the
    // remaining cases.
    ASSERT_TRUE(std::getline(theirs, expected));
    size_t defined = 0;
    const std::string mine = ours(c, defined);
    // Cut gfortran's line to the class and the defined targets.
    size_t end = expected.find(' ');
    // Each step moves to the space after one more target. With one defined target, "1 0000002A
    // FFFFFF9D" has spaces at 1 and 10 and is cut to "1 0000002A"; with none defined only the
    // class remains. If all are defined, no further space is found and the line stays whole.
    for (size_t k = 0; k < defined && end != std::string::npos; ++k) end = expected.find(' ', end + 1);
    if (end != std::string::npos) expected.resize(end);
    EXPECT_EQ(mine, expected) << "case " << c.line << ": " << c.types << "|" << c.text;
  }
}

TEST(ListInputVsGfortran, EveryCaseOfTheCaseFileReadsAlike) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran not found";
  std::vector<std::string> files;
  const std::vector<std::string> args = ::testing::internal::GetArgvs();
  // Starts after the program name and passes over options, so what remains is taken as case files.
  for (size_t k = 1; k < args.size(); ++k) {
    if (!args[k].empty() && args[k][0] != '-') files.push_back(args[k]);
  }
  if (files.empty()) {
    const std::vector<Case> cases = load_cases(std::string(QUELTA_TEST_DATA_DIR) + "/list_cases.txt");
    // Guards against a file whose lines were mostly skipped, which would otherwise pass while
    // testing little.
    ASSERT_GT(cases.size(), 50u);
    compare_with_gfortran(cases, "file");
    return;
  }
  for (const std::string& file : files) {
    const std::vector<Case> cases = load_cases(file);
    ASSERT_FALSE(cases.empty()) << "no cases in " << file;
    compare_with_gfortran(cases, "file");
  }
}

// Lines built from random tokens and separators, read into targets of one type.
TEST(ListInputVsGfortran, RandomLinesReadAlike) {
  if (!have_gfortran()) GTEST_SKIP() << "gfortran not found";
  static const char* const kTokens[] = {
      "1", "-2.5", "3.", ".5", "1e3", "1d-2", "2+3", "1.5E+40", "1.5E+400", "inf", "nan",
      "abc", "2*", "3*7", "0*1", "1.2.3", "+", "e5", "2147483648", "-0", "007", "12345678901",
      "9.999999999", "1E-39", "-7.25D+02", "4*-1", "2*1.5", "x1", "1x", "''", "T"};
  static const char* const kSeparators[] = {" ", "  ", ",", " , ", "\t", ",,", " /", ""};
  uint64_t state = 20261214;
  const auto next = [&state](uint64_t n) {
    // A linear congruential step that wraps modulo 2^64. The low bits of such a generator repeat
    // quickly, so the result is drawn from the high ones. The fixed seed gives the same 600 cases
    // on every run.
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return (state >> 33) % n;
  };
  std::vector<Case> cases;
  for (int k = 0; k < 600; ++k) {
    // One letter repeated one to five times, such as "rrr". With no file line to report, the
    // running number identifies the case.
    Case c{std::string(1 + next(5), "ird"[next(3)]), {}, k + 1};
    const uint64_t tokens = next(7);
    for (uint64_t t = 0; t < tokens; ++t) {
      // About one line in four opens with a separator, which tests leading commas and slashes. The
      // empty separator glues neighbours together, so "1" and "2*" become "12*".
      if (t > 0 || next(4) == 0) c.text += kSeparators[next(std::size(kSeparators))];
      c.text += kTokens[next(std::size(kTokens))];
    }
    cases.push_back(c);
  }
  compare_with_gfortran(cases, "random");
}

}  // namespace
