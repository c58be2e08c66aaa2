#pragma once
// The eigenmode file of the modal damping analysis, read line by line: comment lines are
// skipped but counted, values are read free-format from the whole line. The first data line
// holds NMODE, NLEVEL, EQUIDISTANT_FLAG and MODE_FORM; NLEVEL lines of level coordinate and
// effective tension follow; then per mode a line with its eigen period and NLEVEL lines with
// the shape (MODE_FORM 3: shape, slope and curvature) at each level.
//
// A line that ends before it gives every value it is read for, a value that cannot be read, a
// keyword of the main input in place of a line, the end of the file, a data line after the last
// mode, and contents that the analysis cannot use (no mode, fewer than 2 levels, level
// coordinates that do not increase, an eigen period not above 0) throw reader::ReadError; the
// caller writes the read-error block. Text of a line after the values it is read for, and a
// likely decimal comma, are warned of at the line ("** Warning in routine MODAL_DAMPING **",
// the toolkit's block), and read_status() says so. The file is closed when the object goes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/reader/input_file.hpp"

struct EigenmodeHeader {
  int NMODE = 0;
  int NLEVEL = 0;
  int EQUIDISTANT_FLAG = 0;
  int MODE_FORM = 0;  // 1 or 3 (any other value in the file reads as 1)
};

class EigenmodeFile {
 public:
  // name: the file name as the analysis holds it (folder in front); listing_unit: the print unit of
  // the messages (RECOLINE's, the warning and the error blocks; none when negative);
  // main_input_keywords: the main input's keyword test (none: a read without a main input).
  EigenmodeFile(std::string_view name, int listing_unit,
                reader::InputFile::KeywordTest main_input_keywords = nullptr);
  ~EigenmodeFile();
  EigenmodeFile(const EigenmodeFile&) = delete;
  EigenmodeFile& operator=(const EigenmodeFile&) = delete;

  // Opens the file on unit 101 (ending the message log's connection there). On failure
  // writes the open-error block and returns false.
  bool open();

  EigenmodeHeader header();
  // coord, tension: the nlevel level lines, grown line by line, so that a count in the header
  // beyond the lines of the file ends in a read error rather than in memory for the count;
  // lines: the line of each level.
  void levels(int nlevel, std::vector<float>& coord, std::vector<float>& tension,
              std::vector<int>& lines);
  // One mode: its period and nlevel shape values (with mode form 3 also slope and
  // curvature; otherwise those are not touched).
  void mode(int nlevel, int mode_form, float& period, float* shape, float* slope,
            float* curvature);

  // After the last mode: the rest of the file holds blank lines at most.
  void end(const EigenmodeHeader& h);
  // reader::READ_WARNING when a line was warned of, else READ_OK.
  int read_status() const { return in_.read_status(); }

  // Throws the read error of the current line with a line of explanation.
  [[noreturn]] void fail(std::string explanation) const;
  // Throws the read error of an earlier line (a level's) with a line of explanation.
  [[noreturn]] void fail_at(int line, std::string explanation) const;
  // The error to report for an error met after the header: where the file's data lines (the
  // rest of the file counted, blank lines at its end aside) are not the 1 + NLEVEL +
  // NMODE (1 + NLEVEL) that the header asks for, a level or shape line too many or too few has
  // shifted every line after it, and the error is one of the header's line, naming its counts,
  // the lines they ask for and those the file has, then the line and the error met; else (and
  // for a value that cannot be read, which no shift explains) the error as it is. An error of a
  // line whose count reads past it keeps the notes of that line (a likely decimal comma).
  reader::ReadError error_of_counts(const reader::ReadError& error);
  // The read-error block: heading, "Read error from eignemode file", the name, the error's line
  // (InputFile::line_of) and the explanation lines of the error (InputFile::error_detail).
  void write_read_error(const reader::ReadError& error) const;

 private:
  // The next data line, counted (data_lines_, trailing_blanks_).
  void next();
  // Counts the line just read.
  void count_line();

  std::string name_;  // without trailing blanks
  int listing_unit_;
  reader::InputFile in_;
  bool open_ = false;
  EigenmodeHeader header_;
  int header_line_ = 0;        // the header's line, once its counts are read
  int64_t data_lines_ = 0;     // the data lines read so far
  int64_t trailing_blanks_ = 0;  // the blank lines among them since the last line with data
};

