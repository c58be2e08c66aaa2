/*
 * Works on arrays owned by the caller: matrix product, guarded reciprocals, precision changes,
 * copies, gathers, fills and single element access. The copies, gathers, fills and two-index reads
 * are thin typed entry points over shared templates, so each element type follows the same rule.
 * Nothing is allocated and no state is kept; sizes and indices are taken as the caller gives them.
 */
#include "numerics/kit/array_ops.hpp"

#include <cstring>

#include "platform/array1.hpp"

namespace {

// Block copy of n items; nothing for n < 1.
template <class T>
void copy_items(const T* a, T* b, int n) {
  // A negative n converted to size_t would turn into an enormous byte count.
  if (n < 1) return;
  std::memcpy(b, a, static_cast<size_t>(n) * sizeof(T));
}

template <class T>
void fill_items(T* pa, int n, T v) {
  recio::Vec1View<T> a(pa, n);
  for (int i = 1; i <= n; ++i) a(i) = v;
}

template <class T>
void gather_items(const T* pa, T* pb, int n, const int* pidx) {
  // The source view gets no length because n counts the indices, not the source items; an index
  // may be larger than n, and may repeat.
  recio::Vec1View<const T> a(pa);
  recio::Vec1View<T> b(pb, n);
  recio::Vec1View<const int> idx(pidx, n);
  for (int i = 1; i <= n; ++i) b(i) = a(idx(i));
}

template <class T>
T elem2(const T* a, int ld, int i, int j) {
  // The column offset is widened before the multiplication so that a large matrix does not
  // overflow int. With ld = 3, element (2, 3) is at offset 2 * 3 + 1 = 7.
  return a[static_cast<long long>(j - 1) * ld + (i - 1)];
}

// The smallest argument that is inverted lies just above this float (bits 0x0A4FB11F), so
// that 1.0E-32 itself gives the substitute.
constexpr float kReciprocalFloor = 1.0e-32f;
constexpr float kReciprocalSubstitute = 1.0e32f;

}  // namespace

void MATRIX_PRODUCT_D(const double* pa, const double* pb, double* pc, int l, int m, int n) {
  if (l < 1 || n < 1) return;
  recio::Mat1View<const double> a(pa, l);
  // The leading dimension is held at 1 or more for m < 1, a case in which b is not read.
  recio::Mat1View<const double> b(pb, m < 1 ? 1 : m);
  recio::Mat1View<double> c(pc, l, n);
  // Column by column for contiguous access; each C(i, j) still sums its m products in the
  // order k = 1..m.
  for (int j = 1; j <= n; ++j) {
    // The products are added onto c, so it must start from zero; for m < 1 these zeros are the
    // whole result.
    for (int i = 1; i <= l; ++i) c(i, j) = 0.0;
    for (int k = 1; k <= m; ++k) {
      const double bkj = b(k, j);
      for (int i = 1; i <= l; ++i) c(i, j) += a(i, k) * bkj;
    }
  }
}

float SAFE_RECIPROCAL(float x) {
  // The floor keeps the quotient within float range. A NaN fails the comparison and so gives the
  // substitute too.
  return x > kReciprocalFloor ? 1.0f / x : kReciprocalSubstitute;
}

void SAFE_RECIPROCAL_ARRAY(float* pa, int n) {
  recio::Vec1View<float> a(pa, n);
  for (int i = 1; i <= n; ++i) a(i) = SAFE_RECIPROCAL(a(i));
}

void REAL_TO_DOUBLE(const float* pa, double* pb, int n) {
  recio::Vec1View<const float> a(pa, n);
  recio::Vec1View<double> b(pb, n);
  for (int i = 1; i <= n; ++i) b(i) = static_cast<double>(a(i));
}

void DOUBLE_TO_REAL(const double* pa, float* pb, int n) {
  recio::Vec1View<const double> a(pa, n);
  recio::Vec1View<float> b(pb, n);
  // Digits beyond float precision are lost here, and REAL_TO_DOUBLE cannot bring them back.
  for (int i = 1; i <= n; ++i) b(i) = static_cast<float>(a(i));
}

void COPY_ARRAY_R(const float* a, float* b, int n) { copy_items(a, b, n); }
void COPY_ARRAY_I(const int* a, int* b, int n) { copy_items(a, b, n); }
void COPY_ARRAY_D(const double* a, double* b, int n) { copy_items(a, b, n); }
void COPY_ARRAY_D2(const double* a, double* b, int n) { copy_items(a, b, n); }

void GATHER_R(const float* a, float* b, int n, const int* idx) { gather_items(a, b, n, idx); }
void GATHER_D(const double* a, double* b, int n, const int* idx) { gather_items(a, b, n, idx); }

int ELEM_I1(const int* a, int i) { return a[i - 1]; }
float ELEM_R1(const float* a, int i) { return a[i - 1]; }
double ELEM_D1(const double* a, int i) { return a[i - 1]; }
int ELEM_I2(const int* a, int ld, int i, int j) { return elem2(a, ld, i, j); }
float ELEM_R2(const float* a, int ld, int i, int j) { return elem2(a, ld, i, j); }
double ELEM_D2(const double* a, int ld, int i, int j) { return elem2(a, ld, i, j); }

float ELEM_R3(const float* a, int ld1, int ld2, int i, int j, int k) {
  // The cast on k - 1 carries the whole offset in long long. With ld1 = 2 and ld2 = 3, element (2,
  // 3, 2) is at (1 * 3 + 2) * 2 + 1 = 11.
  return a[(static_cast<long long>(k - 1) * ld2 + (j - 1)) * ld1 + (i - 1)];
}

void SET_ELEM_I1(int* a, int v, int i) { a[i - 1] = v; }
void SET_ELEM_R1(float* a, float v, int i) { a[i - 1] = v; }

void ZERO_ARRAY_D(double* a, int n) { fill_items(a, n, 0.0); }
void ZERO_ARRAY_D2(double* a, int n) { fill_items(a, n, 0.0); }
void FILL_ARRAY_R(float* a, int n, float v) { fill_items(a, n, v); }
void FILL_ARRAY_I(int* a, int n, int v) { fill_items(a, n, v); }

void INDEX_ARRAY(int n, int* pidx) {
  recio::Vec1View<int> idx(pidx, n);
  // Passed to a gather unchanged, this index list gives a plain copy.
  for (int i = 1; i <= n; ++i) idx(i) = i;
}
