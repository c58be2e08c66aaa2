// Writing and reading the trace of a fatigue condition.
#include "fatigue/files/condition_trace.hpp"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "framework/reader/input_file.hpp"
#include "framework/title_banner.hpp"
#include "platform/layout.hpp"
#include "platform/units.hpp"

namespace {

// The failure lines of a file of the trace.
std::vector<std::string> trace_file_failure(std::string_view what, int unit, std::string_view file) {
  // The writer's failures all return through here, so the unit is released in one place.
  recio::close_unit(unit);
  return {std::string(what), recio::internal_write(R"f(('File Unit.....: ',I5))f", unit),
          "File name.....: " + reader::padded_file_name(file)};
}

}  // namespace

// Lines go out in the order READ_CONDITION_TRACE demands, each header keyword on a line of its own
// with its value on the next. A keyword or its place changed here must change in the reader too.
// An empty result means success; otherwise it holds the failure lines.
std::vector<std::string> WRITE_CONDITION_TRACE(int unit, std::string_view file,
                                               std::string_view condition, int status,
                                               const std::vector<TraceLine>& files,
                                               const std::vector<TraceLine>& lines) {
  if (recio::open_unit(unit, file, {.status = recio::FileStatus::Replace}) != 0)
    return trace_file_failure("File open Error", unit, file);
  const std::string name(recio::trim_right(condition));
  // The largest status of the writes is carried along and tested once after END, so a positive
  // status of an early line is not lost to later zeros.
  int code = recio::write_line(unit, "** What made the short-term fatigue damage of " + name +
                                         ": the program, the damage and distribution files");
  code = std::max(code, recio::write_line(unit, "** written with it, the status of its analysis "
                                                "and the data. A run that reads the damage back"));
  code = std::max(code, recio::write_line(unit, "** checks the files and compares the data with "
                                                "its own."));
  // Zero and negative statuses both give the normal word, so the trace of a failed analysis must
  // not be written through here.
  const std::string status_word(status > 0 ? kTraceWarning : kTraceNormal);
  for (const std::string& line : {std::string("PROGRAM"), PROGRAM_VERSION_AND_BUILD(), std::string("FORMAT"),
                                  std::to_string(kTraceFormat), std::string("CONDITION"), name,
                                  std::string("STATUS"), status_word, std::string("FILES")})
    code = std::max(code, recio::write_line(unit, line));
  for (const TraceLine& line : files) code = std::max(code, recio::write_line(unit, TRACE_LINE_TEXT(line)));
  code = std::max(code, recio::write_line(unit, "DATA"));
  for (const TraceLine& line : lines) code = std::max(code, recio::write_line(unit, TRACE_LINE_TEXT(line)));
  code = std::max(code, recio::write_line(unit, "END"));
  if (code != 0) return trace_file_failure("File write Error", unit, file);
  // Closing can still fail after every write has passed, so the trace counts as written only once
  // this succeeds.
  if (recio::close_unit(unit) != 0) return trace_file_failure("File write Error", unit, file);
  return {};
}

std::vector<std::string> READ_CONDITION_TRACE(int unit, std::string_view file, ConditionTrace& trace,
                                              int listing_unit) {
  reader::InputFile in(unit, file, reader::MessageUnits{listing_unit, -1, false});
  in.set_warning_heading(kTraceWarningHeading);
  const std::string name_line = "File name.....: " + reader::padded_file_name(file);
  if (in.open() != 0) {
    std::vector<std::string> lines = {"File open Error", name_line};
    if (const std::string reason = recio::open_failure_reason(unit); !reason.empty())
      lines.push_back("System reason.: " + reason);
    return lines;
  }
  int read = reader::LINE_READ;  // the status of the last line read
  // What was expected at the line, or why the line could not be read (too long), and the note
  // on a character of the line that a user cannot see, which may make it other than it shows.
  const auto failed = [&](const std::string& what) {
    // Only a line that could not be read replaces the caller's text; with any other status, what
    // was expected there is still named.
    const std::string why = read == reader::LINE_READ_ERROR ? reader::InputFile::failed_line_text() : what;
    std::vector<std::string> lines = {"File read Error", name_line,
                                      "Line " + std::to_string(in.line_number()) + ": " + why};
    if (read == reader::LINE_READ)
      if (std::string note = in.line_unseen_note(); !note.empty()) lines.push_back(std::move(note));
    in.close();
    return lines;
  };
  // The next line, which must be the keyword, then the line after it.
  const auto value = [&]() { return (read = in.next_status(true)) == reader::LINE_READ; };
  // Emptied only after the open succeeded: a file that cannot be opened leaves the caller's trace
  // as it was, while a later failure leaves the parts read so far.
  trace = {};
  // A trace of format 0 begins at CONDITION; one of format 1 has no FORMAT.
  if (!value() || !(in.is("PROGRAM") || in.is("CONDITION")))
    return failed("the line PROGRAM is expected");
  if (in.is("PROGRAM")) {
    // A keyword in the value's place means the value is missing; without this test PROGRAM
    // followed directly by FORMAT would take "FORMAT" as the program.
    if (!value() || in.whole().empty() || in.is("CONDITION") || in.is("FORMAT"))
      return failed("the program and its build are expected");
    trace.program = std::string(in.whole());
    // Stands unless a FORMAT line follows: PROGRAM, its value, then CONDITION stays 1.
    trace.format = 1;
    if (!value() || !(in.is("FORMAT") || in.is("CONDITION"))) return failed("the line CONDITION is expected");
    if (in.is("FORMAT")) {
      int number = 0;
      const std::string_view text = value() ? in.whole() : std::string_view();
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
      // The number must fill the whole line: "2" passes, "2a" stops at the letter and is refused,
      // and so is "1", since that format has no FORMAT line. There is no upper limit, so a higher
      // format is kept and read with the same layout.
      if (text.empty() || error != std::errc() || end != text.data() + text.size() || number < 2)
        return failed("the format, a whole number from 2, is expected");
      trace.format = number;
      if (!value() || !in.is("CONDITION")) return failed("the line CONDITION is expected");
    }
  }
  // Whichever format was found, the reader now stands at the CONDITION line.
  if (!value() || in.whole().empty()) return failed("the condition's name is expected");
  trace.condition = std::string(in.whole());
  if (!value() || !in.is("STATUS")) return failed("the line STATUS is expected");
  // Compared in upper case, so "normal" is accepted too, and it is stored in upper case.
  if (!value() || (in.upper() != kTraceNormal && in.upper() != kTraceWarning))
    return failed("the status NORMAL or WARNING is expected");
  trace.status = in.upper();
  // Format 0 goes straight from STATUS to DATA, and its list of files stays empty.
  if (trace.format > 0) {
    if (!value() || !in.is("FILES")) return failed("the line FILES is expected");
    // The line of each quantity of the files' lines: what stands before its " =".
    std::unordered_map<std::string, int> quantities;
    for (;;) {
      if (!value()) return failed("the line DATA is expected after the files");
      if (in.is("DATA")) break;
      if (in.whole().empty()) continue;
      // A file's check sum given twice leaves open which one its file must match.
      const std::string_view text = in.whole();
      const auto [earlier, first] = quantities.emplace(text.substr(0, text.find(" =")), in.line_number());
      if (!first) return failed("the quantity of line " + std::to_string(earlier->second) + " again");
      trace.files.push_back({in.line_number(), std::string(text)});
    }
  } else if (!value() || !in.is("DATA")) {
    return failed("the line DATA is expected");
  }
  // Blank lines are skipped, but repeated quantities are not refused here as they are among the
  // files. Each line keeps its number in the file, which blank lines make differ from its place in
  // the list.
  for (;;) {
    if (!value()) return failed("the line END is expected after the data");
    if (in.is("END")) break;
    if (in.whole().empty()) continue;
    trace.lines.push_back({in.line_number(), std::string(in.whole())});
  }
  // Done before the close, as it looks at the lines that follow END; finding some does not make
  // the read fail.
  trace.lines_after_end = in.warn_lines_after_end();
  in.close();
  return {};
}
