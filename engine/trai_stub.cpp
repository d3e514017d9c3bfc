// STAND-IN for set_trai_t until the equilibrium table lands: every case gets an empty table and
// loads of zero on the pile foundation, with the pile spacing set, so that every later step and
// every result file stays well formed.
#include "trai_stub.h"

#include "gaibu.h"

void set_trai_t(const xy& /*pts*/, const c_jijyu& /*jijyu*/, const per_tide<c_jijyu>& /*fu_jijyu*/,
                const per_tide<yoatsu>& /*uy*/, const sonota& /*so*/, per_case<kajyu>& /*kaj*/,
                const dsiat& /*ds*/, std::vector<trai_t>& trai, std::vector<kui_f>& kf) {
    for (int i = 0; i < gaibu.case_cnt && static_cast<size_t>(i) < kf.size(); ++i) {
        trai[static_cast<size_t>(i)].n = 0;
        kf[static_cast<size_t>(i)].pitch = gaibu.kui_pitch;
    }
}
