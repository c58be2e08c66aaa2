** Thermoplastic composite riser -- SI units (m, N, Pa), angles in degrees
** A PE liner, a laminate of six pairs of glass-fibre plies wound at +55 and -55 degrees
** (0.75 mm each, 9 mm in all), and a PE cover. "COMPOSITE PIPE BENDING MODEL" 2 makes the
** plies one laminate, solved for bending when the model is complete.
COMPOSITE PIPE BENDING MODEL
2
** layer 1: liner, 300 bar internal pressure
THICK CYLINDER LAYER
Liner
0.092 0.008 8.0e8 0.45
3.0e7 0.0
** layers 2 to 13: plies Cpipe1_ply1 (+55) to Cpipe1_ply12 (-55)
** ply line: t angle E11 E22 E33 G12 G13 G23 P12 P13 P23 (axis 1 radial, 3 along the fibre)
** strength line: fibre tensile, fibre compression, matrix shear, delamination shear and tensile
COMPOSITE PIPE
0.1 1
DOUBLE CROSSWOUND PLIES
0.00075 55.0 9.0e9 9.0e9 140.0e9 3.2e9 5.0e9 5.0e9 0.45 0.02 0.02
1.5e9 1.0e9 7.0e7 8.0e7 5.0e7
6
0.0 0.0
** layer 14: cover
THICK CYLINDER LAYER
Cover
0.109 0.004 8.0e8 0.45
0.0 0.0
END
