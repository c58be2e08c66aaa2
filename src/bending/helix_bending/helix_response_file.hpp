#pragma once
// The working file "axisymmetrical_response.dat" of a helix bending analysis, in the working
// folder on unit 50: created (replacing a file of that name) when opened, deleted when the
// object goes, on every path. Its records pass through the unit's buffer, so the writing and
// the reading back of a series cost a system call per block of records, not per record.
#include <vector>

struct AxiStatePlaces;

class HelixResponseFile {
 public:
  HelixResponseFile() = default;
  ~HelixResponseFile();
  HelixResponseFile(const HelixResponseFile&) = delete;
  HelixResponseFile& operator=(const HelixResponseFile&) = delete;

  // Opens the file with the record length of the model (AXSYRESP_RECL). On failure writes
  // "Open error of working file" with the name to listing_unit and returns false.
  bool open(int listing_unit);

  // Record 1: the state of the axial force reference; records 2..nt+1: the states of the
  // axial forces fa(1..nt) (none when nt is below 1), written by AXSYRESP_FILE, record 1 by
  // a call of its own. When every force is the reference, one call writes them all: its
  // states after the first take the first one's record, so the file costs one solve and
  // holds the same records. Returns AXSYRESP_FILE's status (0, or -1 after its messages on
  // listing_unit). places, when given: where an input gives fa (axisym/axsyresp_file.hpp).
  int write(double reference, int nt, const double* fa, int listing_unit,
            const AxiStatePlaces* places = nullptr);
};
