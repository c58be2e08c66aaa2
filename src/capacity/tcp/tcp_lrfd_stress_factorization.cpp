#include "capacity/tcp/tcp_lrfd_stress_factorization.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "axisym/axsyresp.hpp"
#include "capacity/tcp/tcp_lrfd_files.hpp"
#include "capacity/tcp/tcp_ply_displacements.hpp"
#include "capacity/tcp/tcp_ply_stress_strain.hpp"
#include "data/axisym/axisym_model.hpp"
#include "data/capacity/tcp_extreme_parameters.hpp"
#include "data/capacity/tcp_ply_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/tcp_laminate_data.hpp"
#include "framework/add_folder_path.hpp"
#include "framework/analysis_failure.hpp"
#include "framework/settings/run_settings.hpp"
#include "numerics/kit/extremes.hpp"
#include "platform/fixed_text.hpp"
#include "platform/io_status.hpp"
#include "platform/stop_request.hpp"
#include "platform/units.hpp"

namespace {

constexpr int N4 = 4;
constexpr const char* kLrfdHeading = "**Error in routine TCP_LRFD_STRESS_FACTORIZATION **";

// The stress and strain files: open until the caller deletes them, or deleted here when the
// factorisation fails after opening them.
class LrfdFiles {
 public:
  LrfdFiles(int stress_unit, int strain_unit) : units_{stress_unit, strain_unit} {}
  ~LrfdFiles() {
    if (!kept_)
      for (const int u : units_) recio::close_unit(u, true);
  }
  void open(int n) {
    const std::string_view names[2] = {TCP_LRFD_STRESS_FILE, TCP_LRFD_STRAIN_FILE};
    recio::OpenOptions o;
    o.status = recio::FileStatus::Replace;
    o.form = recio::FileForm::Unformatted;
    o.access = recio::FileAccess::Direct;
    o.recl_words = RECL_FACTOR * static_cast<int>(tcp_lrfd_record_words(n));
    for (int f = 0; f < 2; ++f) {
      std::string name(names[f]);
      ADD_FOLDER_PATH(name);
      names_[f] = std::string(recio::trim_right(name));
      if (recio::open_unit(units_[f], names_[f], o) != recio::kOk)
        TCP_WORKING_FILE_FAILURE("Open error of working file", names_[f]);
    }
  }
  // Writes record rec of file f (0 stress, 1 strain).
  void write(int f, int rec, const std::vector<float>& words) {
    if (recio::write_direct(units_[f], rec, std::span<const float>(words)) != recio::kOk)
      TCP_WORKING_FILE_FAILURE("Write error of working file", names_[f]);
  }
  void read(int rec, std::vector<float>& words) const {
    if (recio::read_direct(units_[0], rec, std::span<float>(words)) != recio::kOk)
      TCP_WORKING_FILE_FAILURE("Read error of working file", names_[0]);
  }
  void keep() { kept_ = true; }

 private:
  int units_[2];
  std::string names_[2];
  bool kept_ = false;
};

// Ply-axes stress and strain of one state of a ply at one point.
struct PlyState {
  double sig[N4], eps[N4];
};

// The ply's matrices at radial position p.
struct PlyPoint {
  const double* q;
  const double* tr;
  const double* tt;
  const double* te;
  double ea;
  double r;

  PlyState at(const double* u, double theta, double kappa) const {
    double sig[N4], eps[N4];
    PlyState s;
    TCP_PLY_STRESS_STRAIN(r, theta, q, tr, tt, te, ea, u, kappa, sig, eps, s.sig, s.eps);
    return s;
  }
};

// The state of a ply point without bending is linear in the ply's displacements: the states
// under the four unit displacements, combined with the displacements, give it with two small
// products in place of four matrix products a step.
class PlyUnitResponses {
 public:
  explicit PlyUnitResponses(const PlyPoint& pt) {
    for (int j = 0; j < N4; ++j) {
      double e[N4] = {0.0, 0.0, 0.0, 0.0};
      e[j] = 1.0;
      const PlyState s = pt.at(e, 0.0, 0.0);
      for (int c = 0; c < N4; ++c) {
        sig_[j][c] = s.sig[c];
        eps_[j][c] = s.eps[c];
      }
    }
  }
  // s = the state under the displacements u (4) less the state under the displacements base
  // (4). The displacements are subtracted first: the states themselves are large against
  // their difference, which would lose the digits they share.
  void change(const float* u, const double* base, PlyState& s) const {
    const double u1 = u[0] - base[0], u2 = u[1] - base[1], u3 = u[2] - base[2], u4 = u[3] - base[3];
    for (int c = 0; c < N4; ++c) {
      s.sig[c] = sig_[0][c] * u1 + sig_[1][c] * u2 + sig_[2][c] * u3 + sig_[3][c] * u4;
      s.eps[c] = eps_[0][c] * u1 + eps_[1][c] * u2 + eps_[2][c] * u3 + eps_[3][c] * u4;
    }
  }

 private:
  double sig_[N4][N4], eps_[N4][N4];  // [unit displacement][component]
};

// The stress and strain records of one ply point and location.
struct PlyRecords {
  std::vector<float> stress, strain;
  // Words at .. at + 3 of each record = the state, rounded to single precision. Rounded into
  // locals first: the compiler cannot tell that the two records do not overlap, and would not
  // vectorise stores to both.
  void put(size_t at, const PlyState& s) {
    float sig[N4], eps[N4];
    for (int c = 0; c < N4; ++c) {
      sig[c] = static_cast<float>(s.sig[c]);
      eps[c] = static_cast<float>(s.eps[c]);
    }
    std::copy(sig, sig + N4, stress.begin() + static_cast<std::ptrdiff_t>(at));
    std::copy(eps, eps + N4, strain.begin() + static_cast<std::ptrdiff_t>(at));
  }
};

// The records of one ply: for each position P and F, and for each location E of every step.
// E, the ply-axes state of a step less the functional state, is linear in the change of its
// displacements from the functional ones and in its curvature: the part of the displacements
// is the same at the three locations, and the bending part is the location's state under
// unit curvature times the step's curvature.
void write_ply_records(int k, int layer, const double* x0, const double* x1, const float* d,
                       const std::vector<float>& kappa, int n, LrfdFiles& files, int* irec,
                       int& record) {
  const TcpPlyData& pd = TCP_PLY_DATA;
  const AxisymModel& am = AXISYM_MODEL;
  const SectionRecord& s = LAYER_SECTION_DATA.section(layer);
  const double ri = s(layer_section::INNER_RADIUS);
  const double ro = s(layer_section::OUTER_RADIUS);
  const double radius[3] = {ri, (ri + ro) * 0.5, ro};
  double u0[N4], u1[N4];
  for (int j = 1; j <= N4; ++j) {
    u0[j - 1] = x0[am.LAYDOF(j, layer) - 1];
    u1[j - 1] = x1[am.LAYDOF(j, layer) - 1];
  }
  const double zero[N4] = {0.0, 0.0, 0.0, 0.0};
  const size_t words = tcp_lrfd_record_words(n);
  PlyRecords out;
  std::vector<PlyState> axi;
  recio::assign_checking_stops(out.stress, words, 0.0f);
  recio::assign_checking_stops(out.strain, words, 0.0f);
  recio::assign_checking_stops(axi, static_cast<size_t>(n), PlyState{});
  for (int p = 1; p <= 3; ++p) {
    const PlyPoint pt{pd.stiffness(k), pd.transfer(k, p), pd.transformation(k),
                      pd.strain_transformation(k), pd.axial_modulus(k), radius[p - 1]};
    const PlyState s0 = pt.at(u0, 0.0, 0.0);
    const PlyState s1 = pt.at(u1, 0.0, 0.0);
    PlyState f;
    for (int c = 0; c < N4; ++c) {
      f.sig[c] = s1.sig[c] - s0.sig[c];
      f.eps[c] = s1.eps[c] - s0.eps[c];
    }
    out.put(0, s0);
    out.put(4, f);
    // The change of each step's state from the functional state.
    const PlyUnitResponses unit(pt);
    recio::for_each_checking_stops(size_t{0}, static_cast<size_t>(n),
                                   [&](size_t i) { unit.change(d + i * N4, u1, axi[i]); });
    for (int a = 1; a <= 3; ++a) {
      const PlyState bend = pt.at(zero, LOCATION_ANGLE[a - 1], 1.0);
      recio::for_each_checking_stops(1, n + 1, [&](int step) {
        const PlyState& st = axi[static_cast<size_t>(step - 1)];
        const double kap = kappa[static_cast<size_t>(step - 1)];
        PlyState e;
        for (int c = 0; c < N4; ++c) {
          e.sig[c] = st.sig[c] + kap * bend.sig[c];
          e.eps[c] = st.eps[c] + kap * bend.eps[c];
        }
        out.put(8 + 4 * static_cast<size_t>(step - 1), e);
      });
      ++record;
      lrfd_record(irec, p, a, k) = record;
      files.write(0, record, out.stress);
      files.write(1, record, out.strain);
    }
  }
}

// The mid-wall tension-side components of every ply.
void print_components(int first, int nply, int n, const int* irec, const LrfdFiles& files,
                      int listing_unit) {
  for (const char* line : {" ", "      factorized mid-wall stress, 90 deg location ",
                           "      --------------------------------------------", " "})
    recio::write_free(listing_unit, line);
  recio::write(listing_unit, "(/,3X,6(2X,A),/)", "layer no  ", "dof no    ", "p-comp    ", "f-comp    ",
               "e-comp min", "e-comp max");
  std::vector<float> words(tcp_lrfd_record_words(n));
  std::vector<float> e(static_cast<size_t>(n));
  for (int k = 1; k <= nply; ++k) {
    files.read(lrfd_record(irec, PLY_MID_WALL, TENSION_SIDE, k), words);
    recio::write_free(listing_unit, " ");
    for (int m = 1; m <= N4; ++m) {
      for (int step = 1; step <= n; ++step)
        e[static_cast<size_t>(step - 1)] = words[8 + 4 * static_cast<size_t>(step - 1) + static_cast<size_t>(m - 1)];
      float emin = 0.0f, emax = 0.0f;
      MINMAX_R(e.data(), n, emin, emax);
      recio::write(listing_unit, "(3X,2(6X,I2,4X),4(2X,G10.4))", first + k - 1, m,
                   words[static_cast<size_t>(m - 1)], words[static_cast<size_t>(m + 3)], emin, emax);
    }
  }
}

// The factorisation; a failure throws AnalysisFailure, after which LrfdFiles deletes the
// stress and strain files.
void factorize(int n, float ft, const float* t, const float* ky, const float* kz,
               int stress_unit, int strain_unit, int* irec, int listing_unit, const AxiInputLoads* ft_loads) {
  const TcpExtremeParameters& p = TCP_EXTREME_PARAMETERS;
  const LayerSectionData& lsd = LAYER_SECTION_DATA;
  const AxisymModel& am = AXISYM_MODEL;
  const int ipipe = p.CURRENT_TCP;
  const int nply = TCP_PLY_DATA.NPLY;
  if (ipipe < 1 || ipipe > MODEL_SCALARS.composite_pipe_count || am.NDOF < 1 || nply < 1)
    throw AnalysisFailure{{"The composite pipe is not in the model"}};
  const int first = lsd.pipe_first_layer(ipipe);

  // The pressure load state and the functional state.
  const size_t ndof = static_cast<size_t>(am.NDOF);
  const size_t nlay = static_cast<size_t>(std::max(MODEL_SCALARS.nlay, 1));
  std::vector<double> x0(ndof), x1(ndof), rcf(nlay), hcf(nlay);
  int status = 0;
  AXSYRESP(0.0, 0.0, x0.data(), rcf.data(), hcf.data(), status, listing_unit);
  if (status == 0)
    AXSYRESP(static_cast<double>(ft), 0.0, x1.data(), rcf.data(), hcf.data(), status, listing_unit, ft_loads);
  if (status != 0) throw AnalysisFailure{};

  PlyDisplacementSeries displacements;
  displacements.build(n, t, first, nply, N4, listing_unit);

  std::vector<float> kappa(static_cast<size_t>(n));
  for (int step = 0; step < n; ++step)
    kappa[static_cast<size_t>(step)] = std::sqrt(ky[step] * ky[step] + kz[step] * kz[step]);

  LrfdFiles files(stress_unit, strain_unit);
  files.open(n);
  std::vector<float> d(static_cast<size_t>(N4) * static_cast<size_t>(n));
  int record = 0;
  for (int k = 1; k <= nply; ++k) {
    const int layer = first + k - 1;
    TCP_LAMINATE_DATA.CURRENT_TCP_LAYER = layer;
    displacements.read(k, d.data());
    write_ply_records(k, layer, x0.data(), x1.data(), d.data(), kappa, n, files, irec, record);
  }
  if (p.PRINT_LEVEL >= 5) print_components(first, nply, n, irec, files, listing_unit);
  files.keep();
}

}  // namespace

void TCP_LRFD_STRESS_FACTORIZATION(int n, float ft, const float* t, const float* ky,
                                   const float* kz, int stress_unit, int strain_unit, int* irec,
                                   int listing_unit, int& ierr, const AxiInputLoads* ft_loads) {
  try {
    factorize(n, ft, t, ky, kz, stress_unit, strain_unit, irec, listing_unit, ft_loads);
  } catch (const AnalysisFailure& failure) {
    REPORT_ANALYSIS_FAILURE(listing_unit, kLrfdHeading, failure, ierr);
    return;
  }
  ierr = ANALYSIS_OK;
}
