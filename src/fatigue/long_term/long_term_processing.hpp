#pragma once
// Long-term fatigue processing: the weighted damages of all fatigue conditions, held in the
// damage contributions file, turned into long-term damage and lives with their reports.
#include <string>

struct EarlierConditions;

// Sums the condition records of the contributions file open on iunit (read through
// damage_contributions_file.hpp, with its record of the largest ranges) into the
// accumulated damage of every result; finds per case the critical hot-spot and position
// (largest damage, the lowest hot-spot, then position, among equal ones), the case lives, the
// share of every condition in each case's critical damage and the order of the cases by
// life. With the short-term uncertainty assessment on, iunit2 holds the twin of weighted
// standard deviations. Reports: the damage, life and contribution tables on listing_unit,
// "fatigue_analysis_results.lis", the result interface block " FATIGUE DAMAGE", the manager
// copy, "accumulated_fatigue_damage.sfd" (the mean damage rates over the conditions, with
// tmean, the mean duration of the conditions, as its leading value), and with "CYCLE
// DISTRIBUTION" the accumulated distributions ("accumulated_distributions.dis",
// "fatigue_histograms.plo", the block "LONGTERM FATIGUE CYCLE DISTRIBUTION"), then the
// uncertainty assessment. Output files take FOLDER_PATH in front.
//
// idlist(1..NRES): the result identifiers in result order. iscr: the screen unit of the
// uncertainty assessment. earlier: the conditions taken from an earlier run as their read kept
// them, whose distributions the accumulation takes in place of their files (none: every
// condition's file). ierr 0, or -1 after "** Error in LT_FPROS **" on listing_unit; what was
// written before an error stays. iunit and iunit2 are only read and stay connected.
void LT_FPROS(int iunit, int iunit2, int listing_unit, int iscr, const std::string* idlist, float tmean,
              int& ierr, const EarlierConditions* earlier = nullptr);
