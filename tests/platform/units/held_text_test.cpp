// Held text read back in pieces gives the text appended, whole and in order, into a string or
// into room that is not filled first, whatever the pieces' size.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/held_text.hpp"
#include "platform/large_block.hpp"

namespace {

// The text of `held` read back in pieces of at most `piece` bytes into a Text.
template <class Text>
std::string read_back(const recio::HeldText& held, size_t piece) {
  Text text;
  size_t at = 0;
  while (held.read_part(at, text, piece)) {
  }
  EXPECT_EQ(at, held.size());
  return std::string(text.data(), text.size());
}

TEST(HeldText, ReadBackInPiecesGivesTheTextAppended) {
  recio::HeldText held;
  std::string whole;
  for (int k = 0; k < 300; ++k) {
    // Lines of every length up to past a piece, one of them a long run of one byte.
    const std::string line = std::to_string(k) + std::string(static_cast<size_t>(k * 37 % 701), 'a' + k % 26) + "\n";
    held.append(line);
    whole += line;
  }
  held.append(std::string(70000, ','));
  whole += std::string(70000, ',');
  ASSERT_EQ(held.size(), whole.size());
  for (const size_t piece : {size_t{7}, size_t{4096}, size_t{1} << 16, whole.size() + 1}) {
    SCOPED_TRACE(piece);
    EXPECT_EQ(read_back<std::string>(held, piece), whole);
    EXPECT_EQ(read_back<recio::LargeVector<char>>(held, piece), whole);
  }
  // Nothing is left past the end, and nothing is read into a piece of no bytes.
  size_t at = held.size();
  recio::LargeVector<char> text;
  EXPECT_FALSE(held.read_part(at, text, 10));
  at = 0;
  EXPECT_FALSE(held.read_part(at, text, 0));
  EXPECT_TRUE(text.empty());
}

}  // namespace
