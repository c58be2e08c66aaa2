#pragma once
// The working file of axi-symmetric responses in the tests: the example cross sections solved
// as the analysis solves them, the file opened in a scratch folder with the model's record
// length, and records read back through the platform's direct-access unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../support/cross_section_reading.hpp"
#include "../support/scratch_folder.hpp"
#include "axisym/axsyresp.hpp"
#include "axisym/axsyresp_records.hpp"
#include "model_builder.hpp"
#include "platform/units.hpp"

inline constexpr int kResponseUnit = 50;

class ResponseFileTest : public ::testing::Test {
 protected:
  void TearDown() override { reset_run_state(); }

  // Reads examples/<name>/<name>.csd and solves it at tension t with the ends held against
  // twist, as the example inputs do.
  static void solved_example(const std::string& name, double t = 1.0e6) {
    const CrossSectionRead read =
        read_cross_section(std::string(QUELTA_SOURCE_DIR) + "/examples/" + name + "/" + name + ".csd");
    ASSERT_EQ(read.status, 0) << read.log;
    const AxiRun run = run_axisym(1, t, 0.0, 0, 1);
    ASSERT_EQ(run.status, 0) << run.log;
  }

  // One thick tube (layer type 12) from kTubeA to kTubeB under inner pressure kTubeP,
  // solved once with the ends held against twist (torsion_free: not held).
  static constexpr double kTubeA = 0.10, kTubeB = 0.12, kTubeE = 2.1e11, kTubeNu = 0.3, kTubeP = 2.0e7;
  static void tube(bool torsion_free = false) {
    ModelBuilder m;
    m.cylinder(layer_type::THICK_CYLINDER, kTubeA, kTubeB, kTubeE, kTubeNu, kTubeP);
    m.finish();
    const AxiRun run = run_axisym(1, 0.0, 0.0, 0, torsion_free ? 0 : 1);
    ASSERT_EQ(run.status, 0) << run.log;
  }
  // Lame's solution of the tube under its inner pressure, an outer pressure po acting on the
  // outer face alone and an axial force t carried with the end cap of the inner pressure:
  // (inner radial displacement, outer radial displacement, axial strain).
  static std::vector<double> tube_lame(double t, double po = 0.0) {
    const double a = kTubeA, b = kTubeB, e = kTubeE, nu = kTubeNu, pi = 3.141592653589793;
    const double la = (kTubeP * a * a - po * b * b) / (b * b - a * a);
    const double lb = (kTubeP - po) * a * a * b * b / (b * b - a * a);
    const double sz = (t + pi * a * a * kTubeP) / (pi * (b * b - a * a));
    auto u = [&](double r) {
      const double sr = la - lb / (r * r), st = la + lb / (r * r);
      return r * (st - nu * (sr + sz)) / e;
    };
    return {u(a), u(b), (sz - nu * 2.0 * la) / e};
  }

  // Opens the response file on kResponseUnit with the record length of the model, or with
  // recl words when given.
  void open_file(int recl = 0) {
    const AxisymModel& am = AXISYM_MODEL;
    if (recl == 0) recl = AXSYRESP_RECL(am.NDOF, MODEL_SCALARS.nlay, MODEL_SCALARS.RING_LAYER_FLAG);
    ASSERT_EQ(recio::open_unit(kResponseUnit, folder_.file(AXSYRESP_DAF),
                               {.status = recio::FileStatus::Replace,
                                .form = recio::FileForm::Unformatted,
                                .access = recio::FileAccess::Direct,
                                .recl_words = recl}),
              0);
  }
  std::string file_name() const { return folder_.file(AXSYRESP_DAF); }

  // The whole record rec as written (K + N [+ nlay] values); empty when it cannot be read.
  static std::vector<double> record(int rec) {
    std::vector<double> v(static_cast<size_t>(AXSYRESP_RECORD_LAYOUT().values()));
    if (recio::read_direct(kResponseUnit, rec, std::span<double>(v)) != 0) v.clear();
    return v;
  }

  // The record of one state solved by itself (AXSYRESP with the model's own torsional load:
  // the load vector of the file writers), in record order.
  static std::vector<double> solved_record(double fa) {
    const AxisymModel& am = AXISYM_MODEL;
    const AxsyrespRecordLayout layout = AXSYRESP_RECORD_LAYOUT();
    std::vector<double> rcf(static_cast<size_t>(std::max(MODEL_SCALARS.nlay, 1)), 0.0);
    std::vector<double> x(static_cast<size_t>(am.NDOF)), hcf(rcf.size());
    int ierr = 9;
    AXSYRESP(fa, am.QP(am.ITDOF), x.data(), rcf.data(), hcf.data(), ierr, kAxiLogUnit);
    EXPECT_EQ(ierr, 0);
    std::vector<double> rec(rcf.begin(), rcf.begin() + layout.k);
    rec.insert(rec.end(), x.begin(), x.end());
    rec.insert(rec.end(), hcf.begin(), hcf.begin() + layout.ring);
    return rec;
  }

  // Largest difference of two records on the scale of the response: the contact forces
  // (RCFORCE and the ring part) over the largest force of the two, the displacements over
  // the largest of the two, the axial strain and the twist taken as displacements at the
  // outer radius of the cross section (x r_out). Rounding noise of a value that is 0 in
  // theory (a twist held at 0, a contact force between parted layers) thus counts at the
  // scale of the response, not on its own.
  // front_forces: the number of forces before the displacements (a record's K by default).
  static double scaled_difference(const std::vector<double>& a, const std::vector<double>& b,
                                  int front_forces = -1) {
    if (a.size() != b.size() || a.empty()) return INFINITY;
    const AxisymModel& am = AXISYM_MODEL;
    AxsyrespRecordLayout layout = AXSYRESP_RECORD_LAYOUT();
    if (front_forces >= 0) layout.k = front_forces;
    const double r_out = LAYER_SECTION_DATA.section(MODEL_SCALARS.nlay)(layer_section::OUTER_RADIUS);
    auto scale_of = [&](size_t i) {
      const int dof = static_cast<int>(i) - layout.k + 1;
      return dof == am.IADOF || dof == am.ITDOF ? r_out : 1.0;
    };
    auto is_force = [&](size_t i) { return i < static_cast<size_t>(layout.k) || i >= static_cast<size_t>(layout.k + layout.n); };
    double fmax = 0.0, umax = 0.0;
    for (size_t i = 0; i < a.size(); ++i) {
      const double m = std::max(std::fabs(a[i]), std::fabs(b[i])) * (is_force(i) ? 1.0 : scale_of(i));
      (is_force(i) ? fmax : umax) = std::max(is_force(i) ? fmax : umax, m);
    }
    double worst = 0.0;
    for (size_t i = 0; i < a.size(); ++i) {
      if (std::isnan(a[i]) || std::isnan(b[i])) return INFINITY;
      const double d = std::fabs(a[i] - b[i]) * (is_force(i) ? 1.0 : scale_of(i));
      const double scale = is_force(i) ? fmax : umax;
      if (d > 0.0) worst = std::max(worst, d / scale);
    }
    return worst;
  }

 private:
  ScratchFolder folder_{"axsyresp"};
};
