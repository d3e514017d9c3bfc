// cwall: the main routine of KOBU. For now it reads and checks the calculation input and ends;
// the load cases, the pile analysis and the result files follow it here.
#include "gaibu.h"
#include "inp_gaib.h"

#include <numbers>

void cwall() {
    gaibu.pai = std::numbers::pi;
    gaibu.w0 = 10.1;
    inp_rec in;
    inp_gaib(in);
}
