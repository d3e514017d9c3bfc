// The report run: title and date, then the chapters stage by stage as the result files are read.
#include "kek_main.h"

#include "blk.h"
#include "cfmt.h"
#include "cp932.h"
#include "cwd.h"
#include "dsa.h"
#include "files.h"
#include "gai.h"
#include "gkt.h"
#include "gtc_nir.h"
#include "hat.h"
#include "kekka.h"
#include "kfk.h"
#include "kui.h"
#include "outline.h"
#include "pfm.h"
#include "plt.h"
#include "rd_files.h"
#include "readers.h"
#include "run_outputs.h"
#include "run_title.h"
#include "sij.h"
#include "skj.h"
#include "sym.h"
#include "timedate.h"
#include "tzn.h"
#include "winmain.h"
#include "yat.h"
#include "zm_knt.h"

#include <string>
#include <vector>

void rd_title_date(Report& r, const std::filesystem::path& dir) {
    r.rep_title = read_run_title(dir);
    read_timedate(dir, r.rep_date);
}

void kek_load_chapters(Report& r, const std::filesystem::path& dir) {
    wr_skj(r, dir);
    r.outline = mk_outline(r.cw);
    wr_hat(r, dir);
    if (r.cw.yat_cnt > 0) wr_yat(r, dir);
    if (r.cw.jisin_sw > 0) wr_dsa(r, dir);
    wr_blk(r, dir);
    wr_tzn(r, dir);
    wr_gai(r, dir);
    zm_knt(r, dir);
}

void kek_pile_chapters(Report& r, const std::filesystem::path& dir) {
    pfm_sij(r, dir);
    pfm_sym(r, dir);
    wr_kui(r, dir);
    wr_sij(r, dir);
    wr_sym(r, dir);
}

void kek_joint_chapters(const Report& r, const std::filesystem::path& dir) {
    if (r.cw.sekkei_sw == 0) {
        pfm_kfk(r, dir);
        pfm_cwdm(r, dir);
        wr_kfk_allow(r, dir);
        wr_cwd_allow(r, dir);
    } else {
        pfm_gkt(r, dir);
        pfm_dkg(r, dir);
        wr_kfk_limit(r, dir);
        wr_cwd_limit(r, dir);
    }
}

namespace {

void kek_run(Report& r, const std::filesystem::path& dir) {
    // 1-3: the title and the date (the steels' names are steel_grade's).
    rd_title_date(r, dir);
    // The plot settings, before the first file is written: no program of the run writes them,
    // so reading them here rather than at the plot changes no output of a good run, and a
    // setting refused stops the run before any page of it is written.
    const PlotSettings plot = plt_settings(dir);
    // 4: the fixed page templates and drawings.
    pfm_all(r, dir);
    // 5-6: CWALL.SIK and the load chapters.
    rd_cwall(r, dir);
    r.w0 = 10.1;
    r.es_fac = 2.0;
    kek_load_chapters(r, dir);
    // 7: the tables stay to the end of the run.
    // 8: KUIHAN.SIK and KUIHAN2.SIK, and the templates that depend on the installation method.
    rd_kuihan(r, dir);
    rd_kuihan2(r, dir);
    // 9: the pile chapters.
    kek_pile_chapters(r, dir);
    // 10-11: CWALL2.SIK.
    rd_cwall2(r, dir);
    // 12-13: the pile-head joint and the curtain plate by the design method.
    kek_joint_chapters(r, dir);
    // 14: the plot file, the rigid-body check and the embedment lengths.
    plt_main(r.cw, r.outline, plot, dir);
    wr_gtc(r, dir);
    wr_nir(r, dir);
    // 15: the results summary, last: its notes carry the verdicts of every chapter before it.
    wr_kekka(r, dir, kekka_notes(r, rd_note_files(r, dir)));
}

}  // namespace

// The run's outputs are written stage by stage, the damage of a result file read late found after
// many pages: a refusal then would leave a report without its last sections, or a results summary,
// to be printed or shown as this run's. So a run that stops takes back every file of its own (by
// the list of the report's outputs, which the start of the run emptied of earlier ones); the
// check list, which the program before it wrote, stays.
void kek_main(Report& r, const std::filesystem::path& dir) {
    using run_outputs::Program;
    try {
        kek_run(r, dir);
    } catch (const FatalError& e) {
        const run_outputs::Leftovers left = run_outputs::remove_old(dir, Program::report);
        if (left.none()) throw;
        // A folder that can no longer be listed keeps whatever this run wrote into it.
        const std::string text = left.unreadable ? std::string("（フォルダの中を読めません）") : run_outputs::stayed_text(left.stayed);
        throw FatalError(e.what() + sj("\n今回作成したファイル") + utf8_to_cp932(text).value_or(text) + sj("を削除できません"));
    } catch (...) {
        run_outputs::remove_old(dir, Program::report);
        throw;
    }
}

void kek_main() {
    Report r;
    kek_main(r, ".");
}
