#pragma once
// The working file of axi-symmetric responses in the tests: the example cross sections solved
// as the analysis solves them, the file opened in a scratch folder with the model's record
// length, and records read back through the platform's direct-access unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cross_section_reading.hpp"
#include "scratch_folder.hpp"
#include "axisym/axi_response_miss.hpp"
#include "axisym/axsyresp.hpp"
#include "axisym/axsyresp_records.hpp"
#include "axisym_model_builder.hpp"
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

  // How far two records lie apart on the response's scale (AXI_RESPONSE_MISS); front_forces:
  // the number of forces before the displacements, a record's K by default.
  static double scaled_difference(const std::vector<double>& a, const std::vector<double>& b,
                                  int front_forces = -1) {
    if (a.size() != b.size() || a.empty()) return INFINITY;
    if (front_forces < 0) front_forces = AXSYRESP_RECORD_LAYOUT().k;
    return AXI_RESPONSE_MISS(front_forces, static_cast<int>(a.size()), a.data(), b.data());
  }

 private:
  ScratchFolder folder_{"axsyresp"};
};
