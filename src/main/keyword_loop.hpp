#pragma once
// The keyword loop over the main input file, open on INPUT_UNIT, up to the line "END": its own
// groups, and those that the steps' rows declare (main/run_steps.hpp), read as each row says.
#include <string_view>
#include <vector>

#include "main/run_setup.hpp"

// Fills setup and the shared settings the data groups set (CONTACT_FORCE_MODEL,
// LOCAL_BENDING_MODEL, RESULT_DATABASE_SWITCH, MANAGER_INTERFACE_UNIT, FOLDER_PATH). A line
// that leaves out a value without a default is a read error; one whose values have defaults
// gives them for the values it leaves out. A keyword of the main input is never read as a
// value: where a group's data line stands it is a read error naming the group, the keyword and
// what was expected (group_lines.hpp), or, where the line may be left out, the next group.
// The lines that no group takes are warned of at "END" (setup.WARNING_COUNT counts them), or,
// when data groups stand in the main input, handed to their readers
// (framework/reader/main_input_lines.hpp). At "END" too, the values that the run reads and
// then does not use are warned of and counted (unused_main_input_values.hpp).
// The messages (warnings, the read error) go to listing_unit, and to the screen as well in an
// interactive run. Returns 0 at "END"; -1 after the read-error messages naming
// main_input_name, when a line cannot be read or used or the file ends before "END".
int KEYWORD_LOOP(RunSetup& setup, std::string_view main_input_name, int listing_unit);

// Every keyword line of the main input, spellings of one group included, in the order of
// comparison (for the input reference and its test).
std::vector<std::string_view> MAIN_INPUT_KEYWORDS();
