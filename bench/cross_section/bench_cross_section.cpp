// Reads a cross-section file of 200 layers built from 100 helix components (tendon, pitch,
// contact layers with force tables and material models, cylinders) through READ_CROSS_SECTION,
// the completion after "END" included, and prints the time of the first read (as a run makes
// it) and the best of several reads; then a file of 50 helix layers of 50 component types
// once (--wide: that read alone, the run whose instructions docs/performance.md counts). The
// models it leaves are checked against values of the files and of helix geometry; a wrong
// model exits with status 1. --self-check reads a model of 10 layers and the model of 50
// layers once, checks them the same way, and shows that the check refuses a model with one
// value changed (make test runs it).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/radial_constraint_data.hpp"
#include "data/reset_run_state.hpp"
#include "model/model_readers.hpp"
#include "platform/units.hpp"

namespace {

constexpr int kComponents = 100;
constexpr int kLogUnit = 16;

std::string component_name(int k) { return "Component " + std::to_string(k); }

// Components 1..100: circular, rectangular, pipe and general elements in turn. Layers, from
// the inside out, in blocks of five: a contact layer of 3 cores (every tenth block), else a
// tendon layer; a thin cylinder; a pitch layer of three types; a tendon layer of 20 types;
// a thick cylinder.
std::string model_text(int blocks, double& tendon_radius_of_layer_4) {
  std::string t = "** benchmark cross section\n";
  for (int k = 1; k <= kComponents; ++k) {
    t += "HELIX COMPONENT\n" + component_name(k) + "\n";
    switch (k % 4) {
      case 0: t += "CIRCULAR 0.004 2.07e11 7.96e10 1.1e9\n"; break;
      case 1: t += "RECTANGULAR 0.010 0.004 2.07e11 7.96e10 9e8\n"; break;
      case 2: t += "POISSON-PIPE 0.0127 0.0015 2e11 0.3 3e7 0\n"; break;
      default: t += "GENERAL 0.01 0.004 4e-5 5e-11 3e-10 1e-10 2e11 8e10\n"; break;
    }
  }
  double r = 0.05;
  for (int block = 0; block < blocks; ++block) {
    if (block % 10 == 0) {
      t += "HELIX CONTACT LAYER\nCOMPUTE 200.0\n1\n3 " + component_name(4) + "\n0.1 0.1 0.1\n";
      t += block % 20 == 0 ? "COMPONENT MATERIAL MODEL\n2.07e11 0.3\n4\n1e3 5e3 1e4 5e4\n"
                           : "LAYER RADIAL FORCE TABLE\n3\n1e-5 1e3\n2e-5 3e3\n3e-5 6e3\n";
    } else {
      t += "HELIX TENDON LAYER\n" + std::to_string(r) + " 35\n1\n60 " + component_name(1 + block) + "\n0.1 0.1\n";
    }
    r += 0.01;
    t += "THIN CYLINDER LAYER\nTape " + std::to_string(block) + "\n" + std::to_string(r) + " 0.001 1e9 0.4\n0 0\n";
    r += 0.002;
    t += "HELIX PITCH LAYER\n3.0\n3\n";
    for (int i = 0; i < 3; ++i)
      t += "6 " + std::to_string(r + 0.005) + " \\ " + component_name(1 + (block * 3 + i) % kComponents) + "\n";
    t += "0.1 0.1\n";
    r += 0.01;
    if (block == 0) tendon_radius_of_layer_4 = r;
    t += "HELIX TENDON LAYER\n" + std::to_string(r) + " -30\n20\n";
    for (int i = 0; i < 20; ++i) t += "3 " + component_name(4 * (1 + (block + i) % 25)) + "\n";
    t += "0.1 0.1\n";
    r += 0.004;
    t += "THICK CYLINDER LAYER\nSheath " + std::to_string(block) + "\n" + std::to_string(r) + " 0.005 3e8 0.45\n0 1e6\n";
    r += 0.005;
  }
  return t + "END\n";
}

// 50 helix tendon layers of 50 component types each, of one element, the types' components
// 1..50 in turn from a layer's own first: the run whose walk of the model's quantities after
// "END" checks the most component types (2500), as docs/performance.md counts it.
constexpr int kWideLayers = 50;
constexpr int kWideTypes = 50;

std::string wide_model_text() {
  std::string t = "** benchmark cross section of many component types\n";
  for (int k = 1; k <= kWideTypes; ++k)
    t += "HELIX COMPONENT\n" + component_name(k) + "\n" +
         (k % 2 == 0 ? "CIRCULAR 0.004 2.07e11 7.96e10 1.1e9\n" : "RECTANGULAR 0.010 0.004 2.07e11 7.96e10 9e8\n");
  double r = 0.05;
  for (int l = 0; l < kWideLayers; ++l) {
    t += "HELIX TENDON LAYER\n" + std::to_string(r) + (l % 2 == 0 ? " 35\n" : " -35\n") + std::to_string(kWideTypes) + "\n";
    for (int i = 0; i < kWideTypes; ++i) t += "1 " + component_name(1 + (l + i) % kWideTypes) + "\n";
    t += "0.1 0.1\n";
    r += 0.01;
  }
  return t + "END\n";
}

bool check_wide_model() {
  const ModelScalars& m = MODEL_SCALARS;
  bool ok = m.nlay == kWideLayers && m.nhlay == kWideLayers && m.nhcomp == kWideLayers * kWideTypes &&
            m.helix_component_count == kWideTypes;
  for (int l = 1; ok && l <= kWideLayers; ++l)
    ok = HELIX_LAYER_DATA.type_count(l) == kWideTypes && HELIX_LAYER_DATA.element_count(l) == kWideTypes &&
         HELIX_LAYER_DATA.component(1, l) == 1 + (l - 1) % kWideTypes;
  return ok;
}

bool check_model(int blocks, double rin4) {
  const ModelScalars& m = MODEL_SCALARS;
  int contact = 0, constraints = 0;
  for (int block = 0; block < blocks; block += 10) {
    ++contact;
    constraints += block % 20 == 0 ? 4 : 3;
  }
  bool ok = m.nlay == 5 * blocks && m.helix_component_count == kComponents && m.nhclay == contact &&
            m.nhlay == 3 * blocks && m.constraint_count == constraints && m.poisson_pipe_count == 25;
  // Layer 4: 20 types of three 4 mm wires from rin4 at -30 degrees.
  const double rp = rin4 + 0.002;
  const double pitch = 2.0 * 3.141592653589793 * rp / std::tan(30.0 * 3.141592653589793 / 180.0);
  ok = ok && std::fabs(LAYER_DATA.geometry(4)(layer_geom::PITCH_RADIUS) - rp) < 1e-12 &&
       std::fabs(LAYER_DATA.geometry(4)(layer_geom::PITCH) + pitch) < 1e-6 &&
       HELIX_LAYER_DATA.element_count(4) == 60;
  // Layer 1: three 4 mm cores in contact at a long pitch close round 2 r / sqrt(3).
  ok = ok && std::fabs(LAYER_DATA.geometry(1)(layer_geom::PITCH_RADIUS) - 0.004 / std::sqrt(3.0)) < 1e-7;
  return ok;
}

// Reads the model of the file once; returns the seconds taken, or a negative value when the
// read fails. The layers of the benchmark model are packed without regard to their radii, so
// the read ends with the warnings of its geometry: a read all the same.
double read_model(const std::string& path) {
  reset_run_state();
  recio::open_unit(kLogUnit, "bench_cross_section.log", {.status = recio::FileStatus::Replace});
  std::string name = path;
  int status = 1;
  const auto start = std::chrono::steady_clock::now();
  int input_unit = 12;
  READ_CROSS_SECTION(input_unit, kLogUnit, name, 1, 6, status);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  recio::close_unit(kLogUnit);
  return status >= 0 ? seconds : -1.0;
}

// Writes the model of many component types and reads it once (the run that callgrind counts
// for docs/performance.md); exit status 1 when the model read is wrong.
int read_wide_model() {
  const std::string path = "bench_cross_section_wide.csd";
  std::ofstream(path) << wide_model_text();
  const bool ok = read_model(path) >= 0.0 && check_wide_model();
  std::printf(ok ? "cross_section: %d layers of %d component types read and completed\n"
                 : "cross_section: wrong model of %d layers of %d component types\n",
              kWideLayers, kWideTypes);
  return ok ? 0 : 1;
}

int self_check() {
  double rin4 = 0.0;
  const std::string path = "bench_cross_section_small.csd";
  std::ofstream(path) << model_text(2, rin4);
  bool ok = read_wide_model() == 0;
  ok = ok && read_model(path) >= 0.0 && check_model(2, rin4);
  LAYER_DATA.geometry(4)(layer_geom::PITCH_RADIUS) += 1e-9;
  const bool refused = !check_model(2, rin4);
  ok = ok && refused;
  std::printf(ok ? "cross_section self-check passed\n" : "cross_section self-check FAILED\n");
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--self-check") == 0) return self_check();
  if (argc > 1 && std::strcmp(argv[1], "--wide") == 0) return read_wide_model();
  constexpr int kBlocks = 40;  // 200 layers
  double rin4 = 0.0;
  const std::string path = "bench_cross_section.csd";
  std::ofstream(path) << model_text(kBlocks, rin4);
  double best = 1e30;
  double first = 0.0;
  for (int run = 0; run < 5; ++run) {
    const double seconds = read_model(path);
    if (seconds < 0.0 || !check_model(kBlocks, rin4)) {
      std::printf("cross_section: wrong model\n");
      return 1;
    }
    if (run == 0) first = seconds;
    if (seconds < best) best = seconds;
  }
  // The first read is the one a run makes: its memory is fresh to the process.
  std::printf("cross_section: %d layers, %d components read and completed, first read %.4f s, "
              "best of 5: %.4f s\n",
              5 * kBlocks, kComponents, first, best);
  return read_wide_model();
}
