#include "platform/layout.hpp"

#include <cmath>
#include <memory>
#include <unordered_map>

#include "platform/edit_list.hpp"
#include "platform/io_status.hpp"
#include "platform/numeric_editors.hpp"
#include "platform/stop_request.hpp"
#include "platform/thread_kept.hpp"
#include "platform/unheld_fields.hpp"

namespace recio {
namespace {

using detail::EditOp;
using detail::EditProgram;

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Parsed edit lists by their text. The last one used is checked first: layouts are mostly
// written in runs of the same line.
struct ProgramCache {
  std::unordered_map<std::string, std::unique_ptr<EditProgram>, TextHash, std::equal_to<>> map;
  std::string last_text;
  const EditProgram* last = nullptr;

  const EditProgram& get(std::string_view text) {
    if (last != nullptr && text == last_text) return *last;
    auto it = map.find(text);
    if (it == map.end()) {
      it = map.emplace(std::string(text), std::make_unique<EditProgram>(detail::parse_edit_list(text))).first;
    }
    last_text.assign(text);
    last = it->second.get();
    return *last;
  }
};

ProgramCache& cache() {
  static ProgramCache c;
  return c;
}

// The scalar values of the items in order.
class ItemCursor {
 public:
  explicit ItemCursor(std::span<const Item> items) : items_(items) { settle(); }
  bool more() const { return i_ < items_.size(); }
  const Item& item() const { return items_[i_]; }
  size_t index() const { return k_; }
  void advance() {
    ++k_;
    settle();
  }

 private:
  void settle() {
    while (i_ < items_.size() && k_ >= items_[i_].count()) {
      ++i_;
      k_ = 0;
    }
  }
  std::span<const Item> items_;
  size_t i_ = 0;
  size_t k_ = 0;
};

enum class Edited { Held, Unheld, Mismatch };

inline Edited held(bool h) { return h ? Edited::Held : Edited::Unheld; }

// Appends the blanks that nX edits left pending, if any.
void put_pending_blanks(std::string& rec, int& pending_blanks) {
  if (pending_blanks == 0) return;
  rec.append(static_cast<size_t>(pending_blanks), ' ');
  pending_blanks = 0;
}

// Writes one scalar by a data edit after `lead` blanks (a real's numeric field takes them in
// with it; they are written whatever the outcome). Unheld: the field shows asterisks or the
// text of an Infinity or a NaN; Mismatch: the edit does not suit the value's type.
Edited edit_value(std::string& rec, const EditOp& op, const Item& item, size_t k, int lead) {
  using C = EditOp::Code;
  const Item::Kind kind = item.scalar_kind();
  const bool numeric = op.code == C::Fixed || op.code == C::Exponent || op.code == C::General;
  if ((kind != Item::Kind::Real && kind != Item::Kind::Double) || !numeric) {
    put_pending_blanks(rec, lead);
    if (kind == Item::Kind::Int && (op.code == C::Int || op.code == C::General))
      return held(detail::edit_integer(rec, item.int_at(k), op.w));
    if (kind == Item::Kind::Text && (op.code == C::Text || op.code == C::General)) {
      detail::edit_text(rec, item.text_at(k), op.w);
      return Edited::Held;
    }
    return Edited::Mismatch;
  }
  const bool real = kind == Item::Kind::Real;
  const double x = real ? static_cast<double>(item.real_at(k)) : item.double_at(k);
  switch (op.code) {
    case C::Fixed: return held(detail::edit_fixed(rec, x, op.w, op.d, lead));
    case C::Exponent: return held(detail::edit_exponent(rec, x, op.w, op.d, lead));
    default:
      return held(real ? detail::edit_general(rec, item.real_at(k), op.w, op.d, lead)
                       : detail::edit_general(rec, x, op.w, op.d, lead));
  }
}

// The edit descriptor of a data edit as an edit list writes it ("F8.3", "I5").
std::string edit_descriptor(const EditOp& op) {
  using C = EditOp::Code;
  const char letter = op.code == C::Int ? 'I' : op.code == C::Fixed ? 'F' : op.code == C::Exponent ? 'E' : 'G';
  std::string text = letter + std::to_string(op.w);
  if (op.code != C::Int) text += "." + std::to_string(op.d);
  return text;
}

// The field from rec[start] did not hold the value of item k. In a listing a finite value is
// written in full instead: with as many characters as it needs, after one blank where it would
// touch the text before it. Otherwise the field stays, and is noted unless it is an integer
// field whose asterisks are kept.
[[gnu::cold, gnu::noinline]] void unheld_field(std::string& rec, size_t start, const EditOp& op,
                                               const Item& item, size_t k,
                                               const RecordDestination& to) {
  if (to.unheld != nullptr) {
    ++*to.unheld;
    return;
  }
  const Item::Kind kind = item.scalar_kind();
  const bool finite = kind == Item::Kind::Int ||
                      std::isfinite(kind == Item::Kind::Real ? static_cast<double>(item.real_at(k))
                                                             : item.double_at(k));
  if (finite && kind == Item::Kind::Int && integer_asterisks_kept()) return;
  if (finite && to.listing) {
    rec.resize(start);
    if (start > 0 && rec.back() != ' ') rec.push_back(' ');
    const size_t from = rec.size();
    EditOp full = op;
    // I0 takes the digits alone; a real field of 320 more characters than its decimals holds
    // any double in any form.
    full.w = kind == Item::Kind::Int ? 0 : op.d + 320;
    edit_value(rec, full, item, k, 0);
    const size_t digits = rec.find_first_not_of(' ', from);
    rec.erase(from, digits - from);
    return;
  }
  note_unheld_field(UnheldField{finite ? UnheldValue::TooWide : UnheldValue::NotFinite,
                                std::string(to.file), rec, start + 1, edit_descriptor(op)});
}

// Writes the cursor's value by the data edit after the pending blanks, which it takes, and
// moves the cursor on; false when the edit does not suit the value's type.
[[gnu::always_inline]] inline bool edit_field(std::string& rec, const EditOp& op, ItemCursor& cur,
                                              int& pending_blanks, const RecordDestination& to) {
  // The field starts after the pending blanks, which the edit writes.
  const size_t start = rec.size() + static_cast<size_t>(pending_blanks);
  const Edited edited = edit_value(rec, op, cur.item(), cur.index(), pending_blanks);
  pending_blanks = 0;
  if (edited != Edited::Held) [[unlikely]] {
    if (edited == Edited::Mismatch) return false;
    unheld_field(rec, start, op, cur.item(), cur.index(), to);
  }
  cur.advance();
  return true;
}

// Runs the program over the items. Records already in the vector are reused for their
// storage; the vector ends holding exactly the records written.
int run_program(const EditProgram& p, std::span<const Item> items, std::vector<std::string>& records,
                const RecordDestination& to) {
  size_t nrec = 0;
  auto new_record = [&]() -> std::string& {
    if (nrec < records.size()) {
      records[nrec].clear();
    } else {
      records.emplace_back();
    }
    return records[nrec++];
  };
  std::string* rec = &new_record();
  ItemCursor cur(items);
  int pending_blanks = 0;  // nX moves the column; blanks appear only if something follows
  struct Frame {
    uint32_t open;
    int left;
  };
  Frame stack[40];
  int depth = 0;
  int status = kOk;
  const size_t nops = p.ops.size();
  size_t pc = 0;
  for (;;) {
    if (pc == nops) {
      if (!cur.more()) break;
      if (!p.reversion_has_data) {
        status = kInfiniteFormatLoop;
        break;
      }
      rec = &new_record();
      pending_blanks = 0;
      pc = p.reversion;
      continue;
    }
    const EditOp& op = p.ops[pc];
    switch (op.code) {
      case EditOp::Code::Literal:
        put_pending_blanks(*rec, pending_blanks);
        rec->append(p.pool, op.pos, op.len);
        break;
      case EditOp::Code::Skip:
        pending_blanks += op.w;
        break;
      case EditOp::Code::Slash:
        rec = &new_record();
        pending_blanks = 0;
        break;
      case EditOp::Code::GroupOpen:
        if (op.one_field) {
          // n(mX,Ew.d) and the like: the same steps as the group's ops, without going
          // through them one by one.
          const EditOp& field = p.ops[op.jump - 1];
          const int skip = p.ops[pc + 1].code == EditOp::Code::Skip ? p.ops[pc + 1].w : 0;
          for (int r = 0; r < op.w; ++r) {
            pending_blanks += skip;
            if (!cur.more()) {
              pc = nops;
              goto done;
            }
            if (!edit_field(*rec, field, cur, pending_blanks, to)) {
              status = kTypeMismatch;
              goto done;
            }
          }
          pc = op.jump;
          break;
        }
        stack[depth++] = Frame{static_cast<uint32_t>(pc), op.w};
        break;
      case EditOp::Code::GroupClose:
        if (--stack[depth - 1].left > 0) {
          pc = stack[depth - 1].open;
        } else {
          --depth;
        }
        break;
      default:
        if (!cur.more()) {
          pc = nops;
          goto done;
        }
        if (!edit_field(*rec, op, cur, pending_blanks, to)) {
          status = kTypeMismatch;
          goto done;
        }
        break;
    }
    ++pc;
  }
done:
  records.resize(nrec);
  return status;
}

}  // namespace

int format_records(std::string_view edit_list, std::span<const Item> items, std::vector<std::string>& records,
                   const RecordDestination& to) {
  const EditProgram& p = cache().get(edit_list);
  if (p.status != kOk) {
    records.clear();
    return p.status;
  }
  return run_program(p, items, records, to);
}

bool fields_hold(std::string_view edit_list, std::span<const Item> items) {
  std::vector<std::string>& records = thread_kept<std::vector<std::string>, struct CheckedRecords>();
  int unheld = 0;
  format_records(edit_list, items, records, RecordDestination{{}, false, &unheld});
  return unheld == 0;
}

void reset_layout_cache() {
  ProgramCache& c = cache();
  c.map.clear();
  c.last = nullptr;
  c.last_text.clear();
}

std::string free_format_record(std::span<const Item> items, const RecordDestination& to) {
  std::string rec;
  // Room for the numbers of long lists at once (a REAL takes 17 characters with its blank).
  size_t values = 0;
  for (const Item& item : items) values += item.scalar_kind() == Item::Kind::Text ? 0 : item.count();
  if (values > 64) rec.reserve(values * 17 + 16);
  bool first = true;
  bool after_text = false;
  for (const Item& item : items) {
    const Item::Kind kind = item.scalar_kind();
    // A record of a long series takes seconds to format.
    for_each_checking_stops(size_t{0}, item.count(), [&](size_t k) {
      // One blank opens the record and separates the values; adjacent texts join directly.
      if (first || kind != Item::Kind::Text || !after_text) rec.push_back(' ');
      first = false;
      const size_t start = rec.size();
      bool number = true;
      switch (kind) {
        case Item::Kind::Int: detail::free_integer(rec, item.int_at(k)); break;
        case Item::Kind::Real: number = detail::free_real(rec, item.real_at(k)); break;
        case Item::Kind::Double: number = detail::free_double(rec, item.double_at(k)); break;
        default: rec.append(item.text_at(k)); break;
      }
      if (!number) [[unlikely]] {
        if (to.unheld != nullptr) {
          ++*to.unheld;
        } else {
          note_unheld_field(UnheldField{UnheldValue::NotFinite, std::string(to.file), rec, start + 1,
                                        "list-directed"});
        }
      }
      after_text = kind == Item::Kind::Text;
    });
  }
  return rec;
}

}  // namespace recio
