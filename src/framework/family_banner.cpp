/*
 * Draws the five-letter banner from tables of asterisk strings, in a wide and a narrow alphabet.
 * Both public functions hand five letters and a gap to compose, which joins them row by row, and
 * keep the result in a static vector for later calls.
 */
#include "framework/family_banner.hpp"

#include <array>
#include <string_view>

namespace {

using Letter = std::array<std::string_view, 10>;

// Letters 16 columns wide, strokes three asterisks thick.
constexpr Letter kWideP = {"************    ", "**************  ", "***        **** ",
                           "***         *** ", "***        **** ", "**************  ",
                           "************    ", "***             ", "***             ",
                           "***             "};
constexpr Letter kWideO = {"   **********   ", " ************** ", "****        ****",
                           "***          ***", "***          ***", "***          ***",
                           "***          ***", "****        ****", " ************** ",
                           "   **********   "};
// The first seven rows equal those of kWideP and the leg fills the last three, so a change to the
// bowl belongs in both tables.
constexpr Letter kWideR = {"************    ", "**************  ", "***        **** ",
                           "***         *** ", "***        **** ", "**************  ",
                           "************    ", "***     ****    ", "***       ****  ",
                           "***         ****"};
constexpr Letter kWideV = {"***          ***", "***          ***", " ***        *** ",
                           " ***        *** ", "  ***      ***  ", "  ***      ***  ",
                           "   ***    ***   ", "   ***    ***   ", "    ********    ",
                           "      ****      "};
constexpr Letter kWideA = {"      ****      ", "     ******     ", "    ***  ***    ",
                           "   ***    ***   ", "  ***      ***  ", " ************** ",
                           "****************", "***          ***", "***          ***",
                           "***          ***"};

// Letters 12 columns wide, strokes two asterisks thick.
constexpr Letter kNarrowP = {"*********   ", "**********  ", "**      *** ", "**       ** ",
                             "**      *** ", "**********  ", "*********   ", "**          ",
                             "**          ", "**          "};
constexpr Letter kNarrowO = {"  ********  ", " ********** ", "***      ***", "**        **",
                             "**        **", "**        **", "**        **", "***      ***",
                             " ********** ", "  ********  "};
// As in the wide alphabet, the first seven rows are those of kNarrowP.
constexpr Letter kNarrowR = {"*********   ", "**********  ", "**      *** ", "**       ** ",
                             "**      *** ", "**********  ", "*********   ", "**    ***   ",
                             "**     ***  ", "**      *** "};
constexpr Letter kNarrowV = {"**        **", "**        **", " **      ** ", " **      ** ",
                             "  **    **  ", "  **    **  ", "   **  **   ", "   **  **   ",
                             "    ****    ", "     **     "};
constexpr Letter kNarrowA = {"     **     ", "    ****    ", "   **  **   ", "  **    **  ",
                             " **      ** ", " ********** ", "************", "**        **",
                             "**        **", "**        **"};

// Joins the letters side by side, with gap blanks between neighbours. Nothing is padded or
// measured here: the columns line up because the ten strings of a letter have equal width, so an
// edited row must keep its trailing blanks.
std::vector<std::string> compose(const std::array<const Letter*, 5>& letters, size_t gap) {
  std::vector<std::string> rows(10);
  for (size_t r = 0; r < 10; ++r)
    for (size_t k = 0; k < letters.size(); ++k) {
      // The gap goes before every letter but the first, so a row has no margin at either end: five
      // letters have four gaps.
      if (k > 0) rows[r].append(gap, ' ');
      rows[r].append((*letters[k])[r]);
    }
  return rows;
}

}  // namespace

const std::vector<std::string>& long_family_banner() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The row width is 5 * 16 + 4 * 5 = 100, and long_head places the banner by that figure.
  static const std::vector<std::string> rows =
      compose({&kWideP, &kWideO, &kWideR, &kWideV, &kWideA}, 5);
  return rows;
}

const std::vector<std::string>& short_family_banner() {
  // Here the row width is 5 * 12 + 4 * 3 = 72.
  static const std::vector<std::string> rows =
      compose({&kNarrowP, &kNarrowO, &kNarrowR, &kNarrowV, &kNarrowA}, 3);
  return rows;
}
