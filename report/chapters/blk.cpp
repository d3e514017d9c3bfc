// Writing chapter 04: the weight tables of the superstructure, its buoyancy and their drawings.
#include "blk.h"

#include "cfmt.h"
#include "cp932.h"
#include "list_writer.h"
#include "pzk.h"
#include "zm_blk.h"
#include "zm_frkv.h"

namespace {

// The rows and totals of a weight table: the superstructure's divisions or one tide level's
// submerged pieces, each row's calculation by its own triangle flag.
void weight_rows(ListWriter& w, const WeightRec& b) {
    for (size_t k = 0; k < static_cast<size_t>(b.n); ++k) {
        w.page(0, "CW_BLK02.PFM");
        w.field(0, "%2d", static_cast<int>(k) + 1);
        w.text(1, std::string(b.tri[k] == 1 ? "1/2 x" : "     ") +
                      cfmt("%6.3fx%6.3fx%7.3f", b.base[k], b.pc_height[k], b.unit_wt[k]));
        w.field(2, "%8.3f", b.weight[k]);
        w.field(3, "%8.3f", b.arm_x[k]);
        w.field(4, "%10.3f", b.mom_x[k]);
    }
    w.page(0, "CW_BLK03.PFM");
    w.field(0, "%8.3f", b.sum_w);
    w.field(1, "%10.3f", b.sum_wx);
}

// The caption of the calculation column, with the subscript of the unit weight.
void table_head(ListWriter& w, const char* sub) {
    w.page(0, "CW_BLK01.PFM");
    w.text(0, sj("       底辺 x 高さ x γ$S") + sub + "$Z    ");
}

void blk_head(ListWriter& w) {
    w.heading(1, sj("堤体重量・浮力の算定"));
    w.page(1, "BLANK00.PFM");
    w.heading(2, sj("上部工鉛直力及びモーメント"));
    w.page(0, "BLANK00.PFM");
}

// The superstructure's vertical forces: its divisions and their totals.
void blk_vert(ListWriter& w, const WeightRec& b) {
    table_head(w, " ");
    weight_rows(w, b);
    w.page(0, "BLANK00.PFM");
}

void blk_horz(ListWriter& w, const WeightRec& b) {
    w.keep(b.n + 6);
    w.heading(2, sj("上部工水平力及びモーメント"));
    w.page(0, "BLANK00.PFM");
    w.page(0, "CW_BLK05.PFM");
    for (size_t k = 0; k < static_cast<size_t>(b.n); ++k) {
        w.page(0, "CW_BLK06.PFM");
        w.field(0, "%2d", static_cast<int>(k) + 1);
        w.field(1, "%8.3fx%6.3f", b.weight[k], b.kh);
        w.field(2, "%10.3f", b.hforce[k]);
        w.field(3, "%8.3f", b.arm_y[k]);
        w.field(4, "%12.3f", b.mom_y[k]);
    }
    w.page(0, "CW_BLK07.PFM");
    w.field(0, "%10.3f", b.sum_h);
    w.field(1, "%12.3f", b.sum_hy);
    w.page(0, "BLANK00.PFM");
}

void blk_buoy(ListWriter& w, const Buoyancy& b, bool first) {
    if (first) {
        w.heading(2, sj("浮力及びモーメント"));
        w.page(1, "BLANK00.PFM");
    }
    w.heading(3, cfmt(sj("%s時 (%+6.3fm)").c_str(), b.name.c_str(), b.level));
    w.page(0, "BLANK00.PFM");
    if (b.w.n == 0) {
        w.page(0, "CW_BLK10.PFM");
        return;
    }
    table_head(w, "w");
    weight_rows(w, b.w);
}

}  // namespace

void zm_blkv(ListWriter& list, const Report& r, const std::filesystem::path& dir) {
    const ZmArea& a = r.zm_area;
    list.drawing(0, "ZM_BLKV.PZK");
    Pzk f(dir, "ZM_BLKV.PZK");
    f.name_line("zm_blkv.pzk");
    f.height(zm_blk_height(a));
    zm_blk_outline(f, r.cw, a);
    zm_blk_divline(f, r.cw.blk, a);
    zm_blk_divnum(f, r.cw, r.cw.blk, a);
    f.close();
}

void wr_blk(Report& r, const std::filesystem::path& dir) {
    ListWriter w(dir, "CW_04BLK.PDT", sj("壁体重量の算定"), r);
    blk_head(w);
    blk_vert(w, r.cw.blk);

    zm_blk_extent(r.cw, r.zm_area, 0, 0);
    zm_blk_scale(r.zm_area, 0);
    zm_blkv(w, r, dir);

    if (r.cw.jisin_sw > 0) blk_horz(w, r.cw.blk);
    // The buoyancy drawings keep the scale just set: nothing in between draws.
    for (size_t i = 0; i < r.cw.frk.size(); ++i) {
        blk_buoy(w, r.cw.frk[i], i == 0);
        if (r.cw.frk[i].w.n > 0) zm_frkv(w, r, dir, static_cast<int>(i));
    }
    w.end();
}
