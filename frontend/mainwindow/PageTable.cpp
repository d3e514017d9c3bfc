// The table of the main window's pages, their tabs and the containers of their controls.
#include "PageTable.h"

namespace qpx {

// Hands out one read-only table, built on the first call, that callers index by page number minus
// one and by tab position. The order of pages and tabs is therefore part of the contract: the main
// window's tab_gm_Click, for example, draws the curtain plate for index 3, tab 1, which is the
// second tab of the fourth row here.
const std::array<PageSpec, kPageCount>& Pages() {
    static const std::array<PageSpec, kPageCount> pages = {{
        {"kihon", "基本条件", "基本条件(&A)",
         {{"条件その１", "fra_gm1", 4}, {"条件その２", "fra_gm2", 5}, {"条件その３", "fra_gm13", 5}}},
        {"nami", "波条件", "波条件(&B)",
         {{"波条件", "fra_gm3", 2}, {"合田式", "fra_gm4", 5}, {"黒田/広井式", "fra_gm5", 4}}},
        {"jyoubu", "上部工", "上部工(&C)", {{"上部工", nullptr, 0}}},
        {"ka-ten", "ｶｰﾃﾝ版", "ｶｰﾃﾝ版(&D)",
         {{"カーテン版", "fra_gm7", 3},
          {"形状チェック", nullptr, 0},
          {"波条件〔限界状態用〕", "fra_gm15", 0},
          {"波条件〔疲労限界用〕", "fra_gm14", 0}}},
        {"kui_sun", "杭寸法", "杭寸法(&E)", {{"杭の寸法", nullptr, 0}}},
        {"dasetu", "打設条件", "打設条件(&F)", {{"打設条件", nullptr, 0}}},
        {"dosou", "土質条件", "土質条件(&G)", {{"土質条件(前杭側)", "fra_gm10", 5}, {"土質条件(後杭側)", "fra_gm16", 5}}},
        {"gairyoku", "他外力", "その他外力(&H)", {{"その他外力", "fra_gm11", 8}}},
        {"moshikizu", "模式図", "検討模式図(&I)", {{"検討模式図", nullptr, 0}}},
    }};
    return pages;
}

}  // namespace qpx
