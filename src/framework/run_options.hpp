#pragma once
// Run options of the product family and the batch-run query. The options given to a run
// are looked up by name, abbreviated word by word (PL-F for PLOT-FORMAT) in any letter case.
// No option is ever given to this program, so every lookup answers "not found" and the batch
// decision rests on the named setting "BATCH".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// True in a batch run; decided at the first call and kept for the run.
bool IS_BATCH_RUN();

// The value of the given option that NAME selects, in VALUE (blank-padded). STATUS: 0 found
// with a value; 1 not found or without a value; 2 ambiguous abbreviation; -4 value cut to
// VALUE's length; -99 out of memory or the definitions could not be built.
void OPTION_VALUE(std::string_view name, std::string& value, int& status);
// The value of the given option that CNAME selects, or nothing; STATUS 0, 1, 2 or -99.
std::optional<std::string> FIND_OPTION_VALUE(const std::optional<std::string>& cname,
                                             int& status);
// Position (from 0) among the N NAMES of the name that KEY selects: an exact match wins,
// otherwise the one abbreviation that matches; -1 ambiguous, -2 no match or nothing given.
int FIND_OPTION(const std::string* names, int n, const std::optional<std::string_view>& key);
// -1 when KEY equals NAME, the length of NAME when KEY abbreviates it, 0 otherwise.
int MATCH_OPTION_NAME(const std::optional<std::string_view>& name,
                      const std::optional<std::string_view>& key);
// Builds the option-name list and the allowed values once; true when they are built.
bool BUILD_OPTION_DEFINITIONS();

// String helpers of the option lookup; an absent string is std::nullopt.
// A copy without trailing blanks that keeps at least one character.
std::string TRIMMED_STRING_COPY(std::string_view text);
// TEXT set to blanks, then the string copied in; true when the string had to be cut.
bool COPY_TO_FIXED_TEXT(const std::optional<std::string>& string, std::string& text);
std::optional<std::string> STRING_CONCAT_NEW(const std::optional<std::string>& a,
                                             const std::optional<std::string>& b);
std::optional<std::string> STRING_UPPER_DUP(const std::optional<std::string>& a);

// The built option-name list: the 34 names, then the NO forms of the negatable ones.
const std::vector<std::string>& option_definition_names();
// Adds a given option (tests; nothing in the program gives options).
void add_given_option(std::string_view name, const std::optional<std::string>& value);
// Forgets the given options, the built definitions and the batch decision (tests).
void reset_run_options();
