// What the command-line arguments ask for, and the main input name kept for messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/command_line.hpp"
#include "main/program_startup.hpp"

namespace {

// Tables of argument lists and opened names go through examine_command_line and
// main_input_name_of, and each row states the whole expected result. The first test checks the
// request, the interactive flag, the input name and the argument kept for an invalid request. The
// second checks the name kept for messages, which comes back padded with blanks.
struct Case {
  std::vector<std::string> arguments;
  CommandRequest request;
  int interactive;
  std::string input_name;
};

// The rows fix how options combine: -b sets interactive to 0 and takes the next argument as the
// name unless it is another option, and a repeated -b replaces the name. Without a name the
// default handed in as the second parameter stands.
TEST(CommandLine, ExamineArguments) {
  const std::string name50(50, 'n');
  const std::string name300 = std::string(290, 'p') + "/x.inp";
  const std::vector<Case> cases = {
      {{}, CommandRequest::Run, 1, "quelta.inp"},
      {{"-b"}, CommandRequest::Run, 0, "quelta.inp"},
      {{"-B", "Case.inp"}, CommandRequest::Run, 0, "Case.inp"},
      {{"-bx", "a.inp"}, CommandRequest::Run, 0, "a.inp"},  // two characters count
      {{"-b", "-v"}, CommandRequest::RevisionHistory, 0, "quelta.inp"},
      {{"-b", "a.inp", "-h"}, CommandRequest::Help, 0, "a.inp"},
      {{"-h"}, CommandRequest::Help, 1, "quelta.inp"},
      {{"-H"}, CommandRequest::Help, 1, "quelta.inp"},
      {{"-V"}, CommandRequest::RevisionHistory, 1, "quelta.inp"},
      {{"-d"}, CommandRequest::InputDescription, 1, "quelta.inp"},
      {{"-x"}, CommandRequest::Invalid, 1, "quelta.inp"},
      {{"-"}, CommandRequest::Invalid, 1, "quelta.inp"},
      {{""}, CommandRequest::Invalid, 1, "quelta.inp"},
      {{"b"}, CommandRequest::Invalid, 1, "quelta.inp"},
      {{"a.inp"}, CommandRequest::Invalid, 1, "quelta.inp"},
      {{"-b", "a.inp", "b.inp"}, CommandRequest::Invalid, 0, "a.inp"},
      {{"-b", "a.inp", "-b", "c.inp"}, CommandRequest::Run, 0, "c.inp"},
      // Names are never cut to the 40 characters of an argument or the 80 of a file name.
      {{"-b", name50}, CommandRequest::Run, 0, name50},
      {{"-b", name300}, CommandRequest::Run, 0, name300},
  };
  for (const Case& c : cases) {
    std::string shown;
    // The brackets make an empty argument visible in a failure: {""} shows as [], no arguments as
    // nothing.
    for (const std::string& a : c.arguments) shown += "[" + a + "]";
    SCOPED_TRACE(shown);
    const CommandLineChoice choice = examine_command_line(c.arguments, "quelta.inp");
    EXPECT_EQ(choice.request, c.request);
    EXPECT_EQ(choice.interactive, c.interactive);
    EXPECT_EQ(choice.input_name, c.input_name);
    // An invalid request keeps the argument that made it so, for its message.
    const std::string invalid = c.request == CommandRequest::Invalid ? c.arguments.back() : "";
    // Taking the last argument works because every invalid row ends with the offending one, b.inp
    // after "-b a.inp" for instance; keep new rows that way.
    EXPECT_EQ(choice.invalid_argument, invalid);
  }
}

TEST(CommandLine, MainInputNameIsThePartAfterTheLastBackslash) {
  struct NameCase { std::string opened, kept; };
  const std::vector<NameCase> cases = {
      {"case.inp", "case.inp"},
      {"C:\\runs\\case 1\\case.inp   ", "case.inp"},
      {"runs\\  lead.inp", "lead.inp"},
      {"runs/case.inp", "runs/case.inp"},  // only the backslash separates folders
      {"dir\\", ""},
      {std::string(250, 'q') + ".inp", std::string(250, 'q') + ".inp"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.opened);
    const std::string kept = main_input_name_of(c.opened);
    // 200 is the least length, not a limit: the row of 254 characters must come back whole.
    EXPECT_GE(kept.size(), 200u);
    EXPECT_EQ(kept.substr(0, c.kept.size()), c.kept);
    // Everything behind the expected name must be blank, so for "dir\\" the whole text is.
    EXPECT_EQ(kept.find_first_not_of(' ', c.kept.size()), std::string::npos);
  }
}

}  // namespace
