// cwall: the main routine of KOBU. For now it reads and checks the calculation input and ends;
// the load cases, the pile analysis and the result files follow it here.
#include "brk_name.h"
#include "dositu.h"
#include "gaibu.h"
#include "inp_gaib.h"
#include "kui_hai.h"
#include "ring.h"
#include "sonota.h"
#include "xy.h"

#include <numbers>

void cwall() {
    gaibu.pai = std::numbers::pi;
    gaibu.w0 = 10.1;
    sonota so{};
    ring pxy{};
    xy pts{};
    brk_name brk{};
    dositu soil[2]{};
    kui_hai hai{};
    inp_gaib(so, pxy, pts, brk, soil, hai);
}
