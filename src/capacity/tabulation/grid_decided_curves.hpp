#pragma once
// Capacity curves that the curvature levels decide more than the structure does. Where a
// helix component's allowable curvature is interpolated across the curvature step that holds
// the stick/slip bend of its largest stress (stick_slip_bend.hpp), the curvature along the
// bend's two lines is the one the structure gives; a curve whose interpolated curvature lies
// off it by more than kGridDecidedDeviation of it, at some tension level, is warned of once,
// for the component's curve and for the cross section's curve it governs.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "capacity/tabulation/stick_slip_bend.hpp"
#include "framework/analysis_failure.hpp"

// One tension level of a helix component's curve for one usage factor: where it is
// interpolated across the step that holds the bend, the step (its lower level), the bend's
// lines through the step's stresses and the allowable curvature along them; and, once a
// judgement has found the curve decided by the levels there, the levels that resolve the bend
// (LEVELS_RESOLVING_BEND; 0: not looked for), which the cross section's judgement takes over.
struct AlongBend : BentStep {
  int levels_needed = 0;
};

// The allowable curvatures along the bends of the helix components' curves, for the judgement
// of the cross section's curve, which takes the smallest over the components.
struct StickSlipCurves {
  int nt = 0;
  int nuf = 0;
  struct Component {
    ModelPart part;
    std::string identifier;         // of the helix component, as its warning names it
    std::vector<AlongBend> levels;  // (nt, nuf): tension level down, usage factor across
  };
  std::vector<Component> components;  // the helix components with a capacity curve

  // The part's entry; nullptr when it has none.
  const Component* component(ModelPart part) const;
  // The nt levels of the part's curve for usage factor u (1-based); nullptr when it has none.
  const AlongBend* curve(ModelPart part, int u) const;
};

// What the judgement of one curve finds, of the tension levels whose interpolated allowable
// curvature lies off the one along the bend by more than kGridDecidedDeviation of it.
struct GridDecidedCurve {
  int level = 0;              // the level where it lies farthest off (1-based); 0: none
  double interpolated = 0.0;  // the curvature there
  AlongBend along;            // the step, the lines and the curvature along them there
  int count = 0;              // the levels concerned
  int levels_needed = 0;      // the most that one of them needs (LEVELS_RESOLVING_BEND)
};

// The judgement of the curve interpolated(1..nt) against along(1..nt), interpolated over the
// curvature levels cgrid(1..ncurv); the levels needed are set in along where they were not.
GridDecidedCurve JUDGE_GRID_DECIDED_CURVE(const double* interpolated, AlongBend* along, int nt,
                                          const double* cgrid, int ncurv);

// The warning of a curve that the curvature levels decide, under the heading of routine
// `routine`: the lines of `curve` say whose curve it is and why it is warned of; the layer, the
// helix component (its number and identifier) whose bend it is, the usage factor uf, the
// effective tension of the level where the curve lies farthest off, the step's two levels of
// the curvature levels cgrid, both curvatures there, the count of levels concerned, the full
// slip curvature there (the bend) and the count of equidistant levels that resolve the bend at
// every level concerned (d.levels_needed).
void GRID_DECIDED_CURVE_WARNING(std::string_view routine, std::span<const std::string_view> curve,
                                int ilay,
                                int iht, std::string_view identifier, double uf,
                                double tension, const double* cgrid,
                                const GridDecidedCurve& d, int unit);
