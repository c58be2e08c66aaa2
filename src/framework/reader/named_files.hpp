#pragma once
// Where a run read the name of a file that it opens later: the file and line that give the name,
// for the error of the file when it cannot be opened ("Named in......: line 5 of riser.inp"), so
// that a name that cannot be opened as written (a character a user cannot see, a typing error)
// is found where it stands. InputFile::name_line notes every name it hands out, and
// InputFile::open_failure_detail adds the line of the name it opens.
#include <string>
#include <string_view>

namespace reader {

// Notes that line `line` of the file `in_file` (its name as the messages show it) names the file
// `name` (trailing blanks aside), which the run may open with `ending` after it (the longest
// text it adds: ".key"; empty for none). The first line that names a file is the one kept.
void NOTE_NAMED_FILE(std::string_view name, std::string_view ending, std::string_view in_file, int line);

// "Named in......: line 5 of riser.inp" for the file opened as `opened` (trailing blanks aside):
// a name noted, with the ending noted beside it or not, and behind a folder ("<FOLDER>\name");
// empty where no line of the run's inputs named it (the main input, a name the run makes).
std::string NAMED_IN_TEXT(std::string_view opened);

// Back to the start of a run: no names.
void RESET_NAMED_FILES();

}  // namespace reader
