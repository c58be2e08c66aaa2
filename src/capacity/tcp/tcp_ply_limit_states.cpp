/*
 * Rates one ply against one limit state from the factorised stress records. For each radial
 * position and load combination, the ply check has the limit state function read the records at
 * the governing angular locations and fill a series of factored stress over capacity. The ply
 * check then reduces that series to its maximum and, if so configured, a statistical extreme, and
 * keeps the largest of each. Both routines need the stress file open and the record index filled
 * by the factorisation, and both use the buffers of the caller's work object.
 */
#include "capacity/tcp/tcp_ply_limit_states.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "capacity/tcp/tcp_lrfd_files.hpp"
#include "data/capacity/tcp_extreme_parameters.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/value_behind.hpp"
#include "framework/analysis_failure.hpp"
#include "numerics/distributions/weipex.hpp"
#include "numerics/kit/extremes.hpp"
#include "numerics/stats/descriptive_stats.hpp"
#include "platform/fixed_text.hpp"
#include "platform/io_status.hpp"
#include "platform/units.hpp"

namespace {

constexpr int kPlyGumbelPercentile = 2;  // WEIPEX: the percentile, not the expected extreme
// Component numbers in ply axes, counted from 1 as the accessors of StressRecord expect.
constexpr int kFibre = 3;
constexpr int kShear = 4;

// The capacity field of each limit state's check (delamination has two).
constexpr int kCapacity[TCP_LIMIT_STATES] = {
    layer_section::FIBRE_TENSILE_CAPACITY, layer_section::FIBRE_COMPRESSION_CAPACITY,
    layer_section::MATRIX_SHEAR_CAPACITY, layer_section::DELAMINATION_SHEAR_CAPACITY};

// One record of the stress file: P(4), F(4), E(4, n).
struct StressRecord {
  // Not owned: points into the work's record buffer, so the view is to be used up before the next
  // record is read.
  const float* words;
  float p(int c) const { return words[c - 1]; }
  float f(int c) const { return words[c + 3]; }
  // Component 3 of step 2 is word 8 + 4 + 2 = 14, counted from 0.
  float e(int c, int t) const { return words[8 + 4 * static_cast<size_t>(t - 1) + static_cast<size_t>(c - 1)]; }
};

// Reads record rec (n steps) into the work's record buffer.
bool read_record(int unit, int rec, int n, TcpPlyWork& work, StressRecord& r) {
  const size_t words = tcp_lrfd_record_words(n);
  float* const buffer = work.record.room(static_cast<std::ptrdiff_t>(words));
  r.words = buffer;
  return recio::read_direct(unit, rec, std::span<float>(buffer, words)) == recio::kOk;
}

// u(t) = the factored stress of component c over the capacity.
void factored_utilisation(const StressRecord& r, int c, float gf, float ge, float gm,
                          double capacity, int n, float* u) {
  // The pressure component carries no load factor. With P 10, F 20, E 5, gf 1.2, ge 1.5, gm 1.1
  // and a capacity of 100, the static part is 34, the sum 41.5 and the utilisation 45.65 / 100 =
  // 0.4565.
  const float static_part = gf * r.f(c) + r.p(c);
  for (int t = 1; t <= n; ++t) {
    const float s = r.e(c, t) * ge + static_part;
    // The sign of the stress is kept, so the caller decides whether tension, compression or the
    // size counts.
    u[t - 1] = static_cast<float>(static_cast<double>(gm * s) / capacity);
  }
}

// The material factor and whether the ply has the capacities of the limit state.
bool limit_state_factor(int ls, const SectionRecord& s, float& gm) {
  // Fibre failure takes the brittle material factors, matrix failure and delamination the ductile
  // ones, each for the current safety class. A false result tells the caller to leave the ply out
  // of this check.
  const TcpExtremeParameters& p = TCP_EXTREME_PARAMETERS;
  switch (ls) {
    case FIBRE_TENSILE_FAILURE:
    case FIBRE_COMPRESSIVE_FAILURE:
      gm = p.MATERIAL_FACTORS_BRITTLE(p.SAFETY_CLASS);
      // The table is indexed by the limit state number less one, so the order of kCapacity has to
      // follow that numbering.
      return s(kCapacity[ls - 1]) > 0.0;
    case MATRIX_FAILURE:
      gm = p.MATERIAL_FACTORS_DUCTILE(p.SAFETY_CLASS);
      return s(kCapacity[ls - 1]) > 0.0;
    case DELAMINATION:
      gm = p.MATERIAL_FACTORS_DUCTILE(p.SAFETY_CLASS);
      return s(layer_section::DELAMINATION_SHEAR_CAPACITY) > 0.0 &&
             s(layer_section::DELAMINATION_TENSILE_CAPACITY) > 0.0;
    default:
      return false;
  }
}

void print_ply_header(int k, int l, int ls, int unit) {
  const std::string dashes(55, '-');
  recio::write(unit,
               R"f((/,/,5X,A,/,5X,'Layer number ........: ',I6,/,5X,'Ply number...........: ',I6,/,5X,'Limit state..........: ',A,/,5X,A,/))f",
               dashes, l, k, recio::trim_right(TCP_EXTREME_PARAMETERS.LIMIT_STATE_NAMES(ls)), dashes);
  recio::write(unit, "(/,3X,5(2X,A),/)", "Radial pos", "LRDF comb ", "Error code", "Umax- det ",
               "Umax- stat");
}

}  // namespace

// Fills u with the utilisation per step at one radial position under one pair of load factors. The
// series is zeroed first, so the early returns for a limit state or capacity that does not apply
// still leave defined values with ierr 0.
void TCP_LRFD_LSF(int stress_unit, const int* irec, int k, int l, int ipos, int ls, float gf,
                  float ge, float gm, int n, float* u, TcpPlyWork& work, int listing_unit, int& ierr) {
  std::fill(u, u + std::max(n, 0), 0.0f);
  ierr = 0;
  const SectionRecord& s = LAYER_SECTION_DATA.section(l);
  if (ls < FIBRE_TENSILE_FAILURE || ls > MATRIX_FAILURE) return;  // delamination: zeros
  const double capacity = s(kCapacity[ls - 1]);
  // Written as a negation so that a capacity that is not a number also ends here, before the
  // division.
  if (!(capacity > 0.0)) return;

  StressRecord r{};
  // Each call points r at the record of another angular location; a failure is reported once here
  // and leaves ierr at -1 for the caller.
  const auto read = [&](int location) {
    if (read_record(stress_unit, lrfd_record(irec, ipos, location, k), n, work, r)) return true;
    recio::write(listing_unit, "(/,5X,A,/,/,5X,A)", "** Error in Routine TCP_LRFD_LSF **",
                 "** Read error from LRFD stress factorisation file**");
    ierr = -1;
    return false;
  };
  switch (ls) {
    case FIBRE_TENSILE_FAILURE:
      // The curvature in the records is a resultant and never negative, so the side where bending
      // adds tension is fixed and one location is enough.
      if (!read(TENSION_SIDE)) return;
      factored_utilisation(r, kFibre, gf, ge, gm, capacity, n, u);
      break;
    case FIBRE_COMPRESSIVE_FAILURE:
      // Only compression counts, as a positive utilisation.
      if (!read(COMPRESSION_SIDE)) return;
      factored_utilisation(r, kFibre, gf, ge, gm, capacity, n, u);
      // A value of -0.3 becomes 0.3, and 0.2 becomes 0.
      for (int t = 0; t < n; ++t) u[t] = u[t] <= 0.0f ? -u[t] : 0.0f;
      break;
    case MATRIX_FAILURE: {
      // The bending part of the shear changes sign across the bend: the larger size of the
      // two sides.
      if (!read(TENSION_SIDE)) return;
      // The first side has to be reduced to u before the second read, which goes through the same
      // record buffer.
      factored_utilisation(r, kShear, gf, ge, gm, capacity, n, u);
      float* const other = work.other.room(n);
      if (!read(COMPRESSION_SIDE)) return;
      factored_utilisation(r, kShear, gf, ge, gm, capacity, n, other);
      // Shear counts by size in either direction: -0.6 on one side and 0.4 on the other give 0.6.
      for (int t = 0; t < n; ++t) u[t] = std::max(std::fabs(u[t]), std::fabs(other[t]));
      break;
    }
  }
}

// Returns the largest deterministic and statistical utilisation of the ply over its radial
// positions and load combinations. On an error both may hold the maxima found so far, so ierr has
// to be tested before they are used.
void TCP_PLY_UTILIZATION(int stress_unit, const int* irec, int k, int l, int ls, int n, float dt,
                         float& ply_udet, float& ply_ustat, TcpPlyWork& work, int listing_unit, int& ierr) {
  const TcpExtremeParameters& p = TCP_EXTREME_PARAMETERS;
  ply_udet = 0.0f;
  ply_ustat = 0.0f;
  ierr = 0;
  float gm = 0.0f;
  // A ply without the needed capacity returns zero utilisation and ierr 0, with no header printed.
  if (!limit_state_factor(ls, LAYER_SECTION_DATA.section(l), gm)) return;
  const bool print = p.PRINT_LEVEL >= 1;
  if (print) print_ply_header(k, l, ls, listing_unit);

  // At least one element is requested, even for a case without time steps.
  float* const u = work.util.room(std::max(n, 1));
  float* const w = work.peaks.room(std::max(n, 1));
  for (int pos = PLY_INNER_RADIUS; pos <= PLY_OUTER_RADIUS; ++pos) {
    for (int j = 1; j <= TCP_LOAD_COMBINATIONS; ++j) {
      TCP_LRFD_LSF(stress_unit, irec, k, l, pos, ls, p.FUNCTIONAL_LOAD_FACTORS(j),
                   p.ENVIRONMENTAL_LOAD_FACTORS(j), gm, n, u, work, listing_unit, ierr);
      if (ierr != 0) {
        recio::write(listing_unit, "(/,5X,A)", "** Error in Routine TCP_PLY_UTILIZATION **");
        ierr = -1;
        return;
      }
      // A utilisation that is not a finite number would drop out of the extremes.
      const float* const first = u;
      const float* const end = first + std::max(n, 0);
      const float* const bad = std::find_if_not(first, end, [](float v) { return std::isfinite(v); });
      // The first such step ends the check and is reported counted from 1, together with the
      // position and combination that produced it.
      if (bad != end) {
        recio::write(listing_unit, "(/,5X,A)", "** Error in Routine TCP_PLY_UTILIZATION **");
        recio::write(listing_unit,
                     "(5X,'The utilisation is not a finite number',/,5X,'Ply, layer..........: ',I0,"
                     "', ',I0,/,5X,'Limit state.........: ',I0,/,5X,'Radial position.....: ',I0,/,"
                     "5X,'Load combination....: ',I0,/,5X,'Time step...........: ',I0)",
                     k, l, ls, pos, j, static_cast<int>(bad - first) + 1);
        // The value of the model behind it (a strength or stiffness of the ply's layer).
        const ModelPart ply[] = {{l, 0}};
        AnalysisFailure behind;
        behind.name_values_behind(VALUES_BEHIND({}, {.parts = ply}));
        for (const std::string& line : behind.detail) recio::write(listing_unit, "(5X,A)", line);
        ierr = -1;
        return;
      }
      float ud = 0.0f;
      MAXIMUM_R(u, n, ud);
      // Without statistical estimation the two results are equal; otherwise WEIPEX is handed us to
      // replace this starting value.
      float us = ud;
      int code = 0;
      if (p.ESTIMATION_METHOD == STATISTICAL_ESTIMATION) {
        float serr = 0.0f, stats[4], pstats[4], wpar[3];
        int npeak = 0;
        WEIPEX(n, u, w, kPlyGumbelPercentile, p.EXTREME_PERCENTILE, dt,
               p.EXTREME_DURATION, us, serr, npeak, stats, pstats, wpar, 0,
               p.ZERO_UTILISATION_CRITERION, 0, code);
      }
      // Both maxima start from zero, so the results are never negative. The WEIPEX code is printed
      // in the table but does not stop the check.
      ply_udet = std::max(ply_udet, ud);
      ply_ustat = std::max(ply_ustat, us);
      if (print) {
        recio::write(listing_unit, "(3X,3(6X,I2,4X),2(2X,G10.4))", pos, j, code, ud, us);
        if (p.PRINT_LEVEL >= 10) PRINT_ARRAY_STATISTICS(u, n, listing_unit);
      }
    }
  }
  ierr = 0;
}
