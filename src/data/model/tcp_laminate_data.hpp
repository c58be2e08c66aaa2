#pragma once
// TCP_LAMINATE_DATA: the solved laminate of every composite pipe and the map from ply layers
// to their laminate and ply.
// Written once, after "END", by the composite-pipe laminate set-up (TCP_LAMINATE_SETUP) when
// the model has composite pipes and COMPOSITE_BENDING_MODEL is 2; MATERIAL_STATUS by every
// ply stability test. CURRENT_TCP_LAYER is set by the cylinder stress-component analysis and
// the composite-pipe load-and-resistance-factor analysis before they ask for ply stresses.
// Read by the cross-section bending analysis (ply moments), the ply stress routines of the
// bending and composite-pipe analyses and the laminate utilities.
// For a layer L with LAMINATE_INDEX(L) above 0, its ply is PLIES(PLY_INDEX(L)) of
// LAMINATES[LAMINATE_INDEX(L) - 1], its input PLYINS(PLY_INDEX(L)) of the same laminate.
#include <string>
#include <vector>

#include "data/model/laminate_records.hpp"
#include "data/model/model_limits.hpp"
#include "platform/fixed_array1.hpp"

inline constexpr int MATERIAL_STATUS_LENGTH = 100;

struct TcpLaminateData {
  // One laminate per composite pipe, in the order of the pipes; empty until the set-up.
  std::vector<Laminate> LAMINATES;
  // By layer number: the composite pipe whose ply the layer is, and the ply's number in it
  // (1 = innermost); 0 for every other layer (orthotropic cylinder layers included).
  recio::Fixed1<int, MAX_LAYERS> LAMINATE_INDEX;
  recio::Fixed1<int, MAX_LAYERS> PLY_INDEX;
  int CURRENT_TCP_LAYER = 0;  // the layer whose ply stresses are being evaluated
  // Result of the last ply stability test, blank-padded.
  std::string MATERIAL_STATUS = std::string(MATERIAL_STATUS_LENGTH, ' ');
};

inline TcpLaminateData TCP_LAMINATE_DATA;

inline void RESET_TCP_LAMINATE_DATA() { TCP_LAMINATE_DATA = TcpLaminateData{}; }
