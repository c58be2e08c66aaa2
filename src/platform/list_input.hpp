#pragma once
// List-directed (free-format) input from a text: blanks, tabs and commas separate values,
// r*c repeats, r* and empty fields are null values (the target keeps its value), a slash
// ends the list. REAL targets are parsed straight to float.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace recio {

class ListTarget {
 public:
  enum class Kind { Int, Real, Double };
  ListTarget(int32_t& v) : kind_(Kind::Int), p_(&v), n_(1) {}
  ListTarget(float& v) : kind_(Kind::Real), p_(&v), n_(1) {}
  ListTarget(double& v) : kind_(Kind::Double), p_(&v), n_(1) {}
  ListTarget(std::span<int32_t> v) : kind_(Kind::Int), p_(v.data()), n_(v.size()) {}
  ListTarget(std::span<float> v) : kind_(Kind::Real), p_(v.data()), n_(v.size()) {}
  ListTarget(std::span<double> v) : kind_(Kind::Double), p_(v.data()), n_(v.size()) {}

  Kind kind() const { return kind_; }
  size_t count() const { return n_; }
  void* data() const { return p_; }

 private:
  Kind kind_;
  void* p_;
  size_t n_;
};

enum class ListOutcome {
  AllRead,  // every target got a value, a null, or the list ended at a slash
  RanOut,   // the text ended before every target was served; the rest keep their values
  Bad       // a value could not be read; the targets before it hold what was read
};

struct ListReadResult {
  ListOutcome outcome = ListOutcome::AllRead;
  // 0, kEnd for RanOut; for Bad kListSyntax (a malformed value or repeat count) or
  // kInputConversion (an integer beyond the INTEGER range).
  int iostat = 0;
  size_t values_taken = 0;  // scalar targets served so far (values and nulls)
  // The text of the first value stored as NaN or an infinity (a literal NaN or Inf, or a
  // number beyond the range of its target's type); empty when every value stored is finite.
  // It points into the text read.
  std::string_view not_finite;
  // For Bad: the value that could not be read, as the text gives it (repeat count included),
  // and the kind of the target it was read for. It points into the text read.
  std::string_view bad_value;
  ListTarget::Kind bad_kind = ListTarget::Kind::Int;
  size_t values_wanted = 0;  // scalar targets in all
  // Scalar targets that got a value from the text (null values not counted), and the first
  // one left without: served by a null value, or not reached (the text ended, or a slash);
  // values_wanted when every target got a value.
  size_t values_given = 0;
  size_t first_left_out = 0;
  // Where the scan stopped in the text: just after the last value taken when every target
  // was served, just after the slash that ended the list, or the end of the text. What stands
  // from there on was not read (surplus text of a line).
  size_t end = 0;
  // The values of a repeat (r*c) that were left over when the last target was served by it:
  // the repeat gives more values than were read.
  size_t repeats_left = 0;
  // Whether a value taken was three digits one blank after a value of one to three digits (a
  // sign before them allowed), as digits grouped by blanks stand ("1 000 000", "750 000").
  bool grouped_digits = false;
};

// Reads the targets from the text in order.
ListReadResult read_list_items(std::string_view text, std::span<const ListTarget> targets);

// The scan behind read_list_items, which the external multi-record free read continues over
// several records: the state carries how many scalar targets were served and whether the
// last value still waits for its separator, so that a comma at the start of the next record
// ends that value instead of standing for a null value.
struct ListScanState {
  size_t taken = 0;           // scalar targets served so far (values and nulls)
  bool value_open = false;    // a value was read and no comma has followed it yet
  size_t nulls = 0;           // of them, served by null values
  size_t first_null = SIZE_MAX;  // the first target served by a null value
};

// Scans the text for the targets not yet served by state.taken. RanOut means the text ended
// first; the caller may continue with the next record using the same state.
ListReadResult scan_list(std::string_view text, std::span<const ListTarget> targets,
                         ListScanState& state);

// A target is a variable or a span over an array (a span may be a temporary).
template <class T>
inline constexpr bool kListTargetArgument =
    std::is_lvalue_reference_v<T> ||
    std::is_convertible_v<std::remove_cvref_t<T>, std::span<int32_t>> ||
    std::is_convertible_v<std::remove_cvref_t<T>, std::span<float>> ||
    std::is_convertible_v<std::remove_cvref_t<T>, std::span<double>>;

template <class... T>
ListReadResult read_list(std::string_view text, T&&... t) {
  static_assert((kListTargetArgument<T> && ...), "read targets must be variables or spans");
  const ListTarget targets[] = {ListTarget(t)...};
  return read_list_items(text, std::span<const ListTarget>(targets, sizeof...(T)));
}

}  // namespace recio
