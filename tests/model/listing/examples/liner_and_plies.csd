** An orthotropic liner and a composite pipe of two crosswound plies, the matrix shear
** capacity of the plies not given
ORTHOTROPIC CYLINDER LAYER
Liner
0.09 0.005 0.0 9.0e9 9.0e9 140.0e9 3.2e9 5.0e9 5.0e9 0.45 0.02 0.02
1.0e6 0.0
COMPOSITE PIPE
0.1 1
DOUBLE CROSSWOUND PLIES
0.0005 55.0 9.0e9 9.0e9 140.0e9 3.2e9 5.0e9 5.0e9 0.45 0.02 0.02
1.5e9 1.0e9 0 8.0e7 5.0e7
1
3.0e7 0.0
END
