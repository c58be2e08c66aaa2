#pragma once
// The message log (the program name + ".MLG" on the framework print unit), the optional
// framework input file, the texts of I/O status codes and the keyed message buffer.
#include <string>
#include <string_view>

// Opens the message log for the program NAME on UNIT, keeping an earlier log as its ".bak".
// The setting "OUTNAME" names another log, or "NOOPEN" for none. A log that cannot be opened
// ends the run with exit code 1 and a message.
void OPEN_MESSAGE_LOG(std::string_view name, int unit);
// Opens the file named by the setting "INPNAME" for reading on UNIT, when it is not blank.
void OPEN_FRAMEWORK_INPUT(std::string_view name, int unit);
// The text of an I/O status code, as "    29:FILE NOT FOUND".
void IO_ERROR_TEXT(int iostat, std::string& text);
// OP "CLEAR", "APPEND", "GET" or "PRINT" (any letter case) on the entries of KEY (all entries
// for a blank KEY). LINES has N entries; NOUT is the count returned by "GET"; STATUS 0, or -1
// when the buffer (120 entries) or LINES is full.
void MESSAGE_BUFFER(std::string_view op, std::string_view key, std::string* lines, int n,
                    int& nout, int& status);

// The name the message log was opened under (90 characters, blank before).
const std::string& message_log_name();
// Empties the message buffer and forgets the log name (tests).
void reset_message_log();
