/*
 * Turns the text of an edit list into a flat array of operations by recursive descent. run calls
 * list, list calls item, and item either emits an operation or goes back into list for a
 * parenthesised group. A group is wrapped only after its contents are parsed, so repeat inserts
 * the opening operation in front of them and shifts the jumps behind it. Once the whole text is
 * read, run works out the reversion point and the one_field marks from the final indices.
 */
#include "platform/edit_list.hpp"

#include <cctype>

#include "platform/io_status.hpp"

namespace recio::detail {
namespace {

constexpr int kMaxNumber = 1000000;  // widths and counts
constexpr int kMaxDecimals = 500;    // digits of F, E and G (the editors' buffers hold them)
constexpr int kMaxDepth = 32;    // nesting of groups

class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  EditProgram run() {
    skip_blanks();
    if (!take('(') || !list(0) || !take(')')) return failed();
    skip_blanks();
    if (i_ != s_.size()) return failed();
    // Reversion: to the last group at the top level, with its repeat count, else the start.
    for (uint32_t k = 0; k < p_.ops.size(); ++k) {
      // "(I3,2(F8.2),A)" gives Int, GroupOpen, Fixed, GroupClose, Text, so reversion becomes 1; in
      // "(2I5)" the group is not marked and reversion stays 0.
      if (p_.ops[k].code == EditOp::Code::GroupOpen && top_level_group_[k]) p_.reversion = k;
    }
    for (size_t k = p_.reversion; k < p_.ops.size(); ++k) {
      if (p_.ops[k].is_data()) p_.reversion_has_data = true;
    }
    for (size_t k = 0; k < p_.ops.size(); ++k) {
      EditOp& op = p_.ops[k];
      if (op.code != EditOp::Code::GroupOpen) continue;
      // "(2(I5))" has its GroupOpen at 0 and its GroupClose at 2, so body is 1. For an empty group
      // body is 0 and jump - 1 is the GroupOpen itself, which is no data edit.
      const size_t body = op.jump - k - 1;
      op.one_field = p_.ops[op.jump - 1].is_data() &&
                     (body == 1 || (body == 2 && p_.ops[k + 1].code == EditOp::Code::Skip));
    }
    return std::move(p_);
  }

 private:
  EditProgram failed() {
    // A fresh program, so that operations parsed before the error do not come out with the status.
    EditProgram p;
    p.status = kFormatSyntax;
    return p;
  }

  void skip_blanks() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
  }
  char peek() {
    skip_blanks();
    return i_ < s_.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(s_[i_]))) : '\0';
  }
  bool take(char c) {
    if (peek() != c) return false;
    ++i_;
    return true;
  }
  // An unsigned number; a blank ends it. -1 when there is none or it is too large.
  int number() {
    skip_blanks();
    if (i_ >= s_.size() || !std::isdigit(static_cast<unsigned char>(s_[i_]))) return -1;
    int v = 0;
    while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
      v = v * 10 + (s_[i_++] - '0');
      // Tested after each digit: v is at most 1000000 before the next one, so v * 10 + 9 fits an
      // int.
      if (v > kMaxNumber) return -1;
    }
    return v;
  }

  uint32_t emit(EditOp op) {
    p_.ops.push_back(op);
    top_level_group_.push_back(false);
    return static_cast<uint32_t>(p_.ops.size() - 1);
  }
  // Wraps ops [first, end) into a group repeated n times; a repeated edit is no group for
  // reversion.
  void repeat(uint32_t first, int n, bool real_group, int depth) {
    EditOp open{EditOp::Code::GroupOpen};
    open.w = n;
    p_.ops.insert(p_.ops.begin() + first, open);
    top_level_group_.insert(top_level_group_.begin() + first, real_group && depth == 0);
    // Inner groups are wrapped before outer ones, so the jumps found here lead to operations that
    // the insertion has moved up by one.
    for (size_t k = first + 1; k < p_.ops.size(); ++k) {
      if (p_.ops[k].code == EditOp::Code::GroupOpen || p_.ops[k].code == EditOp::Code::GroupClose) {
        ++p_.ops[k].jump;
      }
    }
    EditOp close{EditOp::Code::GroupClose};
    close.jump = first;
    const uint32_t c = emit(close);
    p_.ops[first].jump = c;
  }

  // Items up to the closing parenthesis of the list (not taken).
  bool list(int depth) {
    if (depth > kMaxDepth) return false;
    if (peek() == ')') return true;
    for (;;) {
      if (!item(depth)) return false;
      const char c = peek();
      if (c == ')') return true;
      if (c == ',') {
        ++i_;
        // A comma needs an item after it: "(I5,)" is refused, though "()" is a valid empty list.
        if (peek() == ')') return false;
      }
    }
  }

  bool literal(char q) {
    ++i_;
    EditOp op{EditOp::Code::Literal};
    op.pos = static_cast<uint32_t>(p_.pool.size());
    for (;;) {
      if (i_ >= s_.size()) return false;
      const char c = s_[i_++];
      if (c == q) {
        // A doubled quote stands for one quote character in the text and does not end it.
        if (i_ < s_.size() && s_[i_] == q) {
          ++i_;
        } else {
          break;
        }
      }
      p_.pool.push_back(c);
    }
    op.len = static_cast<uint32_t>(p_.pool.size()) - op.pos;
    emit(op);
    return true;
  }

  bool item(int depth) {
    const char q = peek();
    if (q == '\'' || q == '"') return literal(q);
    const int count = number();
    // A missing count gives -1, so a written 0 can be told apart and refused.
    if (count == 0) return false;
    // Where this item's operations begin, and where repeat will insert the GroupOpen.
    const uint32_t first = static_cast<uint32_t>(p_.ops.size());
    const char c = peek();
    if (c == '\0') return false;
    ++i_;
    EditOp op{};
    switch (c) {
      case '(':
        if (!list(depth + 1) || !take(')')) return false;
        repeat(first, count > 0 ? count : 1, true, depth);
        return true;
      case 'X':
        if (count < 0) return false;
        op.code = EditOp::Code::Skip;
        op.w = count;
        emit(op);
        return true;
      case '/':
        op.code = EditOp::Code::Slash;
        break;
      case 'I':
        op.code = EditOp::Code::Int;
        if ((op.w = number()) < 0) return false;
        break;
      case 'A':
        op.code = EditOp::Code::Text;
        // A width must follow the letter directly: in "(A 5X)" the 5 belongs to the X.
        if (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_])) && (op.w = number()) <= 0) {
          return false;
        }
        break;
      case 'F':
      case 'E':
      case 'G':
        op.code = c == 'F' ? EditOp::Code::Fixed : c == 'E' ? EditOp::Code::Exponent : EditOp::Code::General;
        if ((op.w = number()) <= 0 || !take('.') || (op.d = number()) < 0 || op.d > kMaxDecimals) return false;
        if (c != 'F' && op.d == 0) return false;
        break;
      default:
        return false;
    }
    emit(op);
    if (count > 1) repeat(first, count, false, depth);
    return true;
  }

  std::string_view s_;
  size_t i_ = 0;
  EditProgram p_;
  // Parallel to p_.ops: whatever adds an operation must add an entry here at the same index.
  std::vector<bool> top_level_group_;
};

}  // namespace

EditProgram parse_edit_list(std::string_view text) { return Parser(text).run(); }

}  // namespace recio::detail
