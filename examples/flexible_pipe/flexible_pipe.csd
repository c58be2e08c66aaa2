** 6-inch unbonded flexible riser -- SI units (m, N, Pa), angles in degrees
HELIX COMPONENT
Carcass strip
RECTANGULAR 0.025 0.007 1.93e11 7.4e10
HELIX COMPONENT
Zeta wire
RECTANGULAR 0.0100 0.0062 2.07e11 7.96e10 6.5e8
HELIX COMPONENT
Tensile armour wire 12x4
RECTANGULAR 0.012 0.004 2.07e11 7.96e10 9.0e8
** layer 1: carcass (outer radius 0.0762 + 0.007)
HELIX TENDON LAYER
0.0762 87.0
1
1 Carcass strip
0.10 0.10
** layer 2: internal pressure sheath, stress capacity 25 MPa, internal pressure 20 MPa
THICK CYLINDER LAYER
Pressure sheath
0.0832 0.008 3.0e8 0.45 2.5e7
2.0e7 0.0
** layer 3: pressure armour, two Zeta wires
HELIX LAYER
0.0912 88.0
1
2 Zeta wire
0.15 0.15
! layer 4: anti-wear tape
THIN CYLINDER LAYER
Anti-wear tape 1
0.0974 0.0015 1.0e9 0.40
0.0 0.0
** layer 5: inner tensile armour
HELIX TENDON LAYER
0.0989 35.0
1
40 Tensile armour wire 12x4
0.15 0.15
** layer 6
THIN CYLINDER LAYER
Anti-wear tape 2
0.1029 0.0015 1.0e9 0.40
0.0 0.0
** layer 7: outer tensile armour, left-hand lay
HELIX TENDON LAYER
0.1044 -35.0
1
42 Tensile armour wire 12x4
0.15 0.15
** layer 8: outer sheath, 10 bar external pressure
THICK CYLINDER LAYER
Outer sheath
0.1084 0.010 3.5e8 0.45
0.0 1.0e6
END
