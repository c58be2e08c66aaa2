#pragma once
// The displacement series of the plies of the composite pipe under analysis for one load
// case: the axi-symmetric response of every time step (solved per step, interpolated between
// a few solved tensions, or interpolated in the tabulated solution, ADISTAB_TABLE), cut to
// the degrees of freedom of each ply and kept in the working file
// "axisymmetrical_displacements.dat", one record per ply: D(dof, t), dof fastest, single
// precision, in a record of twice that length. Methods but the tabulation solve through the
// working file "axisymmetrical_response.dat". Both files are deleted when the object goes.
#include <string>
#include <string_view>

inline constexpr std::string_view TCP_PLY_DISPLACEMENT_DAF = "axisymmetrical_displacements.dat";

class PlyDisplacementSeries {
 public:
  PlyDisplacementSeries() = default;
  ~PlyDisplacementSeries();
  PlyDisplacementSeries(const PlyDisplacementSeries&) = delete;
  PlyDisplacementSeries& operator=(const PlyDisplacementSeries&) = delete;

  // The series of the n effective tensions t (no torsional moment, the model's pressure
  // loads as QP holds them) by AXISYM_RESPONSE_METHOD of TCP_EXTREME_PARAMETERS, for the
  // nply plies from layer `first` (nldof degrees of freedom each); the solver's messages go
  // to listing_unit. A failed solve throws AnalysisFailure without detail (its messages are on
  // listing_unit), a working file that cannot be opened, written or read throws
  // TCP_WORKING_FILE_FAILURE's.
  void build(int n, const float* t, int first, int nply, int nldof, int listing_unit);

  // d(nldof, n) = the record of ply k; a read error throws TCP_WORKING_FILE_FAILURE's.
  void read(int k, float* d) const;

 private:
  int n_ = 0;
  int nldof_ = 0;
  std::string name_;
};

// Throws the failure of the factorisation about a working file: AnalysisFailure with the
// detail and the file's name.
[[noreturn]] void TCP_WORKING_FILE_FAILURE(std::string_view detail, std::string_view file);
