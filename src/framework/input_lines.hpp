#pragma once
// Line input shared by every reader: the next line that is not a comment, and tables of
// lines up to a line "END".
//
// Lines are left-adjusted first; a line that then begins with "**", "'" or "!" is a comment.
// Blank lines are data. The commas after a line's last word (a spreadsheet row's empty cells)
// are no part of it, as trailing blanks are not: a row of empty cells alone is a blank line. A tab is read as a blank, so it separates values and words and
// left-adjusts a line as a blank does.
// A record longer than recio::kMaxRecordLength (1 MiB) is a failed read of that line
// (error code recio::kInputRecordTooLong), so no input can exhaust memory; its message says
// that the line is too long, with the limit, and the next read goes on with the line after it.
// Line readers return status 0 (a line), -1 (read failed) or -2 (end of file) and add 1 to
// the caller's line counter for every physical read, the failing or end-of-file read
// included. They write their messages to message_unit when it is 0 or more; a message names
// the file open on the unit by its name, never by the unit.
// Table readers return 0 (the table ended at "END" in any case, or at the end of the file)
// or -1 (a read failed, or the table does not fit the caller's array), reset the line
// counter on entry and write their messages only to a message_unit above 0.
//
// The routines keep work buffers between calls (no allocation per line once warm) and are
// not re-entrant.
#include <string>
#include <string_view>

// Reads the next non-comment line as 80 characters (a longer record is cut, a shorter one
// padded), left-adjusted. The caller's text keeps its length if it holds 80 or more
// characters (blanks after column 80); a shorter text is made 80 long.
void RECOLIN(std::string& line, int& line_counter, int unit, int& status, int message_unit);

// As RECOLIN for lines of up to 1000 characters, handed back as far as the caller's text
// (whose length the caller set) holds them; the rest of the text is blank. On the end of
// the file or a read error the text is blank.
void RECOLINE(std::string& line, int& line_counter, int unit, int& status, int message_unit);

// The whole left-adjusted line of the last successful RECOLIN or RECOLINE read, not cut to
// 80 or 1000 characters and without trailing blanks or commas, so that values beyond the stored
// columns are not lost. Valid until the next call of a line or table reader.
std::string_view WHOLE_INPUT_LINE();

// The record of that line as the file holds it (its indent kept, tabs as blanks), of which
// WHOLE_INPUT_LINE() is a part: the place of a character in the line as an editor shows it.
std::string_view WHOLE_INPUT_RECORD();

// Counts the data lines of a table up to "END" or the end of the file.
void NATLIN(int unit, int& n_lines, int& line_counter, int message_unit, int& status);

// Reads the data lines of a table up to "END" into lines[0..max_lines-1], each stored as
// read (left-adjusted, letter case kept) in 80 characters as RECOLIN stores them. A table
// with more data lines than max_lines is an error (status -1, message, n_lines = max_lines).
void RATLIN(int unit, std::string* lines, int max_lines, int& n_lines, int& line_counter,
            int message_unit, int& status);

// As RATLIN with lines of up to 1000 characters; each element keeps the length the caller
// gave it, is blanked and receives the line up to its last non-blank character, cut to
// that length.
void RATLINE(int unit, std::string* lines, int max_lines, int& n_lines, int& line_counter,
             int message_unit, int& status);

// Drops the work buffers (tests).
void RESET_INPUT_LINES();
