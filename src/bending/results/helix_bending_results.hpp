#pragma once
// The report of one helix position of a helix bending analysis, from the series that the
// analysis has put in HELIX_TS_STRESS (steps 1..nt) for that position.

// Writes, each only while its unit is positive, in this order:
// 1. plot blocks on iplot: when iaxiplot is 1 the axi-symmetric stress and available
//    friction blocks against the time, when icurvplot is 1 the blocks of the curvature
//    components, then always the seven blocks of the position (signed curvature, curvature
//    axis, friction stress against time and curvature, bending stress, total stress against
//    time and curvature), headed by the position angle hpos (radians) in degrees;
// 2. on listing_unit, the stress range table: smallest and largest axial, axi-symmetric bending,
//    axi-symmetric, bending, friction and total stress over the steps;
// 3. on itsunit, the time-series table: a legend, a heading and one row per step of time,
//    tension, curvature components, the stress parts, the total stress, the available
//    friction and the signed curvature;
// 4. on iriunit, the same table as the rows of the result interface block whose head the
//    caller has just written (legend and heading as "**" comment lines).
// curv2, curv3, tstime, axf: the curvature components, time and effective tension of the
// steps (nt values). The total stress of a step is TSA + TSB1 + TSB2 + TSF, added in that
// order. Plotted values are written in single precision, but for the curvature axis in
// degrees. Nothing is written when nt is below 1; nothing is changed. A value of a plotted
// series or of a table row that a 4-byte real cannot hold throws AnalysisFailure naming the
// series, the position and the step (framework/result_reals.hpp).
void HELIX_BENDING_RESULTS(int nt, int iplot, int iaxiplot, double hpos, int icurvplot,
                           const double* curv2, const double* curv3, const double* tstime,
                           const double* axf, int listing_unit, int itsunit, int iriunit);
