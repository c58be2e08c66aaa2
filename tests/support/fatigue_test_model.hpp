#pragma once
#include <string>

// A small cross-section model and SN library for the tests of the fatigue input: a thick
// cylinder (layer 1, inner radius 0.1, wall 0.01), a helix tendon layer (layer 2) of a 30 mm
// wire "Armour wire", a 20 mm wire "Thin wire" and a steel tube (wall 0.002), and a helix
// tendon layer of a resulting element "Power core" (layer 3); the curves "wire-air" (no
// thickness correction) and "wire-tc" (thickness correction about Tref 25 with k 0.25).

inline const char* const kFatigueTestModel =
    "HELIX COMPONENT\nArmour wire\nCIRCULAR 0.03 2.07e11 7.96e10\n"
    "HELIX COMPONENT\nThin wire\nCIRCULAR 0.02 2.07e11 7.96e10\n"
    "HELIX COMPONENT\nSteel tube\nPIPE 0.02 0.002 2.07e11 7.96e10 0 0\n"
    "HELIX COMPONENT\nPower core\nRESULTING 0.03 0.03 1.05e7 80.0 80.0 60.0\n"
    "THICK CYLINDER LAYER\nLiner\n0.1 0.01 3.0e8 0.45\n0 0\n"
    "HELIX TENDON LAYER\n0.11 35.0\n3\n10 Armour wire\n5 Thin wire\n2 Steel tube\n0.15 0.15\n"
    "HELIX TENDON LAYER\n0.2 12.0\n1\n6 Power core\n0.1 0.1\n"
    "END\n";

inline const char* const kFatigueTestLibrary =
    "FATIGUE CAPACITY DATA\nwire-air\n12.164 3.0 1.0E7 5.0\n0 0\n"
    "FATIGUE CAPACITY DATA\nwire-tc\n15.117 4.0 1.0E7 5.0\n25.0 0.25\n"
    "END\n";

// The test model with layer 2 as a helix (beam) layer, whose elements bend.
inline std::string fatigue_test_model_with_beam_layer() {
  std::string m = kFatigueTestModel;
  const std::string tendon = "HELIX TENDON LAYER\n0.11 35.0";
  m.replace(m.find(tendon), tendon.size(), "HELIX LAYER\n0.11 35.0");
  return m;
}
