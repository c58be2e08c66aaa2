/*
 * Defines how a response record is laid out and moves it between separate arrays and a
 * direct-access unit. The layout is taken from the current model, and the writers and readers size
 * their transfers by it, so a file must be read with the layout it was written with. Values are
 * gathered in a caller's buffer, which can be reused from record to record.
 */
#include "axisym/axsyresp_records.hpp"

#include <algorithm>
#include <span>

#include "data/axisym/axisym_model.hpp"
#include "data/model/model_scalars.hpp"
#include "framework/settings/run_settings.hpp"
#include "platform/units.hpp"

int AXSYRESP_RECL(int n, int nlay, int ring_flag) {
  // Each value takes two words. For n = 10 and nlay = 3 that is 2 x (10 + 2) = 24, and the ring
  // part adds 6 to make 30. The count must match the layout's values(), or records would not fit
  // the opened file.
  int words = 2 * (n + std::max(nlay - 1, 1));
  if (ring_flag == 1) words += 2 * nlay;
  return RECL_FACTOR * words;
}

AxsyrespRecordLayout AXSYRESP_RECORD_LAYOUT() {
  const ModelScalars& ms = MODEL_SCALARS;
  AxsyrespRecordLayout layout;
  // A single layer has no interface but still keeps one slot, so the displacements never start at
  // offset 0.
  layout.k = std::max(ms.nlay - 1, 1);
  layout.n = AXISYM_MODEL.NDOF;
  layout.ring = ms.RING_LAYER_FLAG == 1 ? ms.nlay : 0;
  return layout;
}

int WRITE_AXSYRESP_RECORD(int unit, int rec, const AxsyrespRecordLayout& layout,
                          const double* rcf, const double* x, const double* hcf,
                          std::vector<double>& buffer) {
  buffer.resize(static_cast<std::size_t>(layout.values()));
  // Each copy returns the position after its last value, where the next part begins.
  double* to = std::copy(rcf, rcf + layout.k, buffer.data());
  to = std::copy(x, x + layout.n, to);
  if (layout.ring > 0) std::copy(hcf, hcf + layout.ring, to);
  return WRITE_AXSYRESP_RECORD(unit, rec, layout, buffer.data());
}

int WRITE_AXSYRESP_RECORD(int unit, int rec, const AxsyrespRecordLayout& layout,
                          const double* values) {
  return recio::write_direct(unit, rec, std::span<const double>(values, static_cast<std::size_t>(layout.values())));
}

int READ_AXSYRESP_RECORD(int unit, int rec, const AxsyrespRecordLayout& layout, double* rcf,
                         double* x, std::vector<double>& buffer) {
  buffer.resize(static_cast<std::size_t>(layout.k + layout.n));
  const int code = recio::read_direct(unit, rec, std::span<double>(buffer));
  // Leaving here keeps a failed read's buffer contents out of the caller's arrays.
  if (code != 0) return code;
  std::copy(buffer.begin(), buffer.begin() + layout.k, rcf);
  // The buffer was resized to exactly K + N values, so its end is also the end of the
  // displacements.
  std::copy(buffer.begin() + layout.k, buffer.end(), x);
  return 0;
}

int READ_AXSYRESP_RECORD(int unit, int rec, const AxsyrespRecordLayout& layout, double* rcf,
                         double* x, double* hcf, std::vector<double>& buffer) {
  buffer.resize(static_cast<std::size_t>(layout.values()));
  const int code = recio::read_direct(unit, rec, std::span<double>(buffer));
  if (code != 0) return code;
  const double* from = buffer.data();
  std::copy(from, from + layout.k, rcf);
  from += layout.k;
  std::copy(from, from + layout.n, x);
  from += layout.n;
  // With a ring count of 0 nothing is copied and hcf is left as it was.
  std::copy(from, from + layout.ring, hcf);
  return 0;
}

void AXSYRESP_WRITE_ERROR(std::string_view routine, int rec, int unit, int code, int listing_unit) {
  recio::write(listing_unit, R"f((/,5X,'** Error in routine ',A,' **'))f", routine);
  recio::write(listing_unit,
               R"f((/,5X,'Write error on the axi-symmetric response file',/,)f"
               R"f(5X,'Record number................... : ',I8,/,)f"
               R"f(5X,'Logical file unit .............. : ',I8,/,)f"
               R"f(5X,'Error code ..................... : ',I8))f",
               rec, unit, code);
}
