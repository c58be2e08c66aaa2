#pragma once
// Where the largest stress of a helix component bends as the curvature of the cross section
// rises, and how far an allowable curvature interpolated across that bend lies from the one
// the stresses give.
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
// curvature at which the element slips (the first step near the tension limit).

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
// (SLIP_CURVATURE_FACTOR). No bend where no position leaves the neutral axis (npos below 3)
// or where q is not above 0.
StickSlipBend MOST_STRESSED_ELEMENT_BEND(int ilay, int iht, int npos, double q);

// The allowable curvature along the two lines of the bend: through the stress sa at the
// curvature level a and sb at the level b (a < bend.curvature < b, sa < sb), meeting at
// bend.curvature with the second flatter by bend.slope_drop; where they reach the stress
// target (sa <= target <= sb).
double STICK_SLIP_ALLOWABLE_CURVATURE(double a, double b, double sa, double sb, double target,
                                      const StickSlipBend& bend);

// An allowable curvature read from a table of stresses over the curvature levels, set against
// the bend.
struct BentStep {
  int lower = 0;             // the step's lower level (1-based); 0: no step holds the bend
  double overstatement = 1;  // the allowable curvature over the one along the bend's lines
};

// The allowable curvature kappa that the chord of the stresses s(1..ncurv) over the curvature
// levels cgrid(1..ncurv) gives for the stress target, against the bend: the step it lies
// strictly within and the ratio of kappa to STICK_SLIP_ALLOWABLE_CURVATURE of that step, when
// the step holds the bend strictly within it and its stresses rise across the target; no step
// otherwise (kappa at a level or outside the levels; levels that do not rise from 0 or above,
// for which the curvature does not rise from zero through them).
BentStep ALLOWABLE_CURVATURE_ACROSS_BEND(const double* cgrid, const double* s, int ncurv,
                                         double target, double kappa, const StickSlipBend& bend);

// An allowable curvature that the chord across the bend makes larger than the one along the
// bend's lines by more than this fraction of it is decided by the curvature levels more than
// by the structure. Where friction makes most of the stress's rise and the stress reaches its
// target before the bend, the chord from the step's lower level overstates the allowable
// curvature about as much as the step is longer than the curvature of the bend: levels spaced
// closer than the curvature at which the most stressed element slips stay within this.
inline constexpr double kGridDecidedExcess = 0.5;
