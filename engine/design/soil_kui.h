// Soil layers along an inclined pile for the bearing and negative-friction checks.
#pragma once

#include "dositu.h"
#include "kui_hai.h"

// The layers of soil (the table of pile p's side) as pile p crosses them, from z0 (the ground,
// along the axis from the pile head) down to the pile tip (hai.l_all[p]). Per layer i: its
// length along the axis ls[i] (the tip layer only down to the tip), its N value for a sandy
// layer (ns[i]; 0 for a cohesive layer, untouched under installation method 3), its mean
// cohesion cs[i] over the pile's part (method 3: the given N, else the N value of that cohesion)
// and its skin-friction code. count gets the number of layers down to the one holding the tip.
// The arrays have room for kDosoLayers entries; a longer walk stops the run.
void set_soil_kui(int p, const kui_hai& hai, double z0, const dositu& soil, double ls[], double ns[], double cs[],
                  int code[], int& count);

