#pragma once
// The printed layouts of the short-term processing (ST_FPROS): the blocks of one result on the
// listing, its block of the distribution listing "_cycles.lis", the progress rows on the
// screen and the fatigue life tables of "_fatigue_life.lis". Lines begin with five blanks;
// reals are G12.6 unless said otherwise.
#include <string_view>

#include "fatigue/kernels/short_term_statistics.hpp"
#include "platform/units.hpp"

// A unit written line by line that keeps the error number of its first failed write (0 while
// every write succeeded); later writes are then skipped.
class ListingUnit {
 public:
  explicit ListingUnit(int unit) : unit_(unit) {}
  template <class... A>
  void write(std::string_view edit_list, const A&... a) {
    if (code_ == 0) code_ = recio::write(unit_, edit_list, a...);
  }
  int unit() const { return unit_; }
  int code() const { return code_; }

 private:
  int unit_;
  int code_ = 0;
};

// "Nominal fatigue stress statistics ": mean, standard deviation, minimum, maximum.
void PRINT_STRESS_STATISTICS(ListingUnit& out, const SeriesStatistics& s);
// The block of a zero-damage result: the criterion, the series' deviation and the cycles.
void PRINT_ZERO_DAMAGE(ListingUnit& out, float criterion, float sd, int ncyc);
// Tz, Tc and Tc/Tz.
void PRINT_PEAK_PERIODS(ListingUnit& out, const PeakPeriods& p);
// "Nominal fatigue stress component statistics ": the total stress and the component series
// (nt values each); the bending rows only with bending_rows.
void PRINT_COMPONENT_STATISTICS(ListingUnit& out, int nt, const float* total,
                                const float* bending, const float* friction,
                                const float* axial, const float* axial_bending,
                                bool bending_rows);
// "Nominal cycle statistics ": the ranges' statistics, their number and mean period.
void PRINT_CYCLE_STATISTICS(ListingUnit& out, const SeriesStatistics& s, int ncyc, float period);
// "Nominal cycle mean statistics ": mean and standard deviation of the cycle means.
void PRINT_CYCLE_MEAN_STATISTICS(ListingUnit& out, const SeriesStatistics& s);
// "Fatigue damage assessment (SCF included) " with the life.
void PRINT_DAMAGE_ASSESSMENT(ListingUnit& out, float life);
// "** Warning in ST_FPROS **": the largest range lies above the top class limit.
void PRINT_CLASS_LIMIT_WARNING(ListingUnit& out);

// The block of one result in "_cycles.lis": the result's numbers, its cycle statistics and the
// class table (limits times sf when scf_limits), the totals and the lives.
struct DistributionBlock {
  int icase, ihot, ipos;
  SeriesStatistics cycles;
  int ncyc;
  float period;
  float sf;
  bool scf_limits;
  float life;  // from all individual cycles
};
void PRINT_DISTRIBUTION_BLOCK(ListingUnit& out, const DistributionBlock& b,
                              const RangeDistribution& d, const DistributionListing& l);

// The screen's head of a position (case and position angle in radians) and the row of a
// hot-spot (also a row of the life tables).
void PRINT_PROGRESS_HEAD(ListingUnit& out, int icase, float position_angle);
void PRINT_HOTSPOT_ROW(ListingUnit& out, int ihot, float tz, float tc, float sd, float life);
// The two heading lines of the hot-spot rows, with the column of the position angle.
void PRINT_HOTSPOT_TABLE_HEADINGS(ListingUnit& out, bool position_column);

// The fatigue life tables of the result tables of FATIGUE_INPUT_DATA, after the title banner.
void PRINT_FATIGUE_LIFE_TABLES(ListingUnit& out);
