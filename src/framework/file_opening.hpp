#pragma once
// The run framework's file opening: a file name in three parts and a status word. "NEW" and
// "PRINT" first keep an existing file of that name as name + ".bak".
#include <string>
#include <string_view>

// FULL receives prefix, name and suffix, each without trailing blanks, cut at FULL's length;
// a prefix that fills FULL leaves out name and suffix.
void FILE_NAME_FROM_PARTS(std::string_view prefix, std::string_view name,
                          std::string_view suffix, std::string& full);
// Opens UNIT on the file named by the parts. STATUS: "OLD", "READ", "APPEND", "NEW", "PRINT",
// "SCRATCH" or "UNKNOWN" (upper case). FORM: "FORMATTED", "UNFORMATTED" or
// "IEEE-UNFORMATTED", optionally followed by "=" and a record length of four columns.
// IOSTAT is 0 on success. "UNKNOWN" creates a missing file and empties an existing one;
// "APPEND" keeps it. "PRINT" opens a listing (recio::OpenOptions::listing). A backup that cannot be made ends the run with exit code 1; where its
// name is longer than the system allows, none is made and the NEW open of an existing file
// fails. The name is used whole, never cut.
void OPEN_FILE(int unit, std::string_view prefix, std::string_view name, std::string_view suffix,
               std::string_view status, std::string_view form, int& iostat);
// OPEN_FILE of a formatted file; the status word "NEW" is passed on as "PRINT".
void OPEN_FORMATTED(int unit, std::string_view prefix, std::string_view name,
                    std::string_view suffix, std::string_view status, int& iostat);
// Opens a direct-access file; RECL is the record length in 4-byte words.
void OPEN_DIRECT_FILE(int unit, std::string_view prefix, std::string_view name,
                      std::string_view suffix, std::string_view status, int recl,
                      std::string_view form, int& iostat);
// Closes UNIT, keeping its file.
void CLOSE_UNIT(int unit, int& iostat);
// Renames OLD to NEW, replacing an earlier NEW. STATUS: 0 done, 1 there is no file OLD,
// -1 the backup could not be made, -2 a name is longer than the system allows
// (recio::os_path_length_problem). While the run holds its outputs (platform/held_outputs.hpp),
// the rename waits for their release: STATUS 0.
void BACKUP_RENAME(std::string_view old_name, std::string_view new_name, int& status);
// The file side of BACKUP_RENAME, for names without trailing blanks.
int RENAME_FILE(std::string_view old_name, std::string_view new_name);

// Splits a form word such as "UNFORMATTED=0400" into the word and its record length (0 when
// none is given); false when the record length cannot be read.
bool split_form_word(std::string_view form, std::string& word, int& recl);

// Error status of an open with an unknown status or form word.
inline constexpr int kOpenKeywordError = 45;
