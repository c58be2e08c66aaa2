#pragma once
// One solve of the axi-symmetric quadratic programme of AXISYM_MODEL:
//   minimise 1/2 x'Cx - Q'x  subject to the constraint rows (A, B, ME, M),
//   -1e10 <= x <= 1e10,
// by QL. The multipliers of the rows are the contact forces, the forces of the radial
// constraints and the reactions of the fixed dofs. Every solve of the model - the first one
// (RIZODO3), those of further load states (AXSYRESP) and of the response-file writers - goes
// through here with the same C, A and B; only Q differs.
#include <string>
#include <string_view>
#include <vector>
#include "framework/analysis_failure.hpp"

// Total load vector Q (NDOF) of a load state: Q = QP; when loads_given, Q(IADOF) += the
// axial force and Q(ITDOF) = the torsional moment (the moment replaces the torsional entry
// of QP); then Q += QPR when the model has Poisson pipes and Q += QDT when it has thermal
// entries.
void AXI_TOTAL_LOAD(bool loads_given, double axial_force, double torsional_moment, double* q);

// The work arrays of QL for the model as it stands (NDOF, M), with the fixed settings of
// every solve: bounds -1e10 and +1e10, LWAR = floor(3 NDOF^2/2) + 10 NDOF + 2 M + 1,
// LIWAR = NDOF. Keep one across the solves of a series of load states.
struct AxiSolveWork {
  AxiSolveWork();
  std::vector<double> D;   // linear term, -Q
  std::vector<double> XL;  // lower bounds
  std::vector<double> XU;  // upper bounds
  std::vector<double> U;   // multipliers: the M rows first, then the bounds (M + 2 NDOF)
  std::vector<double> WAR;
  std::vector<int> IWAR;
};

// The status of a solve whose optimum QL found with an unknown on one of its bounds, C not
// regularised: the model asks a response beyond what the bounds let it take, so x is no
// solution of its equations. QL itself never returns it.
constexpr int AXI_SOLUTION_ON_A_BOUND = -1;

// Solves for the load vector q (NDOF): x (NDOF, out) the displacements and w.U the
// multipliers. QL writes its messages to listing_unit (print level 10). Returns QL's IFAIL, or
// AXI_SOLUTION_ON_A_BOUND when QL succeeded with an unknown on its bound (0 on success; else x
// and w.U are not to be used). diag (out) is above 0 when QL had to
// regularise C, a singular stiffness (a mechanism of the model): x then has an arbitrary part
// along the mechanism. C is passed in place: QL raises C(NDOF,NDOF) to 1e-15 for good when
// it is smaller in magnitude, and restores the rest of its diagonal.
int AXI_SOLVE(const double* q, double* x, AxiSolveWork& w, int listing_unit, double& diag);

// The lines that say why a solve of the model failed with the status ifail of AXI_SOLVE: the
// solver's reason, then what in the model explains it, with the value behind it in the files
// the model was read from where the reads kept it (data/model/value_behind.hpp): a
// layer's stiffness that is not a finite number; else a load of the solve (q, NDOF, when given)
// that is not a finite number; else, when one of the layers' loads asks of its layer alone a
// response beyond the bounds of the unknowns, the largest such; for a failure other than
// AXI_SOLUTION_ON_A_BOUND, the load state's axial force or torsional moment given in loads
// that asks of the model a response beyond the bounds at its dof (over the model's stiffness
// there), with its value; and when the stiffness terms of the layers' elements span more than
// the precision of the numbers (a layer far larger or stiffer than the others), the layers of
// the largest and of the smallest term with their inner radii.
//
// For AXI_SOLUTION_ON_A_BOUND, x (NDOF) the solver's answer: the lines name the unknown on the
// bound (the axial strain or the twist before the other dofs, where one of them is) and the
// load there; and where that unknown is the axial strain or the twist and loads gives the load
// state's axial force and torsional moment as values of an input, the one that loads it as the
// value behind it.
// A load that is not a finite number names, where loads gives them, the input's value behind
// it likewise.
struct AxiInputLoads {
  double axial_force = 0.0;
  double torsional_moment = 0.0;
  std::string_view place;  // where the input gives them: "line 9 of riser.inp"; empty: no input
  // Where the input gives the torsional moment, when not at place ("line 25 of riser.inp").
  std::string_view torsional_moment_place = {};
  // The input's value behind the axial force as the error names it, when the axial force is
  // not itself a value of the input ("the tension levels from 0 to 2e+06", of which the load
  // state's is one); empty: "the axial force <value>".
  std::string_view axial_force_text = {};
};
// The lines are the failure's detail; value_named where one of them names the value behind it.
AnalysisFailure axi_solve_failure(int ifail, const double* q = nullptr, const double* x = nullptr,
                                  const AxiInputLoads* loads = nullptr);
