#!/bin/sh
# Ends `make demo`: lists the files that the run wrote (those of the run folder that are not
# files of the example folder it was copied from), then the key results of the riser taken
# from the log: the stiffnesses of the cross section, the axial stress of every helix
# component and the stresses at the bore of the first thick cylinder (the pressure sheath),
# then the execution status. Values are the log's own, in SI units (N, m, Pa).
#
# Usage: tools/demo-summary.sh <run folder> <example folder>
set -u
run=${1:?usage: demo-summary.sh <run folder> <example folder>}
example=${2:?usage: demo-summary.sh <run folder> <example folder>}
log="$run/quelta.log"

echo "Files the run wrote in $(cd "$run" && pwd):"
for file in "$run"/*; do
  name=$(basename "$file")
  [ -e "$example/$name" ] || echo "  $name"
done

if [ ! -f "$log" ]; then
  echo "The run wrote no log."
  exit 1
fi

# Only the analysis's own results: the log echoes every layer's stiffnesses before them.
results=$(sed -n '/AXIS-SYMMETRICAL ANALYSIS : Main results/,/Quelta execution status/p' "$log")
echo "Key results of the riser (from $log; N, m, Pa):"
if [ -z "$results" ]; then
  echo "  none: the log holds no axi-symmetric results"
else
  printf '%s\n' "$results" | awk '
    function value(line) { sub(/^[^:]*: */, "", line); sub(/ *$/, "", line); return line }
    /^ *True axial force \(Tt\)/ { tension = value($0) }
    /^ *Axial stiffness \.\.\./ { axial = value($0) }
    /^ *Torsional stiffness \.\.\./ { torsion = value($0) }
    /^ *Torsional reaction moment/ { reaction = value($0) }
    /Helix axial stress/ { helix = 1; next }
    /Cylinder stress\/strains/ { helix = 0 }
    helix && /^ +[0-9]+ / {
      layer = $1; stress = $(NF - 1); $1 = ""; $NF = ""; $(NF - 1) = ""
      name = $0; gsub(/^ +| +$/, "", name)
      wires[++nwires] = sprintf("  Axial stress of the wire, layer %-2s %-24s: %s Pa", layer, name, stress)
    }
    /^ *Layer number \.+:/ { layer = value($0) }
    /^ *Layer identifier\.+:/ { name = value($0) }
    /^ *Inner wall / && bore == "" {
      bore = sprintf("  Bore of layer %s (%s): radial stress %s, hoop stress %s, axial stress %s Pa",
                     layer, name, $3, $4, $5)
    }
    END {
      if (tension != "") printf "  True axial force ....................: %s N\n", tension
      if (axial != "") printf "  Axial stiffness, Tt over strain .....: %s N\n", axial
      if (torsion != "")
        printf "  Torsional stiffness of the section ..: %s Nm2\n", torsion
      else if (reaction != "")
        printf "  Torsional stiffness of the section ..: none, the ends are held against twist\n" \
               "  Torsional reaction moment ...........: %s Nm\n", reaction
      for (i = 1; i <= nwires; ++i) print wires[i]
      if (bore != "") print bore
    }'
fi
sed -n '/Quelta execution status/,$p' "$log"
