#pragma once
// The toolkit every reader of an input file uses: the file with its name as the input gave
// it, its unit and line counter and the units its messages go to; the next data line, its
// values and words; the standard message blocks of a reader.
//
// A reader's entry routine returns an integer status (READ_OK, READ_FAILED). Inside, the
// reading calls of InputFile throw ReadError for a line that cannot be read or used; the
// entry catches it, writes the read-error block and returns READ_FAILED, so a ReadError
// never leaves a reader's entry routine:
//
//   int READ_SOMETHING(...) {
//     reader::InputFile in(unit, name, reader::MessageUnits{listing_unit, iscr, PROGRESS_FLAG == 1});
//     if (const int code = in.open(); code != 0) { ...open-error block...; return READ_FAILED; }
//     try {
//       in.next();
//       in.values(n, x);
//       ...
//     } catch (const reader::ReadError& e) {
//       in.write_read_error("** Error in routine READ_SOMETHING **", " on input file", e);
//       return reader::READ_FAILED;
//     }
//     return reader::READ_OK;
//   }
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/analysis_failure.hpp"
#include "framework/reader/message_units.hpp"
#include "framework/value_place.hpp"
#include "platform/list_input.hpp"

namespace reader {

// Statuses of a reader's entry routine. READ_WARNING: the file was read, but lines of it
// were warned of and passed over (InputFile::read_status).
inline constexpr int READ_OK = 0;
inline constexpr int READ_WARNING = 1;
inline constexpr int READ_FAILED = -1;

// Statuses of InputFile::next_status (those of RECOLINE).
inline constexpr int LINE_READ = 0;
inline constexpr int LINE_READ_ERROR = -1;
inline constexpr int LINE_END_OF_FILE = -2;

// A line that cannot be read or used. `room` above 0: a count asked for more values than
// the data model has room for (the read-error block then says so). `detail`: lines written
// after the standard ones, each after 5 blanks (a reader's own explanation). `line`: the line
// at fault where a check after later lines finds it (a name that names nothing once the file's
// END is read, a value that makes a quantity of the model absurd); 0 for the line read last.
struct ReadError {
  int room = 0;
  std::vector<std::string> detail;
  int line = 0;
};

// Lines first to last of a file.
struct LineRun {
  int first = 0;
  int last = 0;
};

// Throws ReadError{room} when count is above room.
void check_room(int count, int room);

// A value as a message shows it: the shortest text that reads back to it, in the fixed form
// unless the exponent is below -4 or beyond the digits ("0", "0.0001", "0.51", "1e+300").
std::string value_text(int value);
std::string value_text(float value);
std::string value_text(double value);

// Throws ReadError naming the value and its bound when `within` is false: "The <what> must be
// <bound>; the line gives <value>" (what: "inner radius", bound: "above 0").
template <class T>
void check_bound(bool within, std::string_view what, T value, std::string_view bound);

// Throws ReadError when a line gives fewer values than are needed: "The line gives <given>
// values; <needed> are needed" (the text of a short line that values() reads), with ": the
// <missing> is missing" after it when the missing value's name is given, and the note of a
// no-break space or NUL in the current line (unseen_character_note), which joins the values on
// both sides of it into one, on a line of its own.
void check_value_count(size_t given, size_t needed, std::string_view missing = {});

// The note on the first character in `text` that a user cannot see or cannot tell from
// another, which a pasted or saved line may hold and the reads take for none of what it shows:
// a no-break space (U+00A0, UTF-8 bytes C2 A0), "Column 13 of the line holds a no-break space
// (U+00A0), which separates nothing: type a blank"; a NUL (byte 0), "Column 4 of the line
// holds a NUL character (byte 0), which separates nothing: remove it, or type a blank"; a
// minus sign (U+2212), an en dash (U+2013) or an em dash (U+2014), "Column 1 of the line holds
// a minus sign (U+2212), which is not read as \"-\": type the ASCII hyphen-minus \"-\""; a
// byte-order mark (U+FEFF) after a file's start, "... which is passed over only at a file's
// start: remove it". Empty when the text has none. The column is counted in characters of the
// current line's record as the file holds it (indent included) where the text is part of that
// line or stands in it, else of the text. The read error of a value that cannot be read, of a
// line that gives too few values, every other read error of the line (error_detail) and the
// unknown-line warnings add it.
std::string unseen_character_note(std::string_view text);
// As above for a text of a line that the line readers did not read (a key file's, which its
// reader reads whole): text is a part of line, whose characters count the column.
std::string unseen_character_note(std::string_view text, std::string_view line);

// The same note on a file name, for the error of a file that cannot be opened: "Character 18
// of the file name is a no-break space (U+00A0), which separates nothing: type a blank"; empty
// when the name holds none. (A file of such a name may be there: the name is used as given.)
std::string file_name_unseen_note(std::string_view name);

// Throws ReadError when a name or an identifier taken from the current line (a part of it or a
// copy of a part) holds such a character: "<What> cannot hold a NUL character (byte 0)" (what:
// "the identifier of the helix component"), then its note (unseen_character_note). For a name
// that is matched against names given elsewhere (a layer's component identifier against the
// helix components', a curve's against the library's), where such a character would fail the
// match, or make it, unseen.
void check_name_characters(std::string_view name, std::string_view what);

// The note on a likely decimal comma in a line of values, which InputFile's reads add to their
// warning of the line: its first word that holds a comma between digits alone and a digit, on
// a line whose other values stand between blanks ("1,0E6 gives two values, 1 and 0E6; a
// decimal point is written \".\""); on a line of values separated by commas alone, the two
// pieces around the first such comma whose second piece is written as no value is, a zero
// followed by digits or an exponent ("1,0e9" of "0.0974,0.0015,1,0e9,0.40"); empty when there
// is none. The read-error block of such a line adds it (InputFile::error_detail).
std::string decimal_comma_note(std::string_view line);

// The words of a line as values are separated (the common rule of every line): a word ends at a
// blank, a tab or a comma; blanks and tabs around a comma belong to it, and a comma with no word
// before it (first in the text, or after another comma) stands after an empty word, an empty
// cell: a value left out. Empty cells after the last word (a spreadsheet row's trailing commas)
// are passed over: they give no word.
// "A,,B" gives A, an empty word and B; ",A" an empty word and A; "A,", "A , " and "A,, ," A
// alone; a blank text, or one of commas alone, no word. Every word is a part of the text (an
// empty one stands at its comma), so that its column in the line can be named.
//
// take_word: the first word of `text` (empty where the text begins with a comma: an empty cell,
// which stands at its comma); `text` is left holding the rest after the word's separator (the
// blanks, and at most one comma with the blanks after it), a part of the same text: the rest of
// a line after a leading word (the name after a count, the values after a type word); empty
// where nothing but blanks and commas follow. A text of blanks and commas alone ("", ",", ",,")
// gives no word, as walk_words finds none in it: an empty word at the text's end, standing at
// no comma, and `text` is left empty.
std::string_view take_word(std::string_view& text);
// walk_words: hands each word of the text to `take` (a callable taking a std::string_view and
// returning bool) in order, until the text has none left or `take` returns false.
template <class Take>
void walk_words(std::string_view text, Take take) {
  // Without the empty cells after its last word, once: each take then finds none.
  text = text.substr(0, text.find_last_not_of(" \t,") + 1);
  for (;;) {
    const size_t at = text.find_first_not_of(" \t");
    if (at == std::string_view::npos) return;
    text.remove_prefix(at);
    if (!take(take_word(text))) return;
  }
}

// The folder where the last open of the unit looked for its file, when that open failed:
// "Folder searched: " with the folder as an absolute path, and " (the run's folder)" or
// " (FOLDER <folder>)" after it when it is one of those; empty when the open did not fail.
std::string folder_searched_text(int unit);

// The names of the values of a line, one per read target in the order of the targets: the
// name of a span of more than one value is that of each of its values, which the messages
// number from 1 ("usage factor" gives "usage factor 2"). Fewer names than targets leave the
// later values unnamed.
using ValueNames = std::initializer_list<std::string_view>;

// A file name taken from a text: without trailing blanks, blank-padded to 200 characters when
// shorter (a longer name is kept whole).
std::string padded_file_name(std::string_view text);

// Throws ReadError, its detail naming the file, when the name, with `ending` (the longest
// text that the run adds to it, if any) after it, is longer than the system allows
// (recio::os_path_length_problem).
void check_file_name_length(std::string_view name, std::string_view ending = {});

class InputFile {
 public:
  // unit: the unit the file is (or will be) connected to. name: the file name as the input
  // gave it; messages show it as it is given (pass it trimmed, or padded to its field, as the
  // reader's layout wants); open() hands it to the OS without its trailing blanks.
  // kept_width: the characters of a line that kept() holds (200 by default; 80 for readers
  // that keep RECOLIN's width: they read their lines through RECOLIN, and its messages name
  // it).
  InputFile(int unit, std::string_view name, MessageUnits messages, size_t kept_width = 200);

  int unit() const { return unit_; }
  std::string_view name() const { return name_; }
  const MessageUnits& messages() const { return messages_; }
  // Physical lines read so far, comment lines and a failed read included.
  int line_number() const { return line_counter_; }
  // The place of the line read last: the file's name without trailing blanks and its line.
  ValuePlace place() const;
  // The line an error is of: its own line where it names one, else the line read last.
  int line_of(const ReadError& error) const { return error.line > 0 ? error.line : line_counter_; }

  // Opens the file on the unit: an existing formatted file, for reading. Returns 0 or the
  // platform's error code; nothing is written.
  int open();
  // Closes the unit (its file is kept).
  void close();

  // Reads the next line that is not a comment (RECOLINE, or RECOLIN for a kept width of 80:
  // tabs read as blanks, left-adjusted; "**", "'" and "!" begin a comment; blank lines are
  // data). At the end of
  // the file or a failed read, the line reader's own message goes to the listing unit and
  // ReadError is thrown.
  void next();
  // As next(), but returns LINE_READ, LINE_READ_ERROR or LINE_END_OF_FILE instead of
  // throwing; `silent` keeps RECOLINE's message out of the listing (a normal end of file).
  int next_status(bool silent = false);
  // Why the last read that returned LINE_READ_ERROR failed, for a reader's own message: the
  // line is too long, with the limit, the file is saved as UTF-16, or "The line cannot be
  // read".
  static std::string failed_line_text();

  // The line as kept: left-adjusted, letter case kept, cut to the kept width and padded to
  // it with blanks. The caller may change it in place (UPCASE, NEXT_WORD, ...).
  std::string& kept() { return kept_; }
  // The whole line of the last read, left-adjusted, without trailing blanks: values beyond
  // the kept width are not lost. Valid until the next read of any line reader.
  std::string_view whole() const;
  // The whole line upper-cased (a-z only), without trailing blanks: the text that keywords
  // are compared with.
  std::string upper() const;
  // upper(), blank-padded to the kept width when shorter: the identifier an unknown-line
  // warning shows, so that the echo is the text the keywords were compared with (a line
  // longer than the kept width is shown whole).
  std::string upper_echo() const;
  // Whether the whole line, upper-cased, is the keyword (trailing blanks aside).
  bool is(std::string_view keyword) const;
  // The whole line as a file name (padded_file_name). A name that the system would refuse as
  // too long, with `ending` after it (the longest text that the run adds to the name, if any),
  // throws ReadError (check_file_name_length): it is never cut. So does a name that holds a
  // NUL, which the system would take for the name before it. The name's line is noted for the
  // file's open error (NOTE_NAMED_FILE of named_files.hpp); a name that holds a byte that is no
  // UTF-8 makes the run's messages show such bytes as U+FFFD (show_non_utf8_in_messages).
  std::string name_line(std::string_view ending = {}) const;

  // Reads values free-format (list-directed) from the whole line into the targets
  // (variables or spans), every one of them from the line. A value that cannot be read, a
  // value left out (the line ends before every target has a value, a slash ends it, or a null
  // value stands for it), or a value that is not finite (a literal NaN or Inf, or a number
  // beyond the range of its target's type) throws ReadError; its detail names the value. With
  // names (ValueNames, one per target), the detail of a value left out names it: "The line
  // gives 1 value; 2 are needed: the usage factor 2 is missing", "The cell at column 6 is
  // empty: the usage factor 2 is missing" for an empty cell between commas, or "The line is
  // blank; it must give the usage factor 1" for a blank line. Empty cells after the last value
  // (a spreadsheet row's trailing commas) are passed over. A line that is a keyword of the file
  // throws ReadError naming it (check_not_keyword). Text after the values read is warned of as
  // not used, with its column, and so is a likely decimal comma (note_line_values): the targets
  // hold what the line gives without it. A likely decimal comma among the values read (its
  // first piece read into a real, not an integer, which holds no decimal point) throws
  // ReadError instead, whatever follows the values (nothing, a unit, a comment), since the
  // values read are pieces of a number: "A comma within the values read splits a number in two
  // and shifts every value after it into the next", then the note ("1,0E6 gives two values, 1
  // and 0E6; a decimal point is written \".\""). So does a number whose separators split it
  // into pieces one of which is written with a zero first, its first piece a value read,
  // wherever the others fall, an integer's too: "31,536,000 is one number written with
  // thousands separators: write 31536000", "750 000 gives two values, 750 and 000; digits are
  // not grouped: write 750000". A likely decimal comma, digits grouped by blanks ("1 200 300")
  // or a leading empty cell whose line gives numbers beyond the values read (a word of that text
  // reads wholly as a number) throw ReadError too: "The line gives more than the 2 values read:
  // the text 0.0 from column 7 on", then the note ("The cell at column 1 is empty and moves
  // every value of the line one cell on: remove it").
  template <class... T>
  void values(T&&... targets) {
    read_line(whole(), {}, kAllValues, std::forward<T>(targets)...);
  }
  template <class... T>
  void values(ValueNames names, T&&... targets) {
    read_line(whole(), names, kAllValues, std::forward<T>(targets)...);
  }
  // As values(), for a line whose values after the first `required` have defaults: those may
  // be left out, and then the targets keep what they hold. The caller sets each of them to
  // its default (the one the input reference states) before the call, never to a value it
  // held before.
  template <class... T>
  void values_or_defaults(size_t required, ValueNames names, T&&... targets) {
    read_line(whole(), names, required, std::forward<T>(targets)...);
  }
  // As values() for the values of a part of the current line (text: a part of whole(), the
  // rest of the line after a word the reader took): what the part gives beyond them is warned
  // of as not used, with its column in the line. A part that leaves the values out of a line
  // that is not blank (a word alone) is a line that gives too few values, not a blank line.
  template <class... T>
  void text_values(std::string_view text, ValueNames names, T&&... targets) {
    read_line(text, names, kAllValues, std::forward<T>(targets)...);
  }
  // The reason of the error of value k (from 0) of a list read from `text` (a part of the
  // current line) that an empty cell between commas leaves out, for a reader that finds the
  // value left out itself: "The cell at column 14 is empty: the Young's modulus is missing"
  // (missing: its name; else "value 3 is missing"). Empty when word k of the text is no empty
  // cell (a cell after the last value is passed over), or a repeat or a slash before it makes
  // the words other than the values.
  static std::string empty_cell_reason(std::string_view text, size_t k, std::string_view missing);
  // Throws ReadError when the line is blank: "The line is blank; it must give the <what>".
  void check_not_blank(std::string_view what) const;
  // Reads values free-format from one word: every character of it must belong to the values
  // read. A word that gives more (a second value after a comma or a slash, a repeat r*c of
  // more values than the targets) throws ReadError naming the word ("The value 1/2 cannot be
  // read as a number"), as a value that cannot be read does; so does an empty word taken off
  // the current line at a comma, an empty cell ("The cell at column 1 is empty: the number of
  // elements is missing"); else as values().
  template <class... T>
  static void word_values(std::string_view word, T&&... targets) {
    read_word(word, {}, std::forward<T>(targets)...);
  }
  template <class... T>
  static void word_values(std::string_view word, ValueNames names, T&&... targets) {
    read_word(word, names, std::forward<T>(targets)...);
  }

  // Whether the targets read from the text as values() would read them (every value readable,
  // finite and given), whatever follows them: a probe of what a line is, which writes nothing
  // and leaves the targets undefined.
  template <class... T>
  static bool reads_as_values(std::string_view text, T&&... targets) {
    static_assert((recio::kListTargetArgument<T> && ...), "read targets must be variables or spans");
    const recio::ListTarget list[] = {recio::ListTarget(targets)...};
    const recio::ListReadResult result =
        recio::read_list_items(text, std::span<const recio::ListTarget>(list, sizeof...(T)));
    return result.outcome == recio::ListOutcome::AllRead && result.not_finite.empty() &&
           result.first_left_out == result.values_wanted;
  }

  // The keywords of the file: whether a line, upper-cased and without trailing blanks
  // (upper()), is a keyword of the file (or of the main input, where the file's data may stand
  // in it). Once set, next() notes every keyword line it reads as the group that the lines
  // after it belong to, and a line that is a keyword is never read as values, words or a
  // name: values(), words(), name_line() and check_not_keyword() throw ReadError naming the
  // keyword, the group and what it expects there.
  // main_input_keywords: the main input's keyword test, for a data file (a file of data that
  // may stand in the main input, or beside it); a line is a keyword when either test says so.
  using KeywordTest = bool (*)(std::string_view upper_line);
  void set_keywords(KeywordTest is_keyword, KeywordTest main_input_keywords = nullptr) {
    is_keyword_ = is_keyword;
    is_main_input_keyword_ = main_input_keywords;
  }
  // Throws ReadError when the current line is a keyword of the file: "The line is the keyword
  // END, where MODAL DAMPING PLOT (line 27) expects the number of modes" (expected: "the number
  // of modes"); "..., where the file expects ..." before any group. For a reader that takes a
  // name or an identifier from the line itself (whole(), kept()).
  void check_not_keyword(std::string_view expected) const;
  // The keyword line of the group that the current line belongs to, upper-cased, and its
  // line: the last keyword line read before it (empty and 0 before any, or without keywords).
  const std::string& group() const { return group_; }
  int group_line() const { return group_line_; }

  // The heading of the warnings that reading values writes (text not used, a likely decimal
  // comma): the reader's own, "** Warning in routine READ_CROSS_SECTION **" say. By default
  // "** Warning in program QUELTA **".
  void set_warning_heading(std::string_view heading) { warning_heading_ = heading; }
  // Warns of the words of the current line after the first `used` (words()) as not used,
  // naming them and their column, and of a likely decimal comma on the line: for a reader that
  // reads a line by its words. No text is named when the line has `used` words or fewer. read:
  // what the reader took of the line, for the reason ("its type word and 3 values": "the line
  // gives more than its type word and 3 values"); by default "the <used> values read". A likely
  // decimal comma among the words used throws ReadError, as values() does, whatever follows
  // them (`CAPACITY-CURVE`), and so does such a comma or a group of digits that leaves
  // numbers beyond them.
  void warn_words_beyond(size_t used, std::string_view read = {});

  // For values just read from the whole line in double precision that are kept as 4-byte
  // reals later (in plot or result files): throws ReadError naming the first of them that lies
  // beyond the range of a 4-byte real, as the line gives it.
  void check_real_range(std::span<const double> values) const;

  // The words of the whole line, separated as values are (common rule): by blanks (a tab of
  // the file is a blank) or by a comma, with or without blanks around it; two commas with
  // nothing but blanks between them give an empty word between them (an empty cell, a value
  // left out), as does a comma first on the line; commas after the last word give none. More
  // than max_words words throws ReadError, and so does a line that is a keyword of the file
  // (check_not_keyword: "expects <expected>").
  std::vector<std::string> words(size_t max_words = 50,
                                 std::string_view expected = "its values") const;
  // For a reader by words: throws ReadError when word k (from 0) of words() is an empty cell,
  // naming its column and the value it leaves out, by its name or else as value `number` of
  // the line (from 1): "The cell at column 14 is empty: the Young's modulus is missing".
  void check_cell(size_t k, std::string_view name, size_t number = 0) const;

  // The note of a number that separators may have split on the line read last: for the error of
  // that line, whose values the separators may have shifted (line_split_note: a comma before a
  // piece written with a zero first, "31,536,000" or "1,0E6"; a comma after digits alone and
  // before a digit, named as a likely decimal comma even when it stands alone, "0,67", since a
  // line in error gives other than is read; a group of digits grouped by blanks with a zero
  // first, "193 000 000 000"). Empty when the line holds none, or the line that the line readers
  // hold is another file's.
  std::string line_comma_note() const;
  // The note of a character a user cannot see on the line read last (unseen_character_note of
  // the whole line): for the error of that line, whose word, name or value it may have made
  // other than it shows (a type word that is no type, a name that matches none). Empty when the
  // line holds none, or the line that the line readers hold is another file's.
  std::string line_unseen_note() const;
  // The detail lines of an error as a read-error block writes them: the error's, then the note
  // of a number that separators may have split on the error's line (line_comma_note() for the
  // line read last; for an earlier line, the same note of that line as the file holds it, read
  // again: a comma that split the count off a `<count> <name>` line whose name names nothing once
  // END is read), and, for an error of the line read last, the note of a semicolon between two
  // numbers on it ("Column 7 of the line holds a semicolon, which separates no values: values
  // are separated by blanks, tabs or commas") and line_unseen_note(); each where the error gives
  // a reason (detail or room) that does not hold it already. A reader that writes its own error
  // block writes these, under the error's line (line_of).
  std::vector<std::string> error_detail(const ReadError& error) const;

  // The standard message blocks, to the listing unit, and to the screen unit as well when
  // the messages say so. Errors go to the listing first, warnings to the screen first.
  // Read error: an empty line, the heading, "File name.....: " with the name, "Read error in
  // line " with the error's line (line_of, I5) and the tail (" on input file"), then the room
  // line and the detail lines of the error (error_detail).
  void write_read_error(std::string_view heading, std::string_view tail,
                        const ReadError& error = {}) const;
  // An error of the file that no line of it is known to cause (an allocation of its read
  // refused): an empty line, the heading, "File name.....: " with the name, then the lines.
  void write_file_error(std::string_view heading, const std::vector<std::string>& lines) const;
  // Open error: an empty line, the heading, "File open Error", "File name.....: " with the
  // name (never the unit), "Error code....: " with the code (I5), and
  // "System reason.: " with the system's reason when the last open of the unit failed there
  // ("No such file or directory", "Is a directory"), then the folder searched, the note on a
  // character of the name that a user cannot see and the line that names the file
  // (open_failure_detail).
  void write_open_error(std::string_view heading, int code) const;
  // Unrecognised line that the reading passes over: an empty line, the heading, "Unkown data
  // group Identifier: ", "Specified identifier: " with the identifier as given, the place of
  // the line (below) and an empty line; screen first. The line's number is kept
  // (unknown_line_count, read_status).
  void write_unknown_line_warning(std::string_view heading, std::string_view identifier);
  // A line of the main input file (file flag 0) that the reader passes over, not being its
  // own: its number is kept (passed_over_lines) for the lines that no reader of the main
  // input takes (main_input_lines.hpp). Nothing is written. Lines passed over one after the
  // other are kept as one run of them.
  void pass_over() {
    if (!passed_over_.empty() && passed_over_.back().last + 1 >= line_counter_) {
      passed_over_.back().last = line_counter_;
    } else {
      passed_over_.push_back({line_counter_, line_counter_});
    }
  }
  // The runs of lines passed over, in line order.
  const std::vector<LineRun>& passed_over_lines() const { return passed_over_; }
  // Unrecognised line of a file that such a line refuses at its end: an empty line, the
  // heading, "Unknown data group identifier : " with the identifier as given and the place of
  // the line; screen first. The line's number is kept for unknown_lines_detail().
  void warn_unknown_group(std::string_view heading, std::string_view identifier);
  // The lines warned of by warn_unknown_group, and the line of the refusal of the file for
  // them: "Lines with an unknown data group identifier: " with their numbers (the first 20;
  // "..." after them when there are more).
  int unknown_line_count() const { return static_cast<int>(unknown_lines_.size()); }
  std::string unknown_lines_text() const;
  // A value of line `line` that the run reads and then does not use (a load on an end held
  // against it, a cylinder layer's value given to a helix layer), as the table of what each
  // value needs decides (value_uses.hpp, whose UNUSED_VALUE_TEXT gives the reason): the block of
  // write_unused_value_block; the line's number is kept (read_status).
  void warn_unused_value(std::string_view heading, int line, std::string_view reason);
  // The status of a read that reached its end: READ_WARNING when lines were warned of as
  // unknown (a read that goes on past them has read a file without them), values as not
  // used or lines after END as not read, else READ_OK.
  int read_status() const {
    return unknown_lines_.empty() && unused_value_lines_.empty() && first_after_end_ == 0
               ? READ_OK
               : READ_WARNING;
  }
  // Lines after END (lines_after_end.cpp). For a reader of a file of its own whose data end at
  // the current line, "END": reads the rest of the file once, keeping none of it, and warns of
  // the lines that are neither blank nor comments, which no one reads, in one block at the
  // first of them with their number (write_lines_after_end_block, under the warning heading);
  // a record too long to read counts as such a line. Nothing is written when there are none,
  // the usual case, which costs the one read that finds the end of the file. The line counter
  // stays END's, so that a check after END names its line, but the text of the line is gone
  // (whole() is empty): call it once the reader has taken what it needs of the line. The unit
  // is left at the end of the file (or at a record it cannot read, for closing). Returns
  // whether it warned: read_status() is READ_WARNING then.
  bool warn_lines_after_end();
  // "File name.....: " with the name: the first detail line of a failure of the file that no
  // line caused (a check after "END").
  std::string file_name_text() const;
  // "System reason.: " with the system's reason why the last open of the file failed
  // ("No such file or directory"); empty when the system gave none.
  std::string open_failure_text() const;
  // folder_searched_text of the file's unit.
  std::string folder_searched_text() const { return reader::folder_searched_text(unit_); }
  // The lines that say why an open of the file failed, for an open error after the file's
  // name: open_failure_text(), folder_searched_text(), the note on a character of the name
  // that a user cannot see (file_name_unseen_note) and the line that names the file
  // (NAMED_IN_TEXT of named_files.hpp), those that are not empty.
  std::vector<std::string> open_failure_detail() const;
  // The failure with file_name_text() before its detail lines; a failure reported already,
  // or one of the heading alone (behind the messages of a routine it called), stays as it is.
  AnalysisFailure naming_the_file(AnalysisFailure failure) const;

 private:
  static constexpr size_t kAllValues = SIZE_MAX;
  // A read target: a variable, a span, or a Placed value, whose value is read and which takes
  // the line's place once the line is read.
  template <class T>
  static T&& list_target(T&& target) {
    return std::forward<T>(target);
  }
  template <class T>
  static T& list_target(Placed<T>& target) {
    return target.value;
  }
  template <class T>
  void take_place(T&&) const {}
  template <class T>
  void take_place(Placed<T>& target) const {
    target.place = place();
  }
  template <class... T>
  void read_line(std::string_view text, ValueNames names, size_t required, T&&... targets) {
    static_assert((recio::kListTargetArgument<T> && ...), "read targets must be variables or spans");
    const recio::ListTarget list[] = {recio::ListTarget(list_target(std::forward<T>(targets)))...};
    const std::span<const recio::ListTarget> all(list, sizeof...(T));
    // The text of what the line must give is made only for the error.
    if (line_is_keyword_) check_not_keyword(expected_text(all, names));
    const recio::ListReadResult result = recio::read_list_items(text, all);
    check_outcome(result, all, names, required, text, whole().empty());
    note_line_values(text, result, all);
    (take_place(targets), ...);
  }
  template <class... T>
  static void read_word(std::string_view word, ValueNames names, T&&... targets) {
    static_assert((recio::kListTargetArgument<T> && ...), "read targets must be variables or spans");
    const recio::ListTarget list[] = {recio::ListTarget(targets)...};
    const std::span<const recio::ListTarget> all(list, sizeof...(T));
    if (word.empty()) check_empty_word(word, all, names);
    const recio::ListReadResult result = recio::read_list_items(word, all);
    check_outcome(result, all, names, kAllValues, word, word.empty());
    check_whole_word(word, result, all);
  }
  // Throws ReadError for a value that cannot be read or is not finite, and for one of the
  // first `required` values that the text leaves out (blank: the text is empty), naming the
  // column of an empty cell that leaves it out.
  static void check_outcome(const recio::ListReadResult& result,
                            std::span<const recio::ListTarget> targets, ValueNames names,
                            size_t required, std::string_view text, bool blank);
  // Throws ReadError naming the cell when the empty word stands at a comma of the current line
  // (empty_word_reason); a word past the line's last one is left to check_outcome.
  static void check_empty_word(std::string_view word, std::span<const recio::ListTarget> targets,
                               ValueNames names);
  // As empty_cell_reason for a word taken from the current line (take_word), without its
  // number ("The cell at column 1 is empty: a value is missing" where no name is given);
  // empty when the word is not empty or does not stand at a comma of the current line.
  static std::string empty_word_reason(std::string_view word, std::string_view missing);
  // Throws ReadError naming the word when the read of all its targets left text of it unread.
  static void check_whole_word(std::string_view word, const recio::ListReadResult& result,
                               std::span<const recio::ListTarget> targets);
  // What a read of the targets expects of a line, for the error of a keyword in its place:
  // "the <first name>", else "a value" or "<n> values".
  static std::string expected_text(std::span<const recio::ListTarget> targets, ValueNames names);
  // After a read of the current line's text (a part of whole()): the warning of the text after
  // the values read, and of a likely decimal comma on the line, once a line; or the refusal of
  // the line (warn_line_text). targets: those of the read.
  void note_line_values(std::string_view text, const recio::ListReadResult& result,
                        std::span<const recio::ListTarget> targets);
  // Writes the block of text not used (surplus: the text, from its first character on; empty
  // when there is none) and of a likely decimal comma on the current line, if either; keeps
  // the line for read_status(). Throws ReadError instead where the values read are not those
  // written (targets: those of a read of values from `read`; none for a reader by words, whose
  // words are numbers): a number that commas or blanks split into groups with a piece written
  // with a zero first ("31,536,000", "1,0E6", "750 000"), whose first piece is a value read,
  // wherever the other pieces fall; a likely decimal comma among the values read, unless its
  // first piece was read into an integer; such a comma, digits grouped by blanks whose first
  // word is a value read, or a leading empty cell, that leave a word of the surplus that reads
  // wholly as a number (surplus_reason, capitalised, gives the error's reason). A comma or a
  // group wholly in the surplus shifts no value read. grouped: whether the values read may begin
  // a group of digits (false where neither their list read found one, grouped_digits, nor one
  // goes on into the surplus, digit_group_goes_on; may_hold_digit_group for a reader by words).
  void warn_line_text(std::string_view surplus, std::string_view surplus_reason,
                      std::string_view read, std::span<const recio::ListTarget> targets,
                      bool grouped);
  // The line read last for a note in an error of it: whole(), when the line that the line
  // readers hold is this file's; else empty.
  std::string_view line_in_error() const;
  // The place of the current line in a warning: "File name.....: " with the name and
  // "Line number...: " with the line number (I5), " (a blank line)" after it for a blank line.
  void write_line_place(int unit) const;

  int unit_;
  std::string name_;
  MessageUnits messages_;
  std::string kept_;
  int line_counter_ = 0;
  std::vector<int> unknown_lines_;
  std::vector<int> unused_value_lines_;
  std::vector<LineRun> passed_over_;
  KeywordTest is_keyword_ = nullptr;
  KeywordTest is_main_input_keyword_ = nullptr;
  bool line_is_keyword_ = false;  // the current line is a keyword of the file
  std::string group_;             // the group the current line belongs to (its keyword line)
  int group_line_ = 0;
  std::string line_keyword_;      // the current line's keyword, when it is one
  std::string warning_heading_ = "** Warning in program QUELTA **";
  int line_text_noted_ = -1;      // the line whose text beyond its values was last warned of
  int first_after_end_ = 0;       // the first line after END warned of as not read (0: none)
};

// The block of write_unknown_line_warning for a line read before: line `line` of the file
// `file_name`, its identifier as compared, `blank` for a blank line, and a note on the line
// after its place (unseen_character_note), if any.
void write_unknown_line_block(const MessageUnits& messages, std::string_view heading,
                              std::string_view identifier, std::string_view file_name, int line,
                              bool blank, std::string_view note = {});

// A value that the run reads and then does not use: an empty line, the heading, "Value not
// used", "File name.....: " with the name, "Line number...: " with the line (I5), the reason
// and an empty line; screen first.
void write_unused_value_block(const MessageUnits& messages, std::string_view heading,
                              std::string_view file_name, int line, std::string_view reason);

// Lines after a file's END that are not read: an empty line, the heading, "Lines after END not
// read", "File name.....: " with the name, "Line number...: " with the first of them (I5), how
// many there are and from where ("1196 lines that are neither blank nor comments follow END in
// line 4, from this line on: none of them is read"; for one, "1 line that is neither blank nor
// a comment follows END in line 4: this line, which is not read") and an empty line; screen
// first. For a reader that finds the lines in a text of its own (the key files).
void write_lines_after_end_block(const MessageUnits& messages, std::string_view heading,
                                 std::string_view file_name, int end_line, int first_line,
                                 int count);

}  // namespace reader
