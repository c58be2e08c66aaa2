#pragma once
// The axi-symmetric analyses that the main program calls.

// Solves the axi-symmetric model under the given loads; boundary_conditions holds three
// integers: axial, torsional (0 free, 1 constrained) and the inner radial one (the main
// program passes 0). Fills AXISYM_MODEL, prints to print_unit, plots to plot_unit.
void RIZODO3(int loads_given, double& axial_force, double& torsional_moment,
             int* boundary_conditions, int test_print, int print_layer_stiffness, int plot_unit,
             int& status, int print_unit);

// Tabulates the axi-symmetric response of one helix component over equally spaced tensions.
void ARETAB(int layer, int component, double first_tension, double last_tension, int points,
            int print_unit, int& status);
