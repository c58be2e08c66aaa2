#pragma once
// Fixed-size 1-based arrays for data areas whose sizes are fixed maxima: element i of a
// vector is entry i-1, element (i, j) of a matrix is entry (j-1)*N1 + i-1 (first index
// fastest). The storage lives inside the object, zero-initialised (texts empty).
// Bounds are checked when QUELTA_BOUNDS_CHECK is defined (the Debug build), as array1.hpp says.
#include <array>

#include "platform/array1.hpp"

namespace recio {

template <class T, int N>
class Fixed1 {
 public:
  T& operator()(int i RECIO_CALLER) {
    RECIO_CHECK_INDEX_FROM(caller, i >= 1 && i <= N, i, N);
    return v_[static_cast<size_t>(i - 1)];
  }
  const T& operator()(int i RECIO_CALLER) const {
    RECIO_CHECK_INDEX_FROM(caller, i >= 1 && i <= N, i, N);
    return v_[static_cast<size_t>(i - 1)];
  }
  static constexpr int size() { return N; }
  T* data() { return v_.data(); }
  const T* data() const { return v_.data(); }
  Vec1View<T> view() { return Vec1View<T>(v_.data(), N); }
  void fill(const T& value) { v_.fill(value); }

 private:
  std::array<T, static_cast<size_t>(N)> v_{};
};

template <class T, int N1, int N2>
class Fixed2 {
 public:
  T& operator()(int i, int j RECIO_CALLER) {
    RECIO_CHECK_INDEX_FROM(caller, i >= 1 && i <= N1 && j >= 1 && j <= N2, i, j, N1, N2);
    return v_[static_cast<size_t>(j - 1) * N1 + static_cast<size_t>(i - 1)];
  }
  const T& operator()(int i, int j RECIO_CALLER) const {
    RECIO_CHECK_INDEX_FROM(caller, i >= 1 && i <= N1 && j >= 1 && j <= N2, i, j, N1, N2);
    return v_[static_cast<size_t>(j - 1) * N1 + static_cast<size_t>(i - 1)];
  }
  static constexpr int rows() { return N1; }
  static constexpr int cols() { return N2; }
  // Column j as a pointer to its first element, for routines that take a vector.
  T* column(int j RECIO_CALLER) { return &(*this)(1, j RECIO_PASS_CALLER); }
  const T* column(int j RECIO_CALLER) const { return &(*this)(1, j RECIO_PASS_CALLER); }
  T* data() { return v_.data(); }
  const T* data() const { return v_.data(); }
  Mat1View<T> view() { return Mat1View<T>(v_.data(), N1, N2); }
  void fill(const T& value) { v_.fill(value); }

 private:
  std::array<T, static_cast<size_t>(N1) * static_cast<size_t>(N2)> v_{};
};

}  // namespace recio
