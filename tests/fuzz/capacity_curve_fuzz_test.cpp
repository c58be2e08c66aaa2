// The capacity curve readers (cross section and helix element) on mutated curve files of the
// gallery: every file ends with status 0 or -1 and the messages that go with it, and a curve
// read with status 0 has at least two levels and usage factors, finite values and a polar
// form.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../support/fuzz_campaign.hpp"
#include "../support/gallery_files.hpp"
#include "../support/unit_capture.hpp"
#include "capacity/curves/capacity_curve_file.hpp"
#include "data/capacity/capacity_curve_data.hpp"
#include "data/reset_run_state.hpp"

namespace {

constexpr int kLog = 9;

std::string curve_fault(const CapacityCurveData& c) {
  if (c.NT < 2 || c.NUF < 2 || c.NPOL < 1) return "a curve without its levels, usage factors or polar form";
  for (int i = 1; i <= c.NT; ++i) {
    if (!std::isfinite(c.EFFECTIVE_TENSION(i)) || !std::isfinite(c.TRUE_TENSION(i))) return "a tension that is not finite";
    for (int j = 1; j <= c.NUF; ++j)
      if (!std::isfinite(c.ALLOWABLE_CURVATURE(i, j))) return "a curvature that is not finite";
  }
  for (int k = 1; k <= c.NPOL; ++k)
    for (int l = 1; l <= c.NUF + 1; ++l)
      if (!std::isfinite(c.POLAR_RADIUS(l, k))) return "a polar radius that is not finite";
  return "";
}

TEST(ReaderFuzz, CapacityCurve) {
  fuzz::Target t;
  t.name = "capacity_curve";
  t.seeds = {gallery_input(gallery_folder() / "extreme_analysis", "riser_capacity.dat")};
  t.check = [](const fuzz::Input&) -> std::string {
    using Reader =
        void (*)(std::string_view, int, int, int&, CapacityCurveData&, reader::InputFile::KeywordTest);
    const std::pair<Reader, CapacityCurveData*> readers[] = {
        {[](std::string_view file, int print, int unit, int& status, CapacityCurveData& curve,
            reader::InputFile::KeywordTest keywords) {
           READ_CC_CAPACITY_CURVE_DATAFILE(file, print, unit, status, curve, {}, keywords);
         },
         &CC_CAPACITY_CURVE_DATA},
        {READ_HE_CAPACITY_CURVE_DATAFILE, &HE_CAPACITY_CURVE_DATA}};
    for (const auto& [read, curve] : readers) {
      reset_run_state();
      UnitCapture log(kLog, fuzz::kListingFile);
      int status = 99;
      read("riser_capacity.dat", 1, kLog, status, *curve, nullptr);
      log.close();
      if (std::string v = fuzz::reader_verdict(status, log.text()); !v.empty()) return v + "\n" + log.text();
      if (status >= 0)
        if (std::string fault = curve_fault(*curve); !fault.empty())
          return fault + ", read with status " + std::to_string(status);
    }
    return "";
  };
  fuzz::run_campaign(t);
}

}  // namespace
