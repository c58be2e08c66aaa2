#include "platform/line_ends.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace recio {

namespace {

#if defined(__SSE2__)
// The LFs and CRs of the 16 bytes at p, a bit each.
inline unsigned line_end_bits(const char* p) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')));
  return static_cast<unsigned>(_mm_movemask_epi8(ends));
}
#endif

}  // namespace

size_t line_end_offset(const char* p, size_t n) {
  size_t i = 0;
#if defined(__SSE2__)
  // 32 bytes at a step (the lines of input files are short), then 16, then byte by byte.
  for (; i + 32 <= n; i += 32) {
    const unsigned ends = line_end_bits(p + i) | line_end_bits(p + i + 16) << 16;
    if (ends != 0) return i + static_cast<size_t>(__builtin_ctz(ends));
  }
  if (i + 16 <= n) {
    if (const unsigned ends = line_end_bits(p + i); ends != 0) return i + static_cast<size_t>(__builtin_ctz(ends));
    i += 16;
  }
#endif
  for (; i < n; ++i)
    if (p[i] == '\n' || p[i] == '\r') return i;
  return n;
}

}  // namespace recio
