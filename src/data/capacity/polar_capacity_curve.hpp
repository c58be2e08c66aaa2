#pragma once
// The normalised polar form of a capacity curve and the utilisation of load points against it.
// Tension and curvature are scaled by the largest tension level and the largest allowable
// curvature of the curve; each usage factor's curve becomes a table of polar radius over a
// fixed grid of polar angles (0 is the tension axis, pi/2 the curvature axis). The
// utilisation of a load point is the usage level whose radius, at the point's angle, equals
// the point's own radius.
//
// These routines live beside the curves in memory because the helix stress routine of the
// bending library computes utilisations against the helix element curve.
#include "data/capacity/capacity_curve_data.hpp"

// Statuses of the polar form.
inline constexpr int POLAR_CURVE_OK = 0;
// The curve has no positive tension level or no positive allowable curvature (no finite
// normalisation), or its polar radii do not increase strictly over the usage levels at some
// polar angle (two usage levels meet, or the levels are out of order): no utilisation could
// be read from it.
inline constexpr int POLAR_CURVE_UNUSABLE = -1;

// Where a polar form whose radii do not increase over the usage levels fails first: usage
// factor `factor` (1..nuf) whose curve lies on or inside that of the factor before it (on or
// inside zero load for factor 1), and the two tension levels (rows, 1..nt) between whose points
// that curve passes at that polar angle. All 0 where the curve has no finite normalisation.
struct PolarCurveFault {
  int factor = 0;
  int first_row = 0;
  int last_row = 0;
};

// Builds the polar form of the curve of nuf usage factors uf(1..nuf) over nt tension levels
// tension(1..nt), with the allowable curvature C(nt, nuf): the npol polar angles (from 0.01 d
// to pi/2 - 0.01 d, d = pi/2 / (npol - 1), pi/2 in single precision), the nuf + 1 usage
// levels (0, then uf) and the radius table R(nuf + 1, npol), row 1 zero. tnorm and cnorm are
// 1 over the largest tension level and the largest curvature (each with 0 taken in). The
// caller owns the arrays (npol at least 2). status: POLAR_CURVE_OK or POLAR_CURVE_UNUSABLE;
// the arrays are filled in both cases.
// fault, where given, is set where the status is POLAR_CURVE_UNUSABLE.
void POLAR_CAPACITY_CURVE(int nuf, int nt, const double* tension, const double* curvature,
                          const double* uf, int npol, double* polar_radius, double* polar_angles,
                          double* polar_levels, double& tnorm, double& cnorm, int& status,
                          PolarCurveFault* fault = nullptr);

// Which tension levels of a curve its polar form is built on.
enum class PolarTension { Effective, True };

// Replaces the curve: sizes, usage factors uf(1..nuf), tension levels effective(1..nt) and
// true_tension(1..nt), allowable curvature C(nt, nuf), then the polar form over the tension
// levels chosen, with NPOL = max(nt, 100). status as POLAR_CAPACITY_CURVE; on
// POLAR_CURVE_UNUSABLE the curve is emptied again (NT = NUF = 0), so that no check can use it.
void SET_CAPACITY_CURVE(CapacityCurveData& curve, int nt, int nuf, const double* uf,
                        const double* effective, const double* true_tension,
                        const double* curvature, PolarTension basis, int& status,
                        PolarCurveFault* fault = nullptr);

// Utilisation util(1..n) of the n load points (curvature(i), tension(i)) against the curve
// (which must hold a polar form): the tension enters by its absolute value, the curvature
// with its sign. Zero load gives 0; beyond the largest usage factor the last level segment
// is extended, beyond the angle grid the first or last two angles.
void CAPACITY_UTILIZATION(const CapacityCurveData& curve, const double* curvature,
                          const double* tension, int n, double* util);

// The same against CC_CAPACITY_CURVE_DATA and HE_CAPACITY_CURVE_DATA. Note the order of the
// arguments: curvature first.
void CC_CAPACITY_UTILIZATION(const double* curvature, const double* tension, int n, double* util);
void HE_CAPACITY_UTILIZATION(const double* curvature, const double* tension, int n, double* util);
