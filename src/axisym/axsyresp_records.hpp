#pragma once
// The working file of axi-symmetric responses: one direct-access record of 8-byte reals per
// load state, written by the response-file writers (AXSYRESP_FILE, AXSYRESP_OCP_FILE,
// AXSYRESP_IP_FILE) and read back by the stress readers of the bending, fatigue and
// composite-pipe analyses. The analysis that uses the file opens it (status replace, record
// length AXSYRESP_RECL, on a unit of its own), owns the record counter and closes the file
// with deletion.
//
// A record, with K = max(nlay - 1, 1) and N = NDOF of AXISYM_MODEL:
//   RCFORCE(1..K)    radial contact forces between layers i and i+1 (one 0 for one layer),
//   X(1..N)          displacements of the state,
//   HCFORCE(1..nlay) only when RING_LAYER_FLAG is 1: the circumferential force of each
//                    helix contact or ring layer.
// A reader reads the first K + N values, and the ring part only where it needs it.
#include <string_view>
#include <vector>

inline constexpr std::string_view AXSYRESP_DAF = "axisymmetrical_response.dat";

// Record length of the file in record-length units: RECL_FACTOR x 2 x (n + max(nlay-1, 1)),
// plus RECL_FACTOR x 2 x nlay when ring_flag is 1 (n: NDOF; a unit is a 4-byte word).
int AXSYRESP_RECL(int n, int nlay, int ring_flag);

// The record of the model as it stands (MODEL_SCALARS, AXISYM_MODEL).
struct AxsyrespRecordLayout {
  int k = 1;     // contact forces, max(nlay - 1, 1)
  int n = 0;     // displacements, NDOF
  int ring = 0;  // circumferential forces: nlay with the ring flag, else 0
  int values() const { return k + n + ring; }
};
AxsyrespRecordLayout AXSYRESP_RECORD_LAYOUT();

// Writes record rec of unit from rcf (K values), x (N) and, when the layout has a ring
// part, hcf (nlay); the values are gathered in buffer (resized as needed). Returns 0 or
// the positive error number of the write.
int WRITE_AXSYRESP_RECORD(int unit, int rec, const AxsyrespRecordLayout& layout,
                          const double* rcf, const double* x, const double* hcf,
                          std::vector<double>& buffer);

// Writes record rec of unit from values, the layout's values() in record order.
int WRITE_AXSYRESP_RECORD(int unit, int rec, const AxsyrespRecordLayout& layout,
                          const double* values);

// Reads the first K + N values of record rec of unit: rcf (K) and x (N). Returns 0 or the
// positive error number of the read (a record not wholly in the file is one); on an error
// rcf and x hold no result.
int READ_AXSYRESP_RECORD(int unit, int rec, const AxsyrespRecordLayout& layout, double* rcf,
                         double* x, std::vector<double>& buffer);

// Reads the whole record rec of unit: rcf (K), x (N) and, when the layout has a ring part,
// hcf (nlay). Returns as the reader above.
int READ_AXSYRESP_RECORD(int unit, int rec, const AxsyrespRecordLayout& layout, double* rcf,
                         double* x, double* hcf, std::vector<double>& buffer);

// The error lines of a writer whose record could not be written: the routine heading,
// then the record, the unit and the error number (layout /, 5X, A and the field lines).
void AXSYRESP_WRITE_ERROR(std::string_view routine, int rec, int unit, int code, int listing_unit);
