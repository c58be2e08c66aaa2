#include <gtest/gtest.h>

#include <utility>

#include "platform/fixed_text.hpp"
#include "platform/os_path.hpp"

namespace {

TEST(FixedText, CutPadTrimAndCompare) {
  EXPECT_EQ(recio::fixed("abc", 5), "abc  ");
  EXPECT_EQ(recio::fixed("abcdef", 3), "abc");
  std::string dest(4, 'x');
  recio::assign_fixed(dest, "ab");
  EXPECT_EQ(dest, "ab  ");
  recio::assign_fixed(dest, "longer");
  EXPECT_EQ(dest, "long");
  recio::assign_fixed(dest, std::string_view(dest).substr(1));
  EXPECT_EQ(dest, "ong ");
  EXPECT_EQ(recio::trim_right("a b  "), "a b");
  EXPECT_EQ(recio::len_trim("    "), 0u);
  EXPECT_EQ(recio::len_trim(" x\t "), 3u);  // a tab is no blank
  // Blanks are skipped by words of eight: a last character at any place in the word.
  for (size_t size = 0; size <= 40; ++size) {
    for (size_t last = 0; last <= size; ++last) {
      std::string text(size, ' ');
      if (last > 0) text[last - 1] = last % 2 ? 'x' : '\0';
      if (last > 1) text[0] = 'a';
      EXPECT_EQ(recio::len_trim(text), last) << "size " << size << ", last non-blank " << last;
    }
  }
  EXPECT_TRUE(recio::same_text("END", "END   "));
  EXPECT_FALSE(recio::same_text("END", "end"));
  EXPECT_FALSE(recio::same_text(" END", "END"));
}

TEST(FixedText, UpperCasesOnlyAtoZ) {
  std::string s = "abz AZ 09 \xe9\xfc_{}";
  recio::upper_az(s);
  EXPECT_EQ(s, "ABZ AZ 09 \xe9\xfc_{}");
  EXPECT_EQ(recio::upper_az_copy("end"), "END");
}

// Every byte value at every place of a word of eight and of the bytes after it: the letters
// a-z alone change, whatever their neighbours (bytes above 0x7F among them).
TEST(FixedText, UpperCasesEveryByteValueAtEveryPlace) {
  for (size_t length : {size_t{1}, size_t{8}, size_t{11}, size_t{16}}) {
    for (size_t at = 0; at < length; ++at) {
      for (int b = 0; b < 256; ++b) {
        std::string s(length, '\xff');
        for (size_t k = 0; k < length; ++k) s[k] = static_cast<char>((b + 37 * k) % 256);
        s[at] = static_cast<char>(b);
        std::string expected = s;
        for (char& c : expected)
          if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
        recio::upper_az(s);
        ASSERT_EQ(s, expected) << "length " << length << ", byte " << b << " at " << at;
      }
    }
  }
}

TEST(OsPath, TrimsBlanksAndTurnsBackslashes) {
  EXPECT_EQ(recio::os_path("quelta.log   "), "quelta.log");
  EXPECT_EQ(recio::os_path("data\\sub\\x.inp "), "data/sub/x.inp");
  EXPECT_EQ(recio::os_path("  lead.txt"), "  lead.txt");
  EXPECT_EQ(recio::os_path("    "), "");
}

// The folder whose names a file's creation, removal or rename changes.
TEST(OsPath, TheFolderOfAPath) {
  const std::pair<const char*, const char*> cases[] = {
      {"quelta.log", "."},         {"out/quelta.log", "out"}, {"/quelta.log", "/"},
      {"/runs/a/b.sfd", "/runs/a"}, {"runs//b.sfd", "runs"},  {"./b.sfd", "."},
  };
  for (const auto& [path, folder] : cases) EXPECT_EQ(recio::os_folder(path), folder) << path;
}

// The system's limits: 255 bytes a part between slashes (backslashes count as slashes,
// trailing blanks not at all) and fewer than 4096 bytes in all.
TEST(OsPath, NamesBeyondTheSystemsLimitsAreTold) {
  const std::string part255(255, 'p');
  const struct {
    std::string name;
    std::string problem;
  } cases[] = {
      {part255, ""},
      {part255 + "   ", ""},
      {"dir/" + part255, ""},
      {part255 + "\\" + part255, ""},
      {part255 + "q", "a part of it has 256 bytes, more than the 255 that the system allows"},
      {"a/" + part255 + "q/b", "a part of it has 256 bytes, more than the 255 that the system allows"},
      {"a\\" + part255 + "qq", "a part of it has 257 bytes, more than the 255 that the system allows"},
      {std::string(4095, '/'), ""},
      {std::string(4096, '/'), "it has 4096 bytes, more than the 4095 that the system allows"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.size());
    EXPECT_EQ(recio::os_path_length_problem(c.name), c.problem);
  }
}

}  // namespace
