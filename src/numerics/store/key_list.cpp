#include "numerics/store/key_list.hpp"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "framework/input_line_buffer.hpp"
#include "platform/fixed_text.hpp"
#include "platform/io_status.hpp"
#include "platform/line_ends.hpp"
#include "platform/units.hpp"

namespace {

constexpr size_t kIdentifierColumns = 80;

uint64_t load64(const char* p) {
  uint64_t v = 0;
  std::memcpy(&v, p, sizeof v);
  return v;
}

uint32_t load32(const char* p) {
  uint32_t v = 0;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// The 128-bit product of a and b folded to 64 bits.
uint64_t mix(uint64_t a, uint64_t b) {
  const unsigned __int128 r = static_cast<unsigned __int128>(a) * b;
  return static_cast<uint64_t>(r) ^ static_cast<uint64_t>(r >> 64);
}

// A hash of the n bytes at p: two loads for the short texts that identifiers are, which may
// overlap, and four (two products apart, no loop) up to 32 bytes; equal hashes are confirmed
// on the text.
[[gnu::always_inline]] inline uint64_t text_hash(const char* p, size_t n) {
  constexpr uint64_t kSeed = 0x9e3779b97f4a7c15ull, kOther = 0xe7037ed1a0b428dbull;
  uint64_t h = kSeed ^ n;
  if (n > 16) {
    for (; n > 32; p += 16, n -= 16) h = mix(load64(p) ^ kOther ^ h, load64(p + 8) ^ kSeed);
    return mix(load64(p) ^ kOther ^ h, load64(p + 8) ^ kSeed) ^
           mix(load64(p + n - 16) ^ kSeed, load64(p + n - 8) ^ kOther);
  }
  uint64_t a = 0, b = 0;
  if (n >= 8) {
    a = load64(p);
    b = load64(p + n - 8);
  } else if (n >= 4) {
    a = load32(p);
    b = load32(p + n - 4);
  } else if (n > 0) {
    a = (uint64_t{static_cast<unsigned char>(p[0])} << 16) |
        (uint64_t{static_cast<unsigned char>(p[n / 2])} << 8) | static_cast<unsigned char>(p[n - 1]);
  }
  return mix(a ^ kOther ^ h, b ^ kSeed);
}

bool is_comment(const char* p, size_t n) {
  return n > 0 && (p[0] == '\'' || p[0] == '!' || (n >= 2 && p[0] == '*' && p[1] == '*'));
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether the three characters at p read END, in any letter case.
bool is_end(const char* p) { return upper(p[0]) == 'E' && upper(p[1]) == 'N' && upper(p[2]) == 'D'; }

// Whether the four characters at p read TIME, in any letter case.
bool is_time(const char* p) {
  return upper(p[0]) == 'T' && upper(p[1]) == 'I' && upper(p[2]) == 'M' && upper(p[3]) == 'E';
}

// A slot of ReadIndex: the read's stamp, the 1-based position and the hash.
struct IndexSlot {
  uint32_t stamp;
  int32_t position;
  uint64_t hash;
};

// The table of a ReadIndex as its users hold it in their own variables: the slots, the mask of
// their number (a power of two), and the stamp of the read.
struct IndexTable {
  IndexSlot* slots;
  size_t mask;
  uint32_t stamp;

  // The position of the identifier of hash h equal to text among those added; 0 when none.
  // at: the slot where it would go.
  template <class Text>
  int find(uint64_t h, std::string_view text, const Text& identifier, size_t& at) const {
    for (at = h & mask; slots[at].stamp == stamp; at = (at + 1) & mask) {
      const IndexSlot& slot = slots[at];
      if (slot.hash == h && identifier(slot.position) == text) return slot.position;
    }
    return 0;
  }
  // Adds the identifier at the slot that find() gave.
  void add(size_t at, uint64_t h, int position) const { slots[at] = IndexSlot{stamp, position, h}; }
  // How many identifiers the table takes: half its slots.
  size_t room() const { return (mask + 1) / 2; }
};

// An open-addressing table of the identifiers of one read, for the rule of one definition a
// name and the lookup of the identifiers asked for. It lives for one read and keeps its storage
// for the next; a slot of an earlier read's stamp is free, so that a read clears nothing. Its
// size follows the lists read: 1024 slots at first, as many as a longer list needs (twice its
// identifiers or more, a power of two) once that list's identifiers are counted; never a guess
// from a file's size.
class ReadIndex {
 public:
  // The empty table of a new read that holds `named` identifiers: the slots kept from the
  // reads before, or new ones when those are fewer than twice as many.
  IndexTable reset(size_t named) {
    const size_t size = slots_for(named);
    if (size_ < size) {
      drop();  // the smaller table goes before the new one comes, whether or not it comes
      take_zeroed(size);
    } else if (++stamp_ == 0) {
      std::memset(slots_.get(), 0, size_ * sizeof(IndexSlot));
      stamp_ = 1;
    }
    return table();
  }

  // The slots of a table for `named` identifiers: 1024, or twice as many or more (a power of
  // two).
  static size_t slots_for(size_t named) {
    size_t size = 1024;
    while (size < 2 * named) size *= 2;
    return size;
  }

  // The table as the last reset left it.
  IndexTable table() { return {slots_.get(), size_ - 1, stamp_}; }
  // Gives back the storage.
  void drop() {
    slots_.reset();
    size_ = 0;
    stamp_ = 0;
  }

 private:
  struct Free {
    void operator()(IndexSlot* p) const noexcept { std::free(p); }
  };

  // New storage of `size` free slots, for stamp 1: zeroed by the C library, which clears only
  // memory it reuses (fresh pages come zeroed from the system).
  void take_zeroed(size_t size) {
    slots_.reset(static_cast<IndexSlot*>(std::calloc(size, sizeof(IndexSlot))));
    if (!slots_) throw std::bad_alloc();
    size_ = size;
    stamp_ = 1;
  }

  std::unique_ptr<IndexSlot[], Free> slots_;
  size_t size_ = 0;
  uint32_t stamp_ = 0;
};

// What the split of a read finds besides the identifiers: the breaks of the lines (into the
// list's own), its first blank line, the identifiers indexed as they came, the identifiers
// that are not blank (which the index holds); and what the index finds: the position of the
// first definition of an identifier defined twice; where the list ends at an END line, the
// text after it.
struct KeyListParts {
  std::vector<std::pair<int, int>>& line_offsets;
  const char* after_end = nullptr;  // the text after the END line, when the list ends at one
  int first_blank_line = 0;
  int indexed = 0;
  int named = 0;
  int earlier = 0;
};

// The index that the reads work in, kept for the next read.
ReadIndex& read_index() {
  static ReadIndex index;
  return index;
}

// The records of a text (its line ends, each LF, CR LF or lone CR, and a last record without
// one): the most identifiers it can hold, so that the arrays of their places are taken once,
// for these and no more. Where the target has SSE2 its line ends are counted 64 bytes at a
// step, each byte of a register summing those of its place in 16-byte blocks (63 steps at
// most, 4 a step), with the CR LF pairs of a text that holds a CR (kWithCr).
template <bool kWithCr>
size_t record_count(const char* text, size_t size) {
  size_t ends = 0;
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  [[maybe_unused]] const __m128i cr = _mm_set1_epi8('\r');
  const __m128i zero = _mm_setzero_si128();
  const auto sum = [&zero](__m128i counts) {
    const __m128i halves = _mm_sad_epu8(counts, zero);
    return static_cast<size_t>(_mm_cvtsi128_si32(halves) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(halves, halves)));
  };
  // A CR LF pair is seen at its CR, with the byte after it: a step is taken while a byte
  // follows its 64.
  const size_t steps_end = size > 64 ? size - 64 : 0;
  while (i < steps_end) {
    __m128i line_ends = zero;
    [[maybe_unused]] __m128i pairs = zero;
    const auto block = [&](const char* p) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      if constexpr (kWithCr) {
        const __m128i at_cr = _mm_cmpeq_epi8(bytes, cr);
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
        line_ends = _mm_sub_epi8(line_ends, _mm_or_si128(_mm_cmpeq_epi8(bytes, lf), at_cr));
        pairs = _mm_sub_epi8(pairs, _mm_and_si128(at_cr, _mm_cmpeq_epi8(next, lf)));
      } else {
        line_ends = _mm_sub_epi8(line_ends, _mm_cmpeq_epi8(bytes, lf));
      }
    };
    for (const size_t stop = std::min(steps_end, i + 63 * 64); i < stop; i += 64) {
      block(text + i);
      block(text + i + 16);
      block(text + i + 32);
      block(text + i + 48);
    }
    ends += sum(line_ends);
    if constexpr (kWithCr) ends -= sum(pairs);
  }
#endif
  for (; i < size; ++i) {
    if (text[i] == '\n') ++ends;
    if (kWithCr && text[i] == '\r' && !(i + 1 < size && text[i + 1] == '\n')) ++ends;
  }
  const bool last_ended = size > 0 && (text[size - 1] == '\n' || text[size - 1] == '\r');
  return ends + (size > 0 && !last_ended ? 1 : 0);
}

}  // namespace

void KeyList::clear() {
  text_.clear();
  size_ = 0;
  line_offsets_.clear();
  asked_.clear();
  first_blank_line_ = 0;
  earlier_line_ = 0;
  lines_after_end_ = 0;
  first_line_after_end_ = 0;
  end_line_ = 0;
  faulty_identifier_.clear();
  memory_need_ = {};
}

int KeyList::find(std::string_view text) const {
  const std::string_view wanted = recio::trim_right(text);
  if (!asked_.empty()) {
    const uint64_t h = text_hash(wanted.data(), wanted.size());
    auto it = std::lower_bound(asked_.begin(), asked_.end(), std::make_pair(h, 0));
    for (; it != asked_.end() && it->first == h; ++it)
      if ((*this)(it->second) == wanted) return it->second;
  }
  for (int k = 1; k <= size(); ++k)
    if ((*this)(k) == wanted) return k;
  return 0;
}

int KeyList::line(int k) const {
  auto it = std::upper_bound(line_offsets_.begin(), line_offsets_.end(), std::make_pair(k, INT_MAX));
  return k + (it == line_offsets_.begin() ? 0 : std::prev(it)->second);
}

std::string_view KeyList::record(int k) const {
  const std::string_view identifier = (*this)(k);
  const char* from = identifier.data();
  while (from > text_.data() && from[-1] != '\n' && from[-1] != '\r') --from;
  return std::string_view(from, static_cast<size_t>(identifier.data() + identifier.size() - from));
}

namespace {

// The ends of the records of a text, one after another: a record ends at LF, at CR LF or at a
// lone CR, as gfortran reads formatted files, and the last needs no line end. Where the target
// has SSE2 the line ends are found 64 bytes at a time, each block's a mask of bits taken in
// turn: its LFs, and in a text with a CR (kWithCr) its CRs too, the LF of a CR LF passed over.
// So every byte is looked at once, whatever the line ends, and a text of lone CRs costs what
// one of LFs costs.
template <bool kWithCr>
class RecordEnds {
 public:
  RecordEnds(const char* text, const char* end) : end_(end) { load(text); }
  // The end of the record that starts at p (before the text's end), which follows the record
  // whose end the call before gave: its line end, or the text's end.
  const char* end_of(const char* p) {
#if defined(__SSE2__)
    for (;;) {
      while (bits_ == 0) {
        block_ += 64;
        if (block_ >= end_) return end_;
        load(block_);
      }
      const char* const e = block_ + __builtin_ctzll(bits_);
      bits_ &= bits_ - 1;
      // An end before p is the LF of the CR LF that ended the record before.
      if (!kWithCr || e >= p) return e;
    }
#else
    const size_t n = static_cast<size_t>(end_ - p);
    if constexpr (kWithCr) return p + recio::line_end_offset(p, n);
    const void* lf = std::memchr(p, '\n', n);
    return lf != nullptr ? static_cast<const char*>(lf) : end_;
#endif
  }

 private:
#if defined(__SSE2__)
  // The bits of the line ends of the 64 bytes from block (none beyond the text's end).
  void load(const char* block) {
    block_ = block;
    const char* p = block;
    alignas(16) char tail[64];
    if (end_ - block < 64) {
      std::memset(tail, 0, sizeof tail);
      std::memcpy(tail, block, static_cast<size_t>(end_ - block));
      p = tail;
    }
    const __m128i lf = _mm_set1_epi8('\n');
    [[maybe_unused]] const __m128i cr = _mm_set1_epi8('\r');
    bits_ = 0;
    for (int k = 0; k < 4; ++k) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
      __m128i ends = _mm_cmpeq_epi8(bytes, lf);
      if constexpr (kWithCr) ends = _mm_or_si128(ends, _mm_cmpeq_epi8(bytes, cr));
      bits_ |= uint64_t{static_cast<uint16_t>(_mm_movemask_epi8(ends))} << (16 * k);
    }
  }
  const char* block_ = nullptr;
  uint64_t bits_ = 0;
#else
  void load(const char*) {}
#endif
  const char* end_;
};

// Whether the 8 bytes at p are blanks.
bool blank_word(const char* p) { return load64(p) == 0x2020202020202020ull; }

// The identifiers of the records of text up to the end line into begin and length (room for
// every record), checked for the key file's rules and indexed as they come while the index
// kept from the reads before has room for them (half its slots, for the identifiers that are
// not blank; parts.indexed: identifiers 1 to it are in the index); returns their number. parts.named: those that are not blank, before a line at fault. status
// and line_counter as READ_KEY_LIST gives them.
template <bool kWithCr>
int split_identifiers(const char* text, size_t size, uint32_t* begin, uint16_t* length, KeyListParts& parts,
                      int& line_counter, int& status) {
  const auto identifier = [&](int k) {
    const size_t i = static_cast<size_t>(k - 1);
    return std::string_view(text + begin[i], length[i]);
  };
  const IndexTable table = read_index().reset(0);
  // The table takes `room` identifiers that are not blank (a blank one is not held): half its
  // slots. A list longer than the reads before has the rest indexed after the pass.
  const int room = static_cast<int>(std::min<size_t>(table.room(), INT_MAX));
  int indexed = 0;  // identifiers 1 to indexed are in the table
  int named = 0;    // parts.named, kept here in the loop and written at each way out
  const char* const end = text + size;
  RecordEnds<kWithCr> ends(text, end);
  const char* record = text;
  int k = 0;        // identifiers so far
  int comments = 0;  // comment lines so far: identifier k lies on line k + comments
  for (;;) {
    if (record >= end) break;
    const char* const record_stop = ends.end_of(record);
    const size_t record_length = static_cast<size_t>(record_stop - record);
    const char* p = record;
    record = record_stop;
    if (record < end) record += kWithCr && *record == '\r' && record + 1 < end && record[1] == '\n' ? 2 : 1;
    if (record_length > recio::kMaxRecordLength) {
      status = KEY_LINE_TOO_LONG;
      break;
    }
    // The data line within the counted columns: its leading and trailing blanks aside.
    size_t n = record_length < kIdentifierColumns ? record_length : kIdentifierColumns;
    while (n > 0 && *p == ' ') {
      ++p;
      --n;
    }
    // A comment begins with one of ! ' * (all of them between ! and *, where no letter is).
    if (n > 0 && static_cast<unsigned char>(*p - '!') <= '*' - '!' && is_comment(p, n)) {
      // The identifiers from k + 1 on lie one line further.
      ++comments;
      if (!parts.line_offsets.empty() && parts.line_offsets.back().first == k + 1) {
        parts.line_offsets.back().second = comments;
      } else {
        parts.line_offsets.emplace_back(k + 1, comments);
      }
      continue;
    }
    // One test for the line that ends as most do, in a letter or digit; a blank or a comma,
    // both at or below ',' in the code table, takes the two below.
    if (n > 0 && static_cast<unsigned char>(p[n - 1]) <= ',') {
      if (p[n - 1] == ' ') {
        // A padded line: its blanks 8 at a time, then the last few (its first byte is none).
        while (n >= 8 && blank_word(p + n - 8)) n -= 8;
        while (p[n - 1] == ' ') --n;
      }
      // A spreadsheet row's empty cells after the identifier are no part of it (a row of them
      // alone is a blank line).
      if (n > 0 && p[n - 1] == ',') {
        while (n > 0 && (p[n - 1] == ',' || p[n - 1] == ' ')) --n;
      }
    }
    if (n == 3 && is_end(p)) {
      parts.after_end = record;
      break;
    }
    begin[k] = static_cast<uint32_t>(p - text);
    length[k] = static_cast<uint16_t>(n);
    ++k;
    if (n == 0) {
      if (parts.first_blank_line == 0) parts.first_blank_line = k + comments;
      if (indexed == k - 1) indexed = k;
      continue;
    }
    if (n == 4 && k > 1 && is_time(p)) {
      status = KEY_TIME_NOT_FIRST;
      line_counter = k + comments;
      parts.indexed = indexed;
      parts.named = named;
      return k;
    }
    if (++named > room || indexed < k - 1) continue;
    const uint64_t h = text_hash(p, n);
    size_t slot = 0;
    if (const int earlier = table.find(h, std::string_view(p, n), identifier, slot); earlier > 0) {
      parts.earlier = earlier;
      parts.named = named;
      status = KEY_IDENTIFIER_TWICE;
      line_counter = k + comments;
      return k;
    }
    table.add(slot, h, k);
    indexed = k;
  }
  // The end line, the record too long, or the read that found the end of the file.
  parts.indexed = indexed;
  parts.named = named;
  line_counter = k + comments + 1;
  return k;
}

// Indexes identifiers 1 to count (begin and length) in the read's index, sized anew for those
// of them that are not blank (parts.named: a blank line names no series anyone asks for, and
// takes no slot), in their order; returns the first that an earlier one defines already
// (parts.earlier the earlier one), 0 when none does.
int index_identifiers(const char* text, const uint32_t* begin, const uint16_t* length, int count,
                      KeyListParts& parts) {
  const auto identifier = [&](int k) {
    const size_t i = static_cast<size_t>(k - 1);
    return std::string_view(text + begin[i], length[i]);
  };
  const IndexTable table = read_index().reset(static_cast<size_t>(parts.named));
  for (int k = 1; k <= count; ++k) {
    const size_t n = length[k - 1];
    if (n == 0) continue;  // a blank identifier names no series anyone can ask for
    const char* const p = text + begin[k - 1];
    const uint64_t h = text_hash(p, n);
    size_t slot = 0;
    if (const int earlier = table.find(h, std::string_view(p, n), identifier, slot); earlier > 0) {
      parts.earlier = earlier;
      return k;
    }
    table.add(slot, h, k);
  }
  return 0;
}

// The records of the text from p to end that are neither blank nor comments (the comment test
// of the line readers, within the identifiers' columns), after line `line`: their number into
// count, and the line of the first into first. A record too long to read counts.
void count_lines_after_end(const char* p, const char* end, int line, int& first, int& count) {
  first = count = 0;
  while (p < end) {
    const size_t length = recio::line_end_offset(p, static_cast<size_t>(end - p));
    const std::string_view record(p, length);
    p += length;
    if (p < end) p += *p == '\r' && p + 1 < end && p[1] == '\n' ? 2 : 1;
    ++line;
    std::string_view kept;
    if (length <= recio::kMaxRecordLength &&
        (!input_line_buffer::data_line_of(record, kIdentifierColumns, kept) ||
         record.find_first_not_of(" ,") == std::string_view::npos))
      continue;
    if (first == 0) first = line;
    ++count;
  }
}

}  // namespace

// What the allocation under way in a read is for: "<before><count><after>" and its bytes,
// made a text only when the allocation is refused.
struct KeyList::Allocation {
  const char* before = "the list of the key file's identifiers";
  uint64_t count = 0;
  const char* after = "";
  uint64_t bytes = 0;
  bool file_bytes = false;  // the bytes are the file's size, asked for when refused
};

// A refused allocation leaves what the list took for the caller's release, and says what it
// was for.
void READ_KEY_LIST(int unit, KeyList& list, int& line_counter, int& status,
                   std::span<const std::string> asked) {
  KeyList::Allocation allocation;
  try {
    KeyList::read(unit, list, line_counter, status, asked, allocation);
  } catch (const std::bad_alloc&) {
    list.clear();
    status = KEY_LIST_NO_MEMORY;
    line_counter = 1;
    list.memory_need_.what = allocation.before;
    if (allocation.count > 0) list.memory_need_.what += std::to_string(allocation.count);
    list.memory_need_.what += allocation.after;
    list.memory_need_.bytes =
        allocation.file_bytes ? static_cast<uint64_t>(std::max<int64_t>(recio::unit_file_bytes(unit), 0))
                              : allocation.bytes;
  }
}

// The file is read whole into the list's own text; each identifier is a piece of it, found and
// indexed in one pass over its lines, its place written into the list's own arrays, which have
// room for the file's records. A list longer than the index kept from the reads before has
// room for is indexed after that pass, in a table sized for its identifiers that are not blank.
// Each allocation that the file decides notes what it is for.
void KeyList::read(int unit, KeyList& list, int& line_counter, int& status,
                   std::span<const std::string> asked, Allocation& allocation) {
  list.clear();
  line_counter = 0;
  allocation = {"the text of the key file", 0, "", 0, true};
  const int rc = recio::read_rest(unit, list.text_);
  status = KEY_LIST_READ;
  if (rc != recio::kOk && rc != recio::kEnd) status = rc == recio::kUtf16Text ? KEY_LIST_UTF16 : KEY_LIST_UNREADABLE;
  input_line_buffer::blank_tabs(list.text_.data(), list.text_.size());
  // An empty file has no storage: its text is an empty one that the passes may point into.
  const size_t size = list.text_.size();
  const char* const text = size > 0 ? list.text_.data() : "";
  KeyListParts parts{list.line_offsets_};
  int n = 0;
  if (status == KEY_LIST_READ) {
    const bool with_cr = std::memchr(text, '\r', size) != nullptr;
    const auto records =
        static_cast<std::ptrdiff_t>(with_cr ? record_count<true>(text, size) : record_count<false>(text, size));
    allocation = {"the places of the key file's ", static_cast<uint64_t>(records), " lines",
                  static_cast<uint64_t>(records) * (sizeof(uint32_t) + sizeof(uint16_t))};
    uint32_t* const begin = list.begin_.room(records);
    uint16_t* const length = list.length_.room(records);
    allocation = {};
    n = with_cr ? split_identifiers<true>(text, size, begin, length, parts, line_counter, status)
                : split_identifiers<false>(text, size, begin, length, parts, line_counter, status);
    // Every identifier before a line at fault too: one defined twice before it is the file's
    // first fault.
    const int before_fault = status == KEY_TIME_NOT_FIRST ? n - 1 : n;
    if (parts.indexed < before_fault && status != KEY_IDENTIFIER_TWICE) {
      allocation = {"the index of the key file's ", static_cast<uint64_t>(parts.named), " identifiers",
                    ReadIndex::slots_for(static_cast<size_t>(parts.named)) * sizeof(IndexSlot)};
      if (const int twice = index_identifiers(text, begin, length, before_fault, parts); twice > 0) {
        status = KEY_IDENTIFIER_TWICE;
        n = twice;
      }
    }
  }
  list.first_blank_line_ = parts.first_blank_line;
  list.size_ = n;
  if (status == KEY_LIST_READ && parts.after_end != nullptr) {
    list.end_line_ = line_counter;
    count_lines_after_end(parts.after_end, text + size, line_counter, list.first_line_after_end_,
                          list.lines_after_end_);
  }
  if (status == KEY_IDENTIFIER_TWICE) line_counter = list.line(n);
  if (status != KEY_LIST_READ) {
    const int earlier = status == KEY_IDENTIFIER_TWICE ? list.line(parts.earlier) : 0;
    std::string faulty =
        status == KEY_LIST_UNREADABLE || status == KEY_LIST_UTF16 || status == KEY_LINE_TOO_LONG || n == 0
            ? std::string()
            : std::string(list(n));
    list.clear();
    list.earlier_line_ = earlier;
    list.faulty_identifier_ = std::move(faulty);
    line_counter = std::max(line_counter, 1);
    return;
  }
  allocation = {};
  const auto identifier = [&list](int k) { return list(k); };
  const IndexTable table = read_index().table();
  for (const std::string& a : asked) {
    const std::string_view wanted = recio::trim_right(a);
    const uint64_t h = text_hash(wanted.data(), wanted.size());
    size_t slot = 0;
    if (const int k = table.find(h, wanted, identifier, slot); k > 0) list.asked_.emplace_back(h, k);
  }
  std::sort(list.asked_.begin(), list.asked_.end());
  list.asked_.erase(std::unique(list.asked_.begin(), list.asked_.end()), list.asked_.end());
}

void reset_key_list_index() { read_index().drop(); }
