#pragma once
// The one seam through which the main program reaches the readers and analyses of the
// other subsystems. The program uses the subsystems' own routines; tests put recording
// fakes in their place.
#include <functional>
#include <string>
#include <string_view>

struct AnalysisServices {
  std::function<void(int&, int, std::string&, int, int, int&)> READ_CROSS_SECTION;
  std::function<void(int, int, std::string&, int, int, int&)> READ_THERMAL_LOADS;
  std::function<void(int, double&, double&, int*, int, int, int, int&, int)> RIZODO3;
  std::function<void(int, int, double, double, int, int, int&)> ARETAB;
  std::function<void(const double*, const double*, const double*, double, int, int, int&, int)>
      CROSS_SECTION_BENDING;
  std::function<void(const double*, const double*, int, int, int, int, const double*, int, double,
                     int, int&)>
      STRESS_TABULATION;
  std::function<void(double, double, double, double, double, int, double, int, int, int, int,
                     double, double, int, int&)>
      HELIX_BENDING;
  std::function<void(std::string_view, double, double, double, double, int, int, int, int, int&)>
      HELIX_TS_BENDING;
  std::function<void(double, double, double, double, double, int, double, double, int, int, int,
                     int, double, double, int, int&)>
      HELIX_BITUMEN_BENDING;
  std::function<void(const double*, int, int, int, int&)> CYLINDER_STRESS_COMPONENTS;
  std::function<void(int, int, int, std::string&, int, int&)> HISTOGRAM_TO_TIMESERIES;
  std::function<void(int, int, int, std::string&, int, int&)> READ_SN_LIBRARY;
  std::function<void(int, int, int, std::string&, int, int&)> READ_FATIGUE_INPUT;
  std::function<void(int, int, std::string&, int, int, int&)> READ_FATIGUE_CONDITIONS;
  std::function<void(int, int, int&)> FATIGUE_ANALYSIS;
  std::function<void(std::string&, std::string&, int, int&)> HELIX_FATIGUE;
  std::function<void(int, int, int, std::string&, int, int&)> READ_EXTREME_ANALYSIS_INPUT;
  std::function<void(int, int, int&)> EXTREME_ANALYSIS;
  std::function<void(int, int, int, std::string&, int, int&)> READ_TCP_EXTREME_ANALYSIS_INPUT;
  std::function<void(int, int, int&)> TCP_EXTREME_ANALYSIS;
  std::function<void(std::string&, int, int&)> MODAL_DAMPING;
};

// The subsystems' own routines.
AnalysisServices PROGRAM_ANALYSIS_SERVICES();
