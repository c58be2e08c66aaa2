#pragma once
// The lines of the main input file that no group of it takes, waiting for the readers of the
// data groups that stand in it (main_input_lines.hpp), held in a file in memory outside the
// process's address space (recio::HeldText): a main input of many such lines costs the run
// none of its address space, as the warnings of a data file's unknown lines cost none, so that
// a limit set on that ends no run that passes without it.
#include <cstddef>
#include <string>
#include <utility>

#include "platform/held_text.hpp"

namespace reader {

// A line of the main input file that the keyword loop passed over, or a run of blank lines
// (count of them from `line` on), so that what is kept follows the lines that hold text.
struct MainInputLine {
  int line = 0;
  std::string identifier;  // as the keyword loop compared it (upper()), without trailing blanks
  bool blank = false;
  std::string note = {};  // the line's no-break space or NUL, if any (unseen_character_note)
  int count = 1;          // above 1 only for blank lines
};

// Lines in the order they are added, each with whether it stands after "DEACTIVATE WARNINGS"
// (silenced), written to the file in memory in pieces of 64 KiB; the run of blank lines added
// last waits in the process's memory, so that a blank line after it can lengthen it. A move
// takes the lines whole.
class HeldMainInputLines {
 public:
  // Adds the line after those held. Throws std::bad_alloc where the file in memory cannot be
  // had and the process's memory refuses the text; the lines held before stay.
  void add(const MainInputLine& line, bool silenced = false);
  // Lengthens the last line added by one when it is a run of blank lines without a note, of
  // the same silence, that ends right before the blank line `line`; false when it is not.
  bool lengthen_blank_run(int line, bool silenced);
  bool empty() const { return file_.empty() && pending_.empty() && !blank_run_given_; }

  // Calls visit(line, silenced) with each line in order (line a const MainInputLine&).
  template <class Visit>
  void for_each(Visit&& visit) const {
    Cursor at;
    MainInputLine line;
    bool silenced = false;
    while (next(at, line, silenced)) visit(std::as_const(line), silenced);
    if (!blank_run_given_) return;
    line = blank_run_line();
    visit(std::as_const(line), blank_run_.silenced);
  }

 private:
  // Where a walk of the lines stands: in the file's text, then in the records not yet written.
  struct Cursor {
    size_t file_at = 0;  // the file's offset read up to
    std::string text;    // what was read of it and not yet taken
    size_t taken = 0;    // of text
    bool in_file = true;
    size_t pending_at = 0;  // of pending_
  };
  struct BlankRun {
    int line = 0;
    int count = 0;
    bool silenced = false;
  };
  // Takes the next record of the file or of pending_ into line; false at the end.
  bool next(Cursor& at, MainInputLine& line, bool& silenced) const;
  MainInputLine blank_run_line() const { return {blank_run_.line, {}, true, {}, blank_run_.count}; }

  recio::HeldText file_;
  std::string pending_;  // whole records not yet written to the file
  BlankRun blank_run_;   // the last line added, when it is a run of blank lines without a note
  bool blank_run_given_ = false;
};

}  // namespace reader
