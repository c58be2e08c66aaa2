/*
 * Prepares orthotropic constants and judges whether they describe a possible material.
 * MPROP_CHECK4 tests the signs of the moduli before it calls MPROP_CHECK, whose ratios and square
 * roots divide by them. The verdict comes back in ierr, and a listing unit of 0 or below silences
 * the text without changing the verdict.
 */
#include "model/orthotropic_material_checks.hpp"

#include <cmath>
#include <string_view>

#include "platform/units.hpp"

void SWAP_MATERIAL_AXES_13(double& e11, double& e22, double& e33, double& g12, double& /*g13*/,
                           double& g23, double& p12, double& p13, double& p23) {
  // Copies of the inputs are needed because the ratios below use the former moduli after e11 and
  // e33 have been overwritten.
  const double e11_in = e11, e22_in = e22, e33_in = e33;
  const double g12_in = g12, g23_in = g23;
  const double p12_in = p12, p13_in = p13, p23_in = p23;
  e11 = e33_in;
  e33 = e11_in;
  g12 = g23_in;
  g23 = g12_in;
  // The former P32, by Pij / Eii = Pji / Ejj: P23 = 0.02, E33 = 200 and E22 = 10 give 0.4. A
  // second exchange restores the first values.
  p12 = p23_in * e33_in / e22_in;
  p13 = p13_in * e33_in / e11_in;
  p23 = p12_in * e22_in / e11_in;
}

void MPROP_CHECK4(double e11, double e22, double e33, double g23, double p12, double p13,
                  double p23, int listing_unit, int& ierr) {
  if (e11 <= 0.0 || e22 <= 0.0 || e33 <= 0.0 || g23 <= 0.0) {
    ierr = MATERIAL_INADMISSIBLE;
    if (listing_unit > 0)
      recio::write(listing_unit,
                   "(/,5X,'** Error in Routine MPROP_CHECK4 **',"
                   "/,/,5X,'Negative material modulus specified',/,"
                   "/,5X,'E-modulus, E11..........: ',E10.4,"
                   "/,5X,'E-modulus, E22..........: ',E10.4,"
                   "/,5X,'E-modulus, E33..........: ',E10.4,"
                   "/,5X,'Shear modulus, G23......: ',E10.4)",
                   e11, e22, e33, g23);
    return;
  }
  // A local status, so that ierr is set only once the verdict is known; on a failure the heading
  // below follows MPROP_CHECK's own block.
  int status = MATERIAL_ADMISSIBLE;
  MPROP_CHECK(e11, e22, e33, p12, p13, p23, listing_unit, status);
  if (status == MATERIAL_ADMISSIBLE) {
    ierr = MATERIAL_ADMISSIBLE;
    return;
  }
  ierr = MATERIAL_INADMISSIBLE;
  if (listing_unit > 0) recio::write(listing_unit, "(/,5X,'** Error in Routine MPROP_CHECK4 **')");
}

void MPROP_CHECK(double e11, double e22, double e33, double p12, double p13, double p23,
                 int listing_unit, int& ierr) {
  // Needs moduli above zero, which a direct caller must ensure.
  const double p21 = p12 * e22 / e11;
  const double p31 = p13 * e33 / e11;
  const double p32 = p23 * e33 / e22;
  std::string_view condition;
  bool derived = false;
  // The same as P12 P21 >= 1, and equality fails too: E11 = 10 and E22 = 40 put the limit at 0.5,
  // so P12 = 0.5 is refused.
  if (std::abs(p12) >= std::sqrt(e11 / e22)) {
    condition = "ABS(P12) .GE. SQRT(E11/E22)";
  } else if (std::abs(p13) >= std::sqrt(e11 / e33)) {
    condition = "ABS(P13) .GE. SQRT(E11/E33)";
  } else if (std::abs(p23) >= std::sqrt(e22 / e33)) {
    condition = "ABS(P23) .GE. SQRT(E22/E33)";
  } else if (1.0 - p12 * p21 - p13 * p31 - p23 * p32 - 2.0 * p21 * p32 * p13 <= 0.0) {
    // Catches sets whose pairs pass singly: equal moduli with all three ratios 0.5 give 1 - 0.75 -
    // 0.25 = 0, which is refused.
    condition = "1.-P12*P21-P13*P31-P23*P32-2.*P21*P32*P13 .LE. 0";
    derived = true;
  } else {
    ierr = MATERIAL_ADMISSIBLE;
    return;
  }
  ierr = MATERIAL_INADMISSIBLE;
  // ierr is already set here, so a caller without a listing still learns of the failure.
  if (listing_unit <= 0) return;
  recio::write(listing_unit,
               "(/,5X,'** Error in Routine MPROP_CHECK **',"
               "/,/,5X,'Un-physical material properties specified, see theory manual',/,"
               "/,/,5X,A,/,"
               "/,/,5X,'Specified material properties',"
               "/,5X,'-----------------------------',/,"
               "/,5X,'E-modulus, E11..........: ',E10.4,"
               "/,5X,'E-modulus, E22..........: ',E10.4,"
               "/,5X,'E-modulus, E33..........: ',E10.4,"
               "/,5X,'Poissons number, P12....: ',E10.4,"
               "/,5X,'Poissons number, P13....: ',E10.4,"
               "/,5X,'Poissons number, P23....: ',E10.4)",
               condition, e11, e22, e33, p12, p13, p23);
  if (derived)
    recio::write(listing_unit,
                 "(/,5X,'Derived material properties',"
                 "/,5X,'---------------------------',/,"
                 "/,5X,'P21 = P12*E22/E11.......: ',E10.4,"
                 "/,5X,'P31 = P13*E33/E11.......: ',E10.4,"
                 "/,5X,'P32 = P23*E33/E22.......: ',E10.4)",
                 p21, p31, p32);
}
