#pragma once
// 1-based, column-major array access over caller-owned storage, as the numerical routines
// see their arguments: element (i, j) of A(ld, *) is entry (j-1)*ld + i.
// Bounds are checked when QUELTA_BOUNDS_CHECK is defined (the Debug build): an index outside
// them is reported with the caller's place (platform/bounds_fault.hpp).
#include <cstddef>
#include <vector>

#include "platform/bounds_fault.hpp"
#include "platform/stop_request.hpp"

namespace recio {

// Vector view: v(1) .. v(n). n < 0 means "length not known" (no check).
template <class T>
class Vec1View {
 public:
  Vec1View(T* first, int n = -1) : p_(first), n_(n) {}
  T& operator()(int i RECIO_CALLER) const {
    RECIO_CHECK_INDEX_FROM(caller, i >= 1 && (n_ < 0 || i <= n_), i, n_);
    return p_[i - 1];
  }
  T* data() const { return p_; }
  int size() const { return n_; }

 private:
  T* p_;
  int n_;
};

// Column-major matrix view with leading dimension ld: a(i, j), 1-based.
template <class T>
class Mat1View {
 public:
  Mat1View(T* first, int ld, int ncols = -1) : p_(first), ld_(ld), nc_(ncols) {}
  T& operator()(int i, int j RECIO_CALLER) const {
    RECIO_CHECK_INDEX_FROM(caller, i >= 1 && i <= ld_ && j >= 1 && (nc_ < 0 || j <= nc_), i, j, ld_, nc_);
    return p_[static_cast<std::ptrdiff_t>(j - 1) * ld_ + (i - 1)];
  }
  // Pointer to element (i, j), for handing a column or a sub-matrix on.
  T* at(int i, int j RECIO_CALLER) const { return &(*this)(i, j RECIO_PASS_CALLER); }
  T* data() const { return p_; }
  int ld() const { return ld_; }

 private:
  T* p_;
  int ld_;
  int nc_;
};

// Owning 1-based vector, zero-initialised (the filling of a large one answers a stop request).
template <class T>
class Vec1 {
 public:
  Vec1() = default;
  explicit Vec1(int n) { resize(n); }
  T& operator()(int i RECIO_CALLER) {
    RECIO_CHECK_INDEX_FROM(caller, i >= 1 && i <= size(), i, size());
    return v_[static_cast<size_t>(i - 1)];
  }
  const T& operator()(int i RECIO_CALLER) const {
    RECIO_CHECK_INDEX_FROM(caller, i >= 1 && i <= size(), i, size());
    return v_[static_cast<size_t>(i - 1)];
  }
  int size() const { return static_cast<int>(v_.size()); }
  void resize(int n) { assign_checking_stops(v_, static_cast<size_t>(n > 0 ? n : 0), T{}); }
  T* data() { return v_.data(); }
  const T* data() const { return v_.data(); }
  Vec1View<T> view() { return Vec1View<T>(v_.data(), size()); }

 private:
  std::vector<T> v_;
};

// Owning column-major matrix with ld rows and ncols columns, zero-initialised (as Vec1).
template <class T>
class Mat1 {
 public:
  Mat1() = default;
  Mat1(int ld, int ncols) { resize(ld, ncols); }
  void resize(int ld, int ncols) {
    ld_ = ld;
    nc_ = ncols;
    assign_checking_stops(
        v_, static_cast<size_t>(ld > 0 ? ld : 0) * static_cast<size_t>(ncols > 0 ? ncols : 0), T{});
  }
  T& operator()(int i, int j RECIO_CALLER) {
    RECIO_CHECK_INDEX_FROM(caller, i >= 1 && i <= ld_ && j >= 1 && j <= nc_, i, j, ld_, nc_);
    return v_[static_cast<size_t>(j - 1) * ld_ + (i - 1)];
  }
  const T& operator()(int i, int j RECIO_CALLER) const {
    RECIO_CHECK_INDEX_FROM(caller, i >= 1 && i <= ld_ && j >= 1 && j <= nc_, i, j, ld_, nc_);
    return v_[static_cast<size_t>(j - 1) * ld_ + (i - 1)];
  }
  int ld() const { return ld_; }
  int cols() const { return nc_; }
  T* data() { return v_.data(); }
  const T* data() const { return v_.data(); }

 private:
  std::vector<T> v_;
  int ld_ = 0;
  int nc_ = 0;
};

}  // namespace recio
