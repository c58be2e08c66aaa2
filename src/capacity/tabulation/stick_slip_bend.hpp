#pragma once
// Where the largest stress of a helix component bends as the curvature of the cross section
// rises, the allowable curvature along the two lines of that bend within a curvature step
// that holds it, set against the one the step's chord gives, and how many equidistant levels
// bring the chord close enough.
//
// While an element of a helix layer sticks to its neighbours its friction stress follows the
// bending strain of the section, E R cos^2(alpha) |sin psi| per unit curvature at the angle psi
// from the neutral axis; once the friction that the arc from the nearer neutral point can
// build up no longer holds it, the element slips and that stress stays at the limit. Its
// other stresses (axi-symmetric, local bending) are constant or proportional to the
// curvature. Under a curvature rising from zero the stress at a point of the element thus
// follows two straight lines that meet where the element slips, the second flatter by the
// friction slope; the largest stress of a component is that of its element farthest from the
// neutral axis, which carries the largest friction stress while it sticks and once it slips.
// The chord of a curvature step that holds this bend lies below the stresses within it, so
// the allowable curvature it gives is too large, by much where the step is long beside the
// curvature at which the element slips and the stress reaches its target early in the step
// (the first step near the tension limit).

// The bend of the largest stress: the curvature at which its element slips, and the stress
// per unit curvature that it no longer gains beyond it (0: no bend).
struct StickSlipBend {
  double curvature = 0.0;
  double slope_drop = 0.0;
};

// The bend of component type iht of helix layer ilay (a helix layer of the model) with the
// available friction q per unit length, under a curvature about the 2-axis rising from zero,
// as the stress tabulation sees it at its npos positions (angles (k - 1) 2pi / (npos - 1) from
// the neutral axis): that of the position farthest from the neutral axis. The element's lay
// angle, pitch radius and section are those the stick/slip bending stresses take (element
// geometry); the friction limit grows with the arc up to the layer's slip curvature factor
// (SLIP_CURVATURE_FACTOR). No bend where no position leaves the neutral axis (npos below 4:
// 0, pi and 2pi at most) or where q is not above 0.
StickSlipBend MOST_STRESSED_ELEMENT_BEND(int ilay, int iht, int npos, double q);

// The two lines of the bend through the stress sa at the curvature level a and sb at the
// level b (a < bend.curvature < b): they meet at bend.curvature, the second flatter by
// bend.slope_drop.
struct StickSlipLines {
  double bend = 0.0;         // the curvature where they meet
  double at_bend = 0.0;      // the stress there
  double stick_slope = 0.0;  // below the bend
  double slip_slope = 0.0;   // beyond it

  // The stress along the lines at the curvature kappa.
  double stress(double kappa) const;
  // The curvature at which they reach the stress s: along the stick line up to the stress at
  // the bend, beyond it along the slip line, which must rise.
  double curvature(double s) const;
};
StickSlipLines STICK_SLIP_LINES(double a, double b, double sa, double sb,
                                const StickSlipBend& bend);

// An allowable curvature read from a table of stresses over the curvature levels, set against
// the bend.
struct BentStep {
  int lower = 0;           // the step's lower level (1-based); 0: no step holds the bend
  StickSlipLines lines;    // the bend's lines through the step's stresses
  double curvature = 0.0;  // the allowable curvature along them
};

// The allowable curvature kappa that the chord of the stresses s(1..ncurv) over the curvature
// levels cgrid(1..ncurv) gives for the stress target (above 0), against the bend: the step it
// lies strictly within, the bend's lines through that step's stresses and the curvature at
// which the stress along them reaches the target, when the step holds the bend strictly within
// it and its stresses rise across the target; no step otherwise (kappa at a level or outside
// the levels; levels that do not rise from 0 or above, through which the curvature does not
// rise from zero).
BentStep ALLOWABLE_CURVATURE_ACROSS_BEND(const double* cgrid, const double* s, int ncurv,
                                         double target, double kappa, const StickSlipBend& bend);

// The chord of a step that holds the bend lies below the stresses, so the allowable curvature
// it gives lies beyond the one along the bend's lines, most where the stress reaches its
// target near the bend: near the tension limit, where it does so within the first step, a
// step several times the curvature of the bend overstates the allowable curvature as many
// times. An interpolated allowable curvature that lies off the one along the bend's lines by
// more than this fraction of the latter is one that the curvature levels decide more than the
// structure does.
inline constexpr double kGridDecidedDeviation = 0.05;

// Whether the interpolated allowable curvature lies off the one along the bend's lines by more
// than kGridDecidedDeviation of the latter.
bool GRID_DECIDED(double interpolated, double along_bend);

// The fewest equidistant curvature levels from first to last (0 <= first < last) with which
// the chord of the stresses along the lines, at the two levels around the allowable curvature
// `along` (above first, up to last), gives an allowable curvature that GRID_DECIDED does not
// judge decided by the levels, and with every larger count as well. A step shorter than the
// distance from `along` to the bend puts a level between them, and one within
// kGridDecidedDeviation of `along` never lies off by more: beyond the fewer of the counts those
// need, none is looked at.
int LEVELS_RESOLVING_BEND(double first, double last, const StickSlipLines& lines, double along);
