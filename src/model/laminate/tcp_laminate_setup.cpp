// Every composite pipe of the cross section becomes a solved laminate.
#include "model/laminate/tcp_laminate_setup.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/tcp_laminate_data.hpp"
#include "model/laminate/laminate_operations.hpp"
#include "model/laminate/laminate_solve_failure.hpp"
#include "platform/fixed_text.hpp"
#include "platform/units.hpp"

namespace {

constexpr int SETUP_FAILED = -1;

void write_heading(int unit) {
  recio::write(unit, "(/,5X,'** Error in routine TCP_LAMINATE_SETUP **')");
}

// A ply layer whose material cannot be used: the reason, the layer and its identifier.
void write_ply_error(int unit, std::string_view reason, int layer) {
  if (unit < 0) return;
  write_heading(unit);
  recio::write(unit, "(5X,A)", reason);
  recio::write(unit, "(5X,'Layer no......:',I5)", layer);
  recio::write(unit, "(5X,'Identifier....: ',A)", LAYER_SECTION_DATA.identifier(layer));
}

void write_solve_error(int unit, int pipe, int ifail) {
  if (unit < 0) return;
  const std::string reason = LAMINATE_SOLVE_FAILURE_TEXT(ifail);
  write_heading(unit);
  recio::write(unit, "(5X,'Laminate of a composite pipe not solved')");
  recio::write(unit, "(5X,'Pipe no.......:',I5)", pipe);
  recio::write(unit, "(5X,'QL error code.:',I5)", ifail);
  if (!reason.empty()) recio::write(unit, "(5X,A)", reason);
}

// Sets the input record of every ply of pipe p from its layer's section record and maps
// the layers; false at the first unstable material (reported, its layer in failed_layer).
bool set_ply_inputs(int listing_unit, int p, Laminate& lam, int& failed_layer) {
  namespace f = layer_section;
  const int first = LAYER_SECTION_DATA.pipe_first_layer(p);
  const int last = LAYER_SECTION_DATA.pipe_last_layer(p);
  for (int layer = first; layer <= last; ++layer) {
    const int k = layer - first + 1;
    const SectionRecord& s = LAYER_SECTION_DATA.section(layer);
    if (!PLYIN_SET(lam.PLYINS(k), k, s(f::REFERENCE_DIRECTION), s(f::INNER_RADIUS),
                   s(f::OUTER_RADIUS), s(f::E11), s(f::E22), s(f::E33), s(f::G12), s(f::G23),
                   s(f::G13), s(f::P12), s(f::P23), s(f::P13))) {
      write_ply_error(listing_unit, recio::trim_right(TCP_LAMINATE_DATA.MATERIAL_STATUS), layer);
      failed_layer = layer;
      return false;
    }
    TCP_LAMINATE_DATA.LAMINATE_INDEX(layer) = p;
    TCP_LAMINATE_DATA.PLY_INDEX(layer) = k;
  }
  return true;
}

// The first ply (from 1) of the assembled laminate whose energy terms or continuity terms (its
// columns of the constraints) are not finite numbers; 0 when there is none. A thickness or
// radius far beyond any pipe carries the powers of the radii in them beyond the range of the
// numbers, and QL then has no programme to solve.
int first_ply_not_finite(const Laminate& lam) {
  for (int i = 1; i <= lam.NPLY; ++i) {
    const Ply& ply = lam.PLIES(i);
    bool finite = true;
    for (int col = 1; col <= 6; ++col) {
      finite = finite && std::isfinite(ply.F_PLY(col));
      for (int row = 1; row <= 6; ++row) finite = finite && std::isfinite(ply.K_PLY(row, col));
      for (int row = 1; row <= lam.CONSTRAINT_MATRIX.ld(); ++row)
        finite = finite && std::isfinite(lam.CONSTRAINT_MATRIX(row, 6 * (i - 1) + col));
    }
    if (!finite) return i;
  }
  return 0;
}

}  // namespace

void TCP_LAMINATE_SETUP(int listing_unit, int& status, LaminateSetupFailure& failure) {
  status = 0;
  const int pipes = MODEL_SCALARS.composite_pipe_count;
  std::vector<Laminate>& laminates = TCP_LAMINATE_DATA.LAMINATES;
  if (laminates.empty()) laminates.resize(static_cast<size_t>(pipes > 0 ? pipes : 0));
  for (int p = 1; p <= pipes; ++p) {
    Laminate& lam = laminates[static_cast<size_t>(p - 1)];
    const int first = LAYER_SECTION_DATA.pipe_first_layer(p);
    LAMINATE_ALLOCATE(lam, LAYER_SECTION_DATA.pipe_last_layer(p) - first + 1);
    if (!set_ply_inputs(listing_unit, p, lam, failure.ply_layer)) {
      status = SETUP_FAILED;
      return;
    }
    if (const int bad = LAMINATE_INIT_PLIES(lam); bad != 0) {
      write_ply_error(listing_unit, "Bending solution of the ply not found", first + bad - 1);
      failure.ply_layer = first + bad - 1;
      status = SETUP_FAILED;
      return;
    }
    LAMINATE_ASSEMBLE(lam);
    if (const int bad = first_ply_not_finite(lam); bad != 0) {
      failure.ply_layer = first + bad - 1;
      failure.ply_not_finite = true;
      status = SETUP_FAILED;
      return;
    }
    if (const int ifail = LAMINATE_SOLVE(lam); ifail != 0) {
      write_solve_error(listing_unit, p, ifail);
      failure.pipe = p;
      status = SETUP_FAILED;
      return;
    }
  }
}
