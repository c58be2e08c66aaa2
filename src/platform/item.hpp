#pragma once
// Typed output items for the format interpreter. float and double stay distinct:
// a REAL prints from its own binary value, never from a widened double.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace recio {

class Item {
 public:
  enum class Kind { Int, Real, Double, Text, IntSpan, RealSpan, DoubleSpan, TextSpan };

  Item(int32_t v) : kind_(Kind::Int) { v_.i = v; }
  Item(float v) : kind_(Kind::Real) { v_.f = v; }
  Item(double v) : kind_(Kind::Double) { v_.d = v; }
  Item(std::string_view s) : kind_(Kind::Text), text_(s) {}
  Item(const char* s) : kind_(Kind::Text), text_(s) {}
  Item(const std::string& s) : kind_(Kind::Text), text_(s) {}
  Item(std::span<const int32_t> s) : kind_(Kind::IntSpan), n_(s.size()) { v_.pi = s.data(); }
  Item(std::span<const float> s) : kind_(Kind::RealSpan), n_(s.size()) { v_.pf = s.data(); }
  Item(std::span<const double> s) : kind_(Kind::DoubleSpan), n_(s.size()) { v_.pd = s.data(); }
  Item(std::span<const std::string> s) : kind_(Kind::TextSpan), n_(s.size()) { v_.ps = s.data(); }
  // Other arithmetic types must be converted explicitly at the call site.
  template <class T, class = std::enable_if_t<std::is_arithmetic_v<T> &&
                                              !std::is_same_v<T, int32_t> &&
                                              !std::is_same_v<T, float> &&
                                              !std::is_same_v<T, double>>>
  Item(T) = delete;

  Kind kind() const { return kind_; }
  // Number of scalar values this item stands for (1 for a scalar).
  size_t count() const { return is_span() ? n_ : 1; }
  bool is_span() const { return kind_ >= Kind::IntSpan; }

  int32_t int_at(size_t k) const { return kind_ == Kind::Int ? v_.i : v_.pi[k]; }
  float real_at(size_t k) const { return kind_ == Kind::Real ? v_.f : v_.pf[k]; }
  double double_at(size_t k) const { return kind_ == Kind::Double ? v_.d : v_.pd[k]; }
  std::string_view text_at(size_t k) const {
    return kind_ == Kind::Text ? text_ : std::string_view(v_.ps[k]);
  }
  // The values of an item whose scalar kind is Real, or Double, as one span (a scalar as a
  // span of one, which lives as long as the item).
  std::span<const float> real_values() const {
    return kind_ == Kind::Real ? std::span<const float>(&v_.f, 1) : std::span<const float>(v_.pf, n_);
  }
  std::span<const double> double_values() const {
    return kind_ == Kind::Double ? std::span<const double>(&v_.d, 1) : std::span<const double>(v_.pd, n_);
  }
  // Kind of the scalar values (Int, Real, Double or Text).
  Kind scalar_kind() const {
    switch (kind_) {
      case Kind::IntSpan: return Kind::Int;
      case Kind::RealSpan: return Kind::Real;
      case Kind::DoubleSpan: return Kind::Double;
      case Kind::TextSpan: return Kind::Text;
      default: return kind_;
    }
  }

 private:
  Kind kind_;
  size_t n_ = 1;
  std::string_view text_;
  union {
    int32_t i;
    float f;
    double d;
    const int32_t* pi;
    const float* pf;
    const double* pd;
    const std::string* ps;
  } v_{};
};

}  // namespace recio
