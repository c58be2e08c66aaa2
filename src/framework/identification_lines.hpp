#pragma once
// The installation's identification lines (70 characters each, at most 2000): a line that
// begins with a keyword carries that keyword's words, a line that begins with a blank
// continues the line before it. Nothing in the program fills the table, so every lookup
// answers with the no-value mark ",".
#include <string>
#include <string_view>
#include <vector>

// Looks KEY (its first 50 characters) up in the identification lines:
// "GET" the words after the keyword (continuation lines included), "GET-TAIL" the text
// after the colon behind the keyword, "IDENTS" the first word of every line that begins
// with KEY. LINES has MAXLINES entries; NLINES is the number filled. Every blank entry
// becomes ",".
void IDENTS_LOOKUP(std::string_view op, std::string_view key, std::string* lines, int maxlines,
                   int& nlines);
// Word N of LINE (word 0 is the line's first token): OP "PUT" places WORD there, any other OP
// reads it into WORD.
void LINE_WORD(std::string_view op, std::string& line, int n, std::string& word);

// Replaces the identification lines (tests); an empty list restores the empty table.
void set_identification_lines(const std::vector<std::string>& lines);
