/*
 * Keeps the working file AXSYRESP_DAF on HELIX_RESPONSE_UNIT from open until the object goes: open
 * replaces the file, write passes one force series to AXSYRESP_FILE, and the destructor closes the
 * unit.
 */
#include "bending/helix_response_file.hpp"

#include "axisym/axsyresp_file.hpp"
#include "axisym/axsyresp_records.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/model/model_scalars.hpp"
#include "platform/io_status.hpp"
#include "platform/units.hpp"

HelixResponseFile::~HelixResponseFile() { recio::close_unit(HELIX_RESPONSE_UNIT, true); }

bool HelixResponseFile::open(int lunit) {
  recio::OpenOptions o;
  o.status = recio::FileStatus::Replace;
  o.form = recio::FileForm::Unformatted;
  o.access = recio::FileAccess::Direct;
  // The record length depends on the model's sizes, so the model data must be in place before
  // open.
  o.recl_words = AXSYRESP_RECL(AXISYM_MODEL.NDOF, MODEL_SCALARS.nlay, MODEL_SCALARS.RING_LAYER_FLAG);
  if (recio::open_unit(HELIX_RESPONSE_UNIT, AXSYRESP_DAF, o) == recio::kOk) return true;
  recio::write(lunit, "(/,5X,A,/,5X,A)", "Open error of working file", AXSYRESP_DAF);
  return false;
}

int HelixResponseFile::write(double reference, int nt, const double* fa, int lunit) {
  std::vector<double> forces(1, reference);
  // The reference comes first: nt = 3 gives four entries, and nt of 0 or less gives the reference
  // alone without reading fa.
  if (nt > 0) forces.insert(forces.end(), fa, fa + nt);
  int irec = 0;
  int ierr = 0;
  AXSYRESP_FILE(static_cast<int>(forces.size()), forces.data(), HELIX_RESPONSE_UNIT, irec, ierr, lunit);
  return ierr;
}
