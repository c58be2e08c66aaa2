#include "framework/reader/main_input_lines.hpp"

#include <algorithm>
#include <utility>

namespace reader {

namespace {

struct MainInputLines {
  std::string file_name;
  std::vector<MainInputLine> lines;  // passed over by the keyword loop and every reader so far
  std::vector<MainInputReader> readers;  // expected and not read yet
};

MainInputLines& main_input_lines() {
  static MainInputLines s;
  return s;
}

}  // namespace

void MAIN_INPUT_LINES_HANDED_OVER(std::string_view file_name, std::vector<MainInputLine> lines,
                                  std::vector<MainInputReader> readers) {
  main_input_lines() = MainInputLines{std::string(file_name), std::move(lines), std::move(readers)};
}

int MAIN_INPUT_READ_BY(MainInputReader reader, const InputFile& in) {
  MainInputLines& s = main_input_lines();
  const auto expected = std::find(s.readers.begin(), s.readers.end(), reader);
  if (in.messages().listing < 0 || expected == s.readers.end()) return READ_OK;
  s.readers.erase(expected);
  // The reader took every line up to its "END" that it did not pass over.
  const std::vector<int>& passed = in.passed_over_lines();
  const int end_line = in.line_number();
  std::erase_if(s.lines, [&](const MainInputLine& l) {
    return l.line <= end_line && std::find(passed.begin(), passed.end(), l.line) == passed.end();
  });
  if (!s.readers.empty() || s.lines.empty()) return READ_OK;
  for (const MainInputLine& l : s.lines)
    write_unknown_line_block(in.messages(), kMainInputWarningHeading, l.identifier, s.file_name,
                             l.line, l.blank, l.note);
  s.lines.clear();
  return READ_WARNING;
}

void RESET_MAIN_INPUT_LINES() { main_input_lines() = MainInputLines{}; }

}  // namespace reader
