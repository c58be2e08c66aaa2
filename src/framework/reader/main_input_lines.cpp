#include "framework/reader/main_input_lines.hpp"

#include <algorithm>
#include <utility>

namespace reader {

namespace {

struct MainInputLines {
  std::string file_name;
  HeldMainInputLines lines;  // passed over by the keyword loop and every reader so far
  std::vector<MainInputReader> readers;  // expected and not read yet
};

MainInputLines& main_input_lines() {
  static MainInputLines s;
  return s;
}

}  // namespace

void WARN_OF_MAIN_INPUT_LINE(const MessageUnits& messages, std::string_view file_name,
                             const MainInputLine& line) {
  // The identifier's padding is made for the warning alone: what is kept holds none.
  std::string identifier = line.identifier;
  if (identifier.size() < kMainInputLineColumns) identifier.resize(kMainInputLineColumns, ' ');
  for (int k = 0; k < line.count; ++k)
    write_unknown_line_block(messages, kMainInputWarningHeading, identifier, file_name,
                             line.line + k, line.blank, line.note);
}

void MAIN_INPUT_LINES_HANDED_OVER(std::string_view file_name, HeldMainInputLines lines,
                                  std::vector<MainInputReader> readers) {
  main_input_lines() = MainInputLines{std::string(file_name), std::move(lines), std::move(readers)};
}

namespace {

// The lines left once a reader that read up to end_line has taken every line it did not pass
// over (passed: its runs of lines passed over, in line order): those it passed over and those
// after end_line. One walk of both lists; a run of blank lines keeps the parts left of it.
HeldMainInputLines lines_not_taken(const HeldMainInputLines& lines, const std::vector<LineRun>& passed,
                                   int end_line) {
  HeldMainInputLines left;
  auto run = passed.begin();
  lines.for_each([&](const MainInputLine& l, bool) {
    const int last = l.line + l.count - 1;
    for (int first = l.line; first <= last;) {
      if (first > end_line) {
        if (first == l.line) {
          left.add(l);
        } else {
          left.add(MainInputLine{first, {}, true, {}, last - first + 1});
        }
        break;
      }
      while (run != passed.end() && run->last < first) ++run;
      if (run == passed.end() || run->first > first) {
        // Taken up to the next line passed over, or to the end line.
        first = run == passed.end() ? end_line + 1 : std::min(run->first, end_line + 1);
        continue;
      }
      const int stop = std::min({last, run->last, end_line});
      if (first == l.line && stop == last) {
        left.add(l);
      } else {
        left.add(MainInputLine{first, {}, true, {}, stop - first + 1});
      }
      first = stop + 1;
    }
  });
  return left;
}

}  // namespace

int MAIN_INPUT_READ_BY(MainInputReader reader, const InputFile& in) {
  MainInputLines& s = main_input_lines();
  const auto expected = std::find(s.readers.begin(), s.readers.end(), reader);
  if (in.messages().listing < 0 || expected == s.readers.end()) return READ_OK;
  s.readers.erase(expected);
  s.lines = lines_not_taken(s.lines, in.passed_over_lines(), in.line_number());
  if (!s.readers.empty() || s.lines.empty()) return READ_OK;
  s.lines.for_each([&](const MainInputLine& l, bool) { WARN_OF_MAIN_INPUT_LINE(in.messages(), s.file_name, l); });
  s.lines = {};
  return READ_WARNING;
}

void RESET_MAIN_INPUT_LINES() { main_input_lines() = MainInputLines{}; }

}  // namespace reader
