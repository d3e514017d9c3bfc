// The engine's global records and their reset to the start-of-run state.
#include "gaibu.h"

#include "cal_items.h"

#include "cw_hirou.h"
#include "cw_siyou.h"

Gaibu gaibu{};
cw_hirou_rec cw_hirou{};
cw_siyou_rec cw_siyou{};

void reset_gaibu() {
    gaibu = Gaibu{};
    cw_hirou = cw_hirou_rec{};
    cw_siyou = cw_siyou_rec{};
    cal_items = cal_item_lines{};
}
