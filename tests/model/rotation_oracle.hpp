#pragma once
// Tensor rotation about the radial axis, the oracle of the Voigt-form rotations of the
// orthotropic formulas: the material axes in cylinder axes (radial, hoop, axial) are
// e1' = (1, 0, 0), e2' = (0, cos a, sin a), e3' = (0, -sin a, cos a). Vectors hold
// (radial, hoop, axial, hoop-axial shear); strains with the engineering shear.
#include <array>
#include <cmath>

using Vec4 = std::array<double, 4>;
using Tensor3 = std::array<std::array<double, 3>, 3>;

namespace rotation_oracle_detail {

inline Tensor3 axes(double a) {
  // Row i = material axis i + 1 in cylinder components.
  return {{{1.0, 0.0, 0.0}, {0.0, std::cos(a), std::sin(a)}, {0.0, -std::sin(a), std::cos(a)}}};
}

inline Tensor3 tensor(const Vec4& v, double shear_factor) {
  Tensor3 t{};
  t[0][0] = v[0];
  t[1][1] = v[1];
  t[2][2] = v[2];
  t[1][2] = t[2][1] = v[3] * shear_factor;
  return t;
}

// Components of t (given in the basis `from`, rows = basis vectors in cylinder axes) in
// cylinder axes, or the reverse when `to_basis`.
inline Tensor3 change(const Tensor3& t, const Tensor3& basis, bool to_basis) {
  Tensor3 out{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double s = 0.0;
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l)
          s += to_basis ? basis[i][k] * t[k][l] * basis[j][l] : basis[k][i] * t[k][l] * basis[l][j];
      out[i][j] = s;
    }
  return out;
}

inline Vec4 vec(const Tensor3& t, double shear_factor) {
  return {t[0][0], t[1][1], t[2][2], t[1][2] * shear_factor};
}

}  // namespace rotation_oracle_detail

// Stress given in material axes, in cylinder axes.
inline Vec4 stress_to_cylinder(const Vec4& s, double a) {
  using namespace rotation_oracle_detail;
  return vec(change(tensor(s, 1.0), axes(a), false), 1.0);
}
// Stress given in cylinder axes, in material axes.
inline Vec4 stress_to_material(const Vec4& s, double a) {
  using namespace rotation_oracle_detail;
  return vec(change(tensor(s, 1.0), axes(a), true), 1.0);
}
// Strain (engineering shear) given in cylinder axes, in material axes.
inline Vec4 strain_to_material(const Vec4& e, double a) {
  using namespace rotation_oracle_detail;
  return vec(change(tensor(e, 0.5), axes(a), true), 2.0);
}
