/*
 * Solves the axisymmetric response for a reference force and a series of forces, and keeps the
 * states in a direct-access scratch file for the stress step to read back. The model must be built
 * before open, since its size sets the record length.
 */
#include "bending/helix_bending/helix_response_file.hpp"

#include <algorithm>

#include "axisym/axsyresp_file.hpp"
#include "axisym/axsyresp_records.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/model/model_scalars.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "platform/io_status.hpp"
#include "platform/units.hpp"

HelixResponseFile::~HelixResponseFile() { recio::close_unit(HELIX_RESPONSE_UNIT, true); }

bool HelixResponseFile::open(int listing_unit) {
  recio::OpenOptions o;
  o.status = recio::FileStatus::Replace;
  o.form = recio::FileForm::Unformatted;
  o.access = recio::FileAccess::Direct;
  o.recl_words =
      AXSYRESP_RECL(AXISYM_MODEL.NDOF, MODEL_SCALARS.nlay, MODEL_SCALARS.RING_LAYER_FLAG);
  o.buffered = true;
  if (recio::open_unit(HELIX_RESPONSE_UNIT, AXSYRESP_DAF, o) == recio::kOk) return true;
  recio::write(listing_unit, "(/,5X,A,/,5X,A)", "Open error of working file", AXSYRESP_DAF);
  return false;
}

int HelixResponseFile::write(double reference, int nt, const double* fa, int listing_unit,
                             const AxiStatePlaces* places) {
  int irec = 0;
  int ierr = 0;
  const int steps = nt > 0 ? nt : 0;
  // Also true for an empty series: with nt at 0 the call below writes the reference record alone,
  // and with nt at 3 it writes four.
  if (std::all_of(fa, fa + steps, [&](double f) { return f == reference; })) {
    // One state throughout: one call, whose states after the first take its record.
    const std::vector<double> forces(static_cast<size_t>(steps) + 1, reference);
    AXSYRESP_FILE(steps + 1, forces.data(), HELIX_RESPONSE_UNIT, irec, ierr, listing_unit);
    return ierr;
  }
  AXSYRESP_FILE(1, &reference, HELIX_RESPONSE_UNIT, irec, ierr, listing_unit);
  // irec carries on from the first call. The reference is kept out of this call so that places
  // counts from fa's first force.
  if (ierr == 0) AXSYRESP_FILE(nt, fa, HELIX_RESPONSE_UNIT, irec, ierr, listing_unit, places);
  return ierr;
}
