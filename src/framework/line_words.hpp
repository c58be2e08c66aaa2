#pragma once
// Blank-separated words of a fixed-length text line. Only the blank separates words: commas
// are part of a word (the line readers have made every tab of a file a blank). Texts keep the length the caller gave them.
#include <string>

// Moves the leading blanks of a text to its end; its length does not change.
void left_adjust(std::string& text);

// Upper-cases the letters a-z among the first n characters (at most the whole text).
void UPCASE(std::string& text, int n);

// Splits the line into its words, stored cut or blank-padded to each element's length, and
// blanks the line. At most max_words words are taken: when the line holds more, n_words is
// max_words and the line keeps the words not taken, left-adjusted (so a line that is not
// blank afterwards means that the words did not fit).
void SPLIT_WORDS(std::string& line, std::string* words, int max_words, int& n_words);

// Takes the first word off the line into word (cut or blank-padded to its length) and
// left-adjusts the rest of the line. A blank line gives a blank word.
void NEXT_WORD(std::string& line, std::string& word);

// Removes the first word of the line and left-adjusts the rest.
void DROP_FIRST_WORD(std::string& line);
