#pragma once
// An edit list parsed into a flat program of edit operations for the format interpreter.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace recio::detail {

struct EditOp {
  enum class Code : uint8_t {
    Literal,     // text pool [pos, pos + len)
    Skip,        // nX: n = w
    Slash,       // end of record
    Int,         // Iw
    Fixed,       // Fw.d
    Exponent,    // Ew.d
    General,     // Gw.d
    Text,        // A (w = 0) or Aw
    GroupOpen,   // repeat count in w; jump = index of the matching GroupClose
    GroupClose,  // jump = index of the matching GroupOpen
  };
  Code code;
  int w = 0;
  int d = 0;
  uint32_t jump = 0;
  uint32_t pos = 0;
  uint32_t len = 0;
  // GroupOpen: the group is one data edit, with an nX before it or not, which the
  // interpreter repeats in a loop of its own.
  bool one_field = false;

  bool is_data() const { return code >= Code::Int && code <= Code::Text; }
};

struct EditProgram {
  std::vector<EditOp> ops;
  std::string pool;            // texts of the literals
  uint32_t reversion = 0;      // where control goes back to when items remain at the end
  bool reversion_has_data = false;  // the part from there to the end holds a data edit
  int status = 0;              // 0, or kFormatSyntax when the text is no valid edit list
};

// Parses an edit list such as "(5X,'x=',I5,3(2X,G10.4))". Commas between items may be
// blanks; letters may be of either case. Anything else sets status to kFormatSyntax.
EditProgram parse_edit_list(std::string_view text);

}  // namespace recio::detail
