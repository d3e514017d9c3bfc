#include "kek_main.h"

#include "cfmt.h"
#include "cp932.h"
#include "files.h"
#include "gtc_nir.h"
#include "hat.h"
#include "kekka.h"
#include "outline.h"
#include "plt.h"
#include "rd_files.h"
#include "readers.h"
#include "skj.h"

namespace {

// atoi of the line from a character offset on; nothing there reads as 0.
int int_at(const std::string& line, size_t off) { return off < line.size() ? c_atoi(line.substr(off)) : 0; }

}  // namespace

void rd_title_date(Report& r, const std::filesystem::path& dir) {
    LineReader cal;
    cal.open(dir, "CAL_DATA", sj("報告書作成用ファイル(CAL_DATA)が見つかりません。"));
    std::string title;
    cal.next(title);
    cut_nl(title, 64);
    r.rep_title = title;
    LineReader td;
    td.open(dir, "timedate", sj("報告書作成用ファイル(TIMEDATE)が見つかりません。"));
    const std::string date = td.require();   // yy/mm/dd
    const std::string time = td.require();   // hh:nn:ss
    r.rep_date[0] = int_at(date, 0);
    r.rep_date[1] = int_at(date, 3);
    r.rep_date[2] = int_at(date, 6);
    r.rep_date[3] = int_at(time, 0);
    r.rep_date[4] = int_at(time, 3);
    r.rep_date[5] = int_at(time, 6);
}

void kek_main(Report& r, const std::filesystem::path& dir) {
    rd_title_date(r, dir);
    r.steel_name[1] = "SKK400";
    r.steel_name[2] = "SKK490";
    // The fixed page templates and drawings are written here once they exist.

    // Stage 1: CWALL.SIK and the load chapters (uplift, dynamic water pressure,
    // weights and external forces come later).
    rd_cwall(r, dir);
    r.w0 = 10.1;
    r.es_fac = 2.0;
    wr_skj(r, dir);
    const Outline outline = mk_outline(r.cw);
    wr_hat(r, dir);

    // Stage 2: the pile results. The pile, bearing-capacity and negative-friction chapters come
    // later; the results summary is written after them.
    rd_kuihan(r, dir);
    rd_kuihan2(r, dir);
    wr_kekka(r, dir);

    // Stage 3: the pile-head joint and the curtain plate (their chapters come later).
    rd_cwall2(r, dir);

    // The plot file follows the curtain-plate chapter; the last two chapters follow it.
    plt_main(r.cw, outline, dir);
    wr_gtc(r, dir);
    wr_nir(r, dir);
}

void kek_main() {
    Report r;
    kek_main(r, ".");
}
