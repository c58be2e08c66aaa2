#pragma once
// The lines of the main input file that no one takes, when data groups stand in it.
//
// A data group whose file name line is blank has its data in the main input file: its reader
// reads that file from the top (file flag 0) and passes over the lines that are not its own,
// as the keyword loop passes over those of the data groups. A line that neither the keyword
// loop nor any of those readers takes (a misspelt keyword of any of them) is warned of as an
// unknown line of a data file is, with its number:
//   1. the keyword loop notes the lines it passes over and, at its "END", hands them over
//      with the readers that will read the main input file (MAIN_INPUT_LINES_HANDED_OVER);
//      without such readers it warns of the lines itself, but of none after "DEACTIVATE
//      WARNINGS", which silences its own warnings only;
//   2. each of those readers, at the end of its read of the main input, says which lines it
//      took (MAIN_INPUT_READ_BY): every line up to its "END" that it did not pass over;
//   3. the last of them writes the warning of every line that no one took, under the main
//      input's own heading, and its read's status is READ_WARNING.
// A read with no listing unit (a quiet read of a run's scanner) takes no part.
#include <string>
#include <string_view>
#include <vector>

#include "framework/reader/held_main_input_lines.hpp"
#include "framework/reader/input_file.hpp"

namespace reader {

// The readers that read data groups from the main input file.
enum class MainInputReader { CrossSection, SnLibrary, FatigueData, FatigueConditions, Extreme, TcpExtreme };

// The columns of the main input's lines: the warning of a line shows its identifier
// blank-padded to them (a longer line whole), the text the keywords were compared with.
inline constexpr size_t kMainInputLineColumns = 200;

// The heading of the warning of a line of the main input file that no one takes.
inline constexpr std::string_view kMainInputWarningHeading = "** Warning in program QUELTA **";

// Writes the warning of the line, or of each line of a run of blank lines, on the message
// units: the unknown-line block of the main input file file_name under its heading.
void WARN_OF_MAIN_INPUT_LINE(const MessageUnits& messages, std::string_view file_name,
                             const MainInputLine& line);

// Step 1, at the keyword loop's "END": the main input file's name as its messages show it, the
// lines it passed over (in line order; whether they are silenced does not matter here) and the
// readers that will read it. Replaces what an earlier run left.
void MAIN_INPUT_LINES_HANDED_OVER(std::string_view file_name, HeldMainInputLines lines,
                                  std::vector<MainInputReader> readers);

// Steps 2 and 3, for a reader that has read the main input file up to its "END" through `in`
// (whose passed_over_lines() are the lines it did not take). Returns READ_WARNING when it
// was the last of the readers the main input file expects and lines are left that no one
// took (each warned of on in's message units), else READ_OK. The lines and those passed over
// are matched in one walk of both, in line order; the lines left are held as they were.
// Throws std::bad_alloc where the lines left cannot be held (HeldMainInputLines::add).
int MAIN_INPUT_READ_BY(MainInputReader reader, const InputFile& in);

// Back to the start of a run: no lines, no readers expected.
void RESET_MAIN_INPUT_LINES();

}  // namespace reader
