#pragma once
// The layouts of the modal damping listings and plot files, one block at a time, to a unit
// that is open. Values are single precision; arrays hold the counts given.

// The heading of one mode in "modes.lis" and "modal_damping.lis": dashes, the eigen vector
// number and the eigen period.
void WRITE_MODE_HEADING(int unit, int k, float period);

// One plot block of mode m: title " Mode no :" m, control line "1  1  3", the ngrid points
// (coordinates, values) and the text lines (title, "length coordinate*.", label).
void WRITE_MODE_PLOT_BLOCK(int unit, int m, const float* grid_coord, const float* values,
                           int ngrid, const char* label);

// The quantity labels of the mode plot blocks.
inline constexpr const char* MODE_SHAPE_LABEL = "Dispalcement*.";
inline constexpr const char* MODE_SLOPE_LABEL = "Slope*.";
inline constexpr const char* MODE_CURVATURE_LABEL = "Curvature*.";

// The table of one mode in "modes.lis": heading, column heads and one row per grid point.
void WRITE_MODE_TABLE(int unit, int k, float period, const float* grid_coord, const float* shape,
                      const float* slope, const float* curvature, int ngrid);

// The head of "modal_damping.lis": banner and the slip curvature at every grid point.
void WRITE_DAMPING_LISTING_HEAD(int unit, const float* grid_tension,
                                const float* grid_slip_curvature, int ngrid);

// One mode in "modal_damping.lis": heading, damping ratio and the three energies against the
// amplitude-to-diameter ratio. energy: 3 x namp (dissipation, tension and bending energy).
void WRITE_DAMPING_LISTING_MODE(int unit, int k, float period, int namp, const float* amplitude,
                                float diameter, const float* damping_ratio, const float* energy);

// "modal_damping.plo": the title and control line for np curves; one curve (the origin, then
// the damping ratio in per cent against the amplitude-to-diameter ratio); the text lines with
// one legend per entry of the plot list.
void WRITE_DAMPING_PLOT_HEAD(int unit, int np);
void WRITE_DAMPING_CURVE(int unit, int namp, const float* amplitude, float diameter,
                         const float* damping_ratio);
void WRITE_DAMPING_PLOT_TEXTS(int unit, int np, const int* plot_modes);
