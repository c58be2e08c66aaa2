#pragma once
// Listings of a capacity curve and of its polar form.
#include <string_view>

// Tension columns of PRINT_CAPACITY_CURVE.
inline constexpr int PRINT_EFFECTIVE_TENSION = 1;
inline constexpr int PRINT_TRUE_TENSION = 2;
inline constexpr int PRINT_BOTH_TENSIONS = 3;  // any other value prints both too

// The curve C(nt, nuf) with its usage factors uf(1..nuf) and tension levels as a table: a
// heading, the usage factors and one row per tension level (the effective tension, the true
// tension or both, by the option, then the nuf curvatures), at most 20 numbers to a line.
// Nothing for nt < 1.
void PRINT_CAPACITY_CURVE(const double* curvature, int nt, int nuf, const double* uf,
                          const double* effective, const double* true_tension, int option,
                          int unit);

// The polar form: a heading, the nlevel usage levels and, per polar angle k = 1..npol, the
// angle in degrees and the radii R(1..nlevel, k). Nothing for npol < 1.
void PRINT_POLAR_CAPACITY_CURVE(const double* polar_radius, int npol, int nlevel,
                                const double* levels, const double* angles, int unit);

// The head of a curve read from a file: two empty lines, dashes, "Capacity curve input
// file.: " with the name, "Tension representation....:  " with the representation, dashes.
void PRINT_CURVE_FILE_HEAD(std::string_view file_name, std::string_view representation, int unit);

// The two normalisation factors of a polar form, after two empty lines, and an empty line.
void PRINT_NORMALISATION_FACTORS(double tnorm, double cnorm, int unit);
