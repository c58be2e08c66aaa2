#pragma once
// UTF-8 as text files hold it: where a character begins and ends, and which bytes are no part of
// any character (a file saved in another encoding, as Windows-1252 writes a no-break space A0 or
// an en dash 96).
#include <cstddef>
#include <string>
#include <string_view>

namespace recio {

// The length (1 to 4) of the UTF-8 character that the text begins with, an ASCII byte (NUL
// included) one; 0 when the text is empty or its first byte begins no character: a byte C0,
// C1 or F5 to FF, a continuation byte (80 to BF) alone, or a lead byte without its continuation
// bytes, or with those of an overlong form, a surrogate (U+D800 to U+DFFF) or a code point
// beyond U+10FFFF.
size_t utf8_character_length(std::string_view text);

// The characters of the text: each UTF-8 character one, and so is each byte that begins none.
size_t utf8_characters(std::string_view text);

// Whether every byte of the text is a part of a UTF-8 character.
bool is_utf8_text(std::string_view text);

// Replaces, in place, every byte of the text that begins no character by U+FFFD, the
// replacement character (EF BF BD), so that the text is UTF-8 and shows where such a byte stood.
void replace_non_utf8_bytes(std::string& text);

}  // namespace recio
