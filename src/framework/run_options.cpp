/*
 * Looks up the options given to a run and decides from them, and from a named setting, whether the
 * run is batch. OPTION_VALUE trims the name and calls FIND_OPTION_VALUE, which lets FIND_OPTION
 * score every given name through MATCH_OPTION_NAME; the value returns through COPY_TO_FIXED_TEXT.
 * The given options, the built definitions and the batch decision live in one static state.
 * Lookups search the given names, not the definition table.
 */
#include "framework/run_options.hpp"

#include <algorithm>
#include <new>

#include "framework/framework_units.hpp"
#include "framework/named_settings.hpp"
#include "platform/fixed_text.hpp"

namespace {

// A negatable value of 1 adds a second name with NO in front, as NOHEADER for HEADER. An empty
// allowed list means no fixed words are listed for the option.
struct OptionDefinition {
  const char* name;
  int negatable;
  std::vector<const char*> allowed;
};

// The option definitions of the product family, in their fixed order.
const std::vector<OptionDefinition>& option_definitions() {
  static const std::vector<OptionDefinition> table = {
      {"EXECUTABLE", 0, {}},
      {"HEADER", 1, {"NONE", "SHORT"}},
      {"PREFIX", 0, {}},
      {"NAME", 0, {}},
      {"STATUS", 0, {"OLD", "NEW", "UNKNOWN"}},
      {"ARGFILE", 1, {}},
      {"INTERFACE", 0, {"LINE", "WINDOWS", "PICK", "COMMAND"}},
      {"COMPANY-NAME", 1, {}},
      {"DISPLAY-DEVICE", 0, {"3279", "APOLLO", "CDC-721", "DUMMY", "EGA", "SVGA-600x800",
                             "SVGA-1024x768", "TDV-2200", "TPAZ-MONO", "TPAZ-COLOUR",
                             "TX4014-15-16-54", "TX4105", "TX4107-09-13-15", "VT125", "VT240",
                             "VT340", "VGA", "WESTWARD-3219", "WESTWARD-3220", "X-WINDOW"}},
      {"DISPLAY-COLOUR", 0, {"ON", "OFF"}},
      {"PLOT-COLOUR", 0, {"ON", "OFF", "GREYSCALE"}},
      {"PLOT-FORMAT", 0, {"CGM-BINARY", "HPGL-2", "HPGL-7470", "HPGL-7550", "LN03-PLUS",
                          "POSTSCRIPT", "PORVA-NEUTRAL", "WINDOWS-PRINTER"}},
      {"PLOT-PAGE-SIZE", 0, {"A0", "A1", "A2", "A3", "A4", "A5"}},
      {"PLOT-ORIENTATION", 0, {"PORTRAIT", "LANDSCAPE"}},
      {"READ-SUPERELEMENT", 1, {}},
      {"WRITE-SUPERELEMENT", 1, {}},
      {"COMMAND-FILE", 1, {}},
      {"FORCED-EXIT", 1, {}},
      {"MENUFILE", 1, {}},
      {"HELPFILE", 1, {}},
      {"ARGINFO", 1, {"NONE", "ERROR", "ALL"}},
      {"STRUCTURE-TYPE", 0, {}},
      {"EYEDIR-X", 0, {}},
      {"EYEDIR-Y", 0, {}},
      {"EYEDIR-Z", 0, {}},
      {"PROGRAM", 1, {}},
      {"VERSION", 1, {}},
      {"MODE", 1, {}},
      {"PARENT-NETADDR", 0, {}},
      {"PARENT-NODE", 0, {}},
      {"NETDEBUG", 1, {}},
      {"WINDOW-SIZE", 0, {}},
      {"PRINT-FORMFEED", 0, {"ASCII", "FORTRAN"}},
      {"INPUT-FILE", 1, {}},
  };
  return table;
}

struct BuiltDefinitions {
  bool counted = false;
  std::vector<std::string> names;                  // names, then the NO forms
  // Runs parallel to names. HEADER at index 1 and NOHEADER at index 34 both hold 2.
  std::vector<int> definition_of_name;             // 1-based definition number of each name
  std::vector<std::vector<std::string>> allowed;   // allowed values of each definition
};

struct GivenOption {
  std::string name;
  // Absent when the option was given without a value, which a lookup reports as status 1.
  std::optional<std::string> value;
};

struct OptionState {
  std::vector<GivenOption> given;
  BuiltDefinitions built;
  int batch = -1;  // -1 undecided, 0 interactive, 1 batch
};

OptionState& state() {
  static OptionState s;
  return s;
}

char upper_char(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string TRIMMED_STRING_COPY(std::string_view text) {
  const size_t n = recio::len_trim(text);
  // A text of blanks gives one blank; an empty text gives an empty copy.
  return std::string(text.substr(0, n == 0 ? std::min<size_t>(1, text.size()) : n));
}

bool COPY_TO_FIXED_TEXT(const std::optional<std::string>& string, std::string& text) {
  text.assign(text.size(), ' ');
  if (!string) return false;
  const size_t n = std::min(string->size(), text.size());
  text.replace(0, n, *string, 0, n);
  // The full length counts, trailing blanks included: 12 characters into a text of 10 keep the
  // first 10 and answer true.
  return string->size() > text.size();
}

std::optional<std::string> STRING_CONCAT_NEW(const std::optional<std::string>& a,
                                             const std::optional<std::string>& b) {
  // An absent side yields the other one unchanged, so the result is absent only when both are.
  if (!a) return b;
  if (!b) return a;
  return *a + *b;
}

std::optional<std::string> STRING_UPPER_DUP(const std::optional<std::string>& a) {
  if (!a) return std::nullopt;
  std::string copy = *a;
  for (char& c : copy) c = upper_char(c);
  return copy;
}

// Walks key and name together. A hyphen in the key that does not match jumps to just after the
// next hyphen in the name: for PL-F against PLOT-FORMAT, P and L match, the hyphen skips "OT-", F
// matches, and the result is 11, the name's length.
int MATCH_OPTION_NAME(const std::optional<std::string_view>& name,
                      const std::optional<std::string_view>& key) {
  if (!key || key->empty() || !name) return 0;
  const std::string u = *STRING_UPPER_DUP(std::string(*name));
  // A name containing a blank switches the word jump off, so its key must match character by
  // character.
  const bool hyphen_rule = u.find(' ') == std::string::npos;
  size_t i = 0;  // in the key
  size_t j = 0;  // in the name
  while (i < key->size() && j < u.size()) {
    const char c = upper_char((*key)[i]);
    if (c == u[j]) {
      ++i;
      ++j;
    } else if (c == '-' && i > 0 && hyphen_rule) {
      const size_t hyphen = u.find('-', j);
      // The hyphen is still unread in the key, so the test after the loop answers 0.
      if (hyphen == std::string::npos) break;
      ++i;
      j = hyphen + 1;
    } else {
      return 0;
    }
  }
  if (i < key->size()) return 0;
  // A word jump always moves further in the name than in the key, so equal lengths here mean that
  // every character was compared.
  if (u.size() == key->size()) return -1;
  // EXIT has to be spelled in full; EX or EXI does not select it.
  if (u == "EXIT") return 0;
  return static_cast<int>(u.size());
}

int FIND_OPTION(const std::string* names, int n, const std::optional<std::string_view>& key) {
  if (!names || !key) return -2;
  int exact = -1;
  int abbreviations = 0;
  int last_abbreviation = -1;
  for (int i = 0; i < n; ++i) {
    const int match = MATCH_OPTION_NAME(std::string_view(names[i]), key);
    if (match == -1) {
      // A second exact match makes the key ambiguous, even though the names are the same.
      if (exact >= 0) return -1;
      exact = i;
    } else if (match > 0) {
      ++abbreviations;
      last_abbreviation = i;
    }
  }
  // With PLOT-COLOUR and PLOT-FORMAT in the list, PLOT fits both and gives -1, while PLOT-F gives
  // the position of the second.
  if (exact >= 0) return exact;
  if (abbreviations == 1) return last_abbreviation;
  return abbreviations > 1 ? -1 : -2;
}

bool BUILD_OPTION_DEFINITIONS() {
  BuiltDefinitions& built = state().built;
  if (built.counted) return true;
  const auto& definitions = option_definitions();
  built.counted = true;
  try {
    built.names.clear();
    built.definition_of_name.clear();
    for (size_t d = 0; d < definitions.size(); ++d) {
      built.names.emplace_back(definitions[d].name);
      built.definition_of_name.push_back(static_cast<int>(d) + 1);
    }
    // A separate pass keeps the NO forms behind all plain names, so a plain name's index stays its
    // definition number less one.
    for (size_t d = 0; d < definitions.size(); ++d)
      if (definitions[d].negatable == 1) {
        built.names.push_back(*STRING_CONCAT_NEW(std::string("NO"), std::string(definitions[d].name)));
        built.definition_of_name.push_back(static_cast<int>(d) + 1);
      }
    built.allowed.assign(definitions.size(), {});
    for (size_t d = 0; d < definitions.size(); ++d)
      for (const char* word : definitions[d].allowed) built.allowed[d].emplace_back(word);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

std::optional<std::string> FIND_OPTION_VALUE(const std::optional<std::string>& cname,
                                             int& status) {
  OptionState& s = state();
  // With no options given, this returns before the definitions are built.
  if (!cname || s.given.empty()) {
    status = 1;
    return std::nullopt;
  }
  if (!s.built.counted && !BUILD_OPTION_DEFINITIONS()) {
    status = -99;
    return std::nullopt;
  }
  // Copied in the order of the given options, so the position found also indexes them.
  std::vector<std::string> names;
  for (const auto& option : s.given) names.push_back(option.name);
  const int p = FIND_OPTION(names.data(), static_cast<int>(names.size()),
                            std::string_view(*cname));
  if (p >= 0) {
    const auto& value = s.given[static_cast<size_t>(p)].value;
    status = value ? 0 : 1;
    return value;
  }
  status = p == -1 ? 2 : 1;
  return std::nullopt;
}

void OPTION_VALUE(std::string_view name, std::string& value, int& status) {
  try {
    const std::string cname = TRIMMED_STRING_COPY(name);
    const std::optional<std::string> cval = FIND_OPTION_VALUE(cname, status);
    // Only a present value can be cut, so -4 replaces nothing but status 0. Without a value the
    // caller's text is left blank.
    if (COPY_TO_FIXED_TEXT(cval, value)) status = -4;
  } catch (const std::bad_alloc&) {
    status = -99;
  }
}

bool IS_BATCH_RUN() {
  OptionState& s = state();
  if (s.batch < 0) {
    // Decided as interactive first; the tests below can only raise it to 1, so one match is enough
    // and their order does not matter.
    s.batch = 0;
    // Takes the value by copy because the upper-casing works in place.
    const auto reads = [](std::string value, std::string_view expected) {
      UPCASE_TEXT(value, static_cast<int>(value.size()));
      return recio::same_text(value, expected);
    };
    int status = 0;
    const struct {
      const char* option;
      const char* expected;
    } tests[] = {{"RUN-MODE", "BATCH"}, {"BATCH", "ON"}, {"INTERFACE", "LINE"}, {"INTER", "LINE"}};
    for (const auto& test : tests) {
      // Fresh blanks for each test; the status is not needed, since an option that is not found
      // leaves blanks that match no expected word.
      std::string value(10, ' ');
      OPTION_VALUE(test.option, value, status);
      if (reads(value, test.expected)) s.batch = 1;
    }
    std::string setting(10, ' ');
    PUTGET_SETTING("GET", "BATCH", setting);
    if (reads(setting, "ON")) s.batch = 1;
  }
  return s.batch == 1;
}

// Empty until BUILD_OPTION_DEFINITIONS has run. The reference points into the shared state, so a
// reset empties the list it shows.
const std::vector<std::string>& option_definition_names() { return state().built.names; }

// The name is not checked against the definitions. Adding the same name twice makes its lookup
// ambiguous, status 2.
void add_given_option(std::string_view name, const std::optional<std::string>& value) {
  state().given.push_back({std::string(name), value});
}

// Also returns the batch decision to -1, so the next IS_BATCH_RUN looks everything up again.
void reset_run_options() { state() = OptionState{}; }
