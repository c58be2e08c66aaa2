#pragma once
// Powers of two around a length, for padding or cutting a series to a transform length.

// The 30 powers 2, 4, ..., 2^30.
inline constexpr int POW2_TABLE_LENGTH = 30;
extern const int POW2_TABLE[POW2_TABLE_LENGTH];

// k with 2^k <= n < 2^(k+1) (30 at and beyond 2^30) and kp the smallest exponent with
// 2^kp >= n; both 0 for n < 2.
void POW2_EXPONENT(int n, int& k, int& kp);
