#pragma once
// Where the largest stress of a helix component bends as the curvature of the cross section
// rises, and how far the stresses lie beyond the chord of a curvature step across that bend
// at the allowable curvature the chord gives.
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

// The stress at the curvature kappa along the two lines of the bend: through the stress sa at
// the curvature level a and sb at the level b (a < bend.curvature < b), meeting at
// bend.curvature, the second flatter by bend.slope_drop.
double STICK_SLIP_STRESS(double a, double b, double sa, double sb, double kappa,
                         const StickSlipBend& bend);

// An allowable curvature read from a table of stresses over the curvature levels, set against
// the bend.
struct BentStep {
  int lower = 0;          // the step's lower level (1-based); 0: no step holds the bend
  double overstress = 0;  // the stress along the bend's lines there over the target, less 1
};

// The allowable curvature kappa that the chord of the stresses s(1..ncurv) over the curvature
// levels cgrid(1..ncurv) gives for the stress target (above 0), against the bend: the step it
// lies strictly within and how far STICK_SLIP_STRESS of that step at kappa lies beyond the
// target, when the step holds the bend strictly within it and its stresses rise across the
// target; no step otherwise (kappa at a level or outside the levels; levels that do not rise
// from 0 or above, through which the curvature does not rise from zero).
BentStep ALLOWABLE_CURVATURE_ACROSS_BEND(const double* cgrid, const double* s, int ncurv,
                                         double target, double kappa, const StickSlipBend& bend);

// The chord of a step that holds the bend lies below the stresses, most at the bend, by the
// friction stress the element gains from the step's lower level to the bend times the share
// of the step beyond it. Where the stress along the bend's lines at the allowable curvature
// the chord gives lies beyond the allowable stress by more than this fraction of it, the
// curvature levels decide that curvature more than the structure does: so near the tension
// limit, where the stress reaches its target within the first step, a step several times the
// curvature of the bend overstates the allowable curvature as many times. Levels spaced closer
// than that curvature keep the chord within a few per cent of the stresses.
inline constexpr double kGridDecidedOverstress = 0.05;
