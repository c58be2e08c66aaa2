#pragma once
// Location in monotone tables by bisection, two-point lines and linear table interpolation
// with linear extrapolation beyond both ends. No state, no messages: sizes and monotony are
// the caller's.

// j in 0..n: for an ascending table (x(n) > x(1)) the largest index with x(j) <= v; otherwise
// the largest index with x(j) >= v. Among repeated entries the last one. n < 1 gives 0.
void LOCATE_D(const double* x, int n, double v, int& j);
void LOCATE_R(const float* x, int n, float v, int& j);
void LOCATE_I(const int* x, int n, int v, int& j);

// Value at v of the line through (x1, y1) and (x2, y2); x1 = x2 is outside the domain.
double INTERP2_D(double x1, double y1, double x2, double y2, double v);
float INTERP2_R(float x1, float y1, float x2, float y2, float v);

// (y2 - y1) / (x2 - x1).
double SLOPE2_D(double x1, double y1, double x2, double y2);
float SLOPE2_R(float x1, float y1, float x2, float y2);

// Linear interpolation in the table x(1..n), y(1..n); beyond the ends the first or last
// segment is continued. n = 1 gives y(1); n < 1 leaves result unchanged.
void TABLE_INTERP_D(const double* x, const double* y, int n, double v, double& result);
void TABLE_INTERP_R(const float* x, const float* y, int n, float v, float& result);

// Every column q = 1..m of T(n, m) interpolated at v over the abscissae x(1..n) into
// result(q). n = 1 copies the first row; n < 1 writes nothing.
void TABLE_INTERP_COLUMNS_D(const double* x, const double* t, int n, int m, double v, double* result);

// Family of m curves of n points: curve q has abscissae C(1..n, q), shared ordinates y(1..n)
// and label p(q). For each query i = 1..k, interpolates along the two curves that bracket
// pq(i) at xq(i), then linearly in the label. Needs m >= 2 and n >= 1, else writes nothing.
void CURVE_FAMILY_INTERP_D(int n, int m, const double* c, const double* p, const double* y, int k,
                           const double* xq, const double* pq, double* result);
