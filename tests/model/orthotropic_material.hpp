#pragma once
// Orthotropic materials for the layer formula tests: engineering constants with material
// axis 1 radial, 2 in the wall normal to the fibre, 3 along the fibre.
#include <string>
#include <vector>

struct OrthoMaterial {
  std::string name;
  double e11, e22, e33, g23, p12, p13, p23;
};

inline OrthoMaterial isotropic_material(double e, double nu) {
  return {"isotropic", e, e, e, e / (2.0 * (1.0 + nu)), nu, nu, nu};
}

// A table of admissible materials: a glass/carbon-like ply, a strongly orthotropic
// material, one stiffer across than along, and an isotropic one.
inline std::vector<OrthoMaterial> ortho_materials() {
  return {
      {"fibre ply", 9.0e9, 9.0e9, 140.0e9, 5.0e9, 0.45, 0.02, 0.02},
      {"orthotropic", 2.0, 5.0, 10.0, 1.0, 0.1, 0.04, 0.15},
      {"stiff across", 30.0e9, 12.0e9, 8.0e9, 3.0e9, 0.25, 0.3, 0.35},
      isotropic_material(2.1e11, 0.3),
  };
}
