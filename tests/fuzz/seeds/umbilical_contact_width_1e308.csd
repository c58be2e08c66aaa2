** Cross-section fuzz finding: the gallery umbilical with the contact width of its fillers 1e308
** (line 41), which summed to a contact pressure width beyond the range of a number.
** Steel-tube umbilical -- SI units (m, N, Pa), angles in degrees
HELIX COMPONENT
Power core 95mm2
RESULTING 0.030 0.030 1.05e7 80.0 80.0 60.0
HELIX COMPONENT
SD tube 12.7mm
POISSON-PIPE 0.0127 0.0015 2.0e11 0.3 3.45e7 0.0 CAPACITY-CURVE
sd_tube_capacity.dat
HELIX COMPONENT
Fibre optic unit
RESULTING 0.012 0.012 2.0e6 5.0 5.0 4.0
HELIX COMPONENT
Filler 16mm
CIRCULAR 0.016 1.0e9 3.6e8
HELIX COMPONENT
Armour wire 4mm
CIRCULAR 0.004 2.07e11 7.96e10 1.1e9
** layer 1: three power cores in contact, pitch radius computed from the touching cores
HELIX CONTACT LAYER
COMPUTE 1.5
1
3 Power core 95mm2
0.2 0.2 0.2
COMPONENT MATERIAL MODEL
COMPONENT RESULTS
8.0e8 0.45
4
1.0e3 5.0e3 1.0e4 5.0e4
** layer 2: binder tape over the bundle
THIN CYLINDER LAYER
Binder tape
0.0324 0.001 1.0e9 0.4
0.0 0.0
** layer 3: each component type at its own pitch radius
HELIX PITCH LAYER
3.0
3
6 0.04125 \ SD tube 12.7mm
3 0.0394 STRUCTURAL Fibre optic unit
3 0.0414 1e308 Filler 16mm
0.2 0.2
** layer 4
THICK CYLINDER LAYER
Inner sheath
0.0495 0.004 8.0e8 0.45
0.0 0.0
** layers 5 and 6: counter-wound armour
HELIX TENDON LAYER
0.0535 12.0
1
70 Armour wire 4mm
0.15 0.15
HELIX TENDON LAYER
0.0575 -12.0
1
75 Armour wire 4mm
0.15 0.15
** layer 7: outer sheath, 20 bar external pressure
THICK CYLINDER LAYER
Outer sheath
0.0615 0.006 8.0e8 0.45
0.0 2.0e6
** stresses of circular elements at 8 points of their outline
CIRCULAR ELEMENT HOTSPOTS
8
END
