// Writing chapter 06, the summary of the external forces of each load case.
#include "gai.h"

#include "cfmt.h"
#include "cp932.h"
#include "list_writer.h"
#include "winmain.h"
#include "zm_hat.h"

namespace {

// The curtain-wall weights of a case: the first record of exactly the case's level, as read.
const CwWeight* tzn_of(const CwallTables& c, double level) {
    // The match is exact, with no tolerance: a record at 1.500 does not serve a case at 1.501.
    // With several records of one level the first wins, and without a match the caller leaves the
    // curtain-wall section out.
    for (const CwWeight& t : c.tzn)
        if (t.level == level) return &t;
    return nullptr;
}

void cw_weight_line(ListWriter& w, double width, double weight, const char* part) {
    w.page(0, "CW_GAI05.PFM");
    w.field(0, "%6.3f", width);
    w.field(1, "%7.3f", weight);
    w.text(2, sj(part));
}

}  // namespace

void wr_gai(Report& r, const std::filesystem::path& dir) {
    const CwallTables& c = r.cw;
    // Checked before the list is created, and also what makes the later use of c.tzn[0] valid.
    if (c.tzn.empty()) err_exitf("(wr_gai) no curtain-wall weight record");
    static const char* const kind_text[2] = {"波圧時", "地震時"};
    static const char* const side_text[4] = {"波の山が作用  ", "波の谷が作用  ", "港外側から作用", "港内側から作用"};
    ListWriter w(dir, "CW_06GAI.PDT", sj("外力の集計"), r);
    w.heading(1, sj("外力の集計"));
    w.page(0, "BLANK00.PFM");
    // Counts the seismic cases met so far, apart from i, which runs over all cases. The check
    // below lets it be 0 or 1 when a seismic case starts, so a third one stops the run.
    int s = 0;
    for (size_t i = 0; i < c.zgai.size(); ++i) {
        const ForceSummary& z = c.zgai[i];
        // The reader holds kind to 0/1, side to 1/2 and the seismic cases to two.
        if (z.kind < 0 || z.kind > 1 || z.side < 1 || z.side > 2 || (z.kind == 1 && s > 1))
            err_exitf("(wr_gai) case %d: kind %d side %d", static_cast<int>(i), z.kind, z.side);
        // Wave cases use entries 0 and 1 of side_text, seismic cases 2 and 3: kind 1 with side 2
        // gives 2 + 2 - 1 = 3. The check above keeps the index in range.
        w.heading(2, sj(kind_text[z.kind]) + "  " + z.name + cfmt("(%+6.3fm)  ", z.level) +
                         sj(side_text[z.side + 2 * z.kind - 1]));
        w.page(i == 0 ? 0 : 1, "BLANK00.PFM");

        w.heading(3, sj("上部工に作用する外力"));
        w.page(0, "BLANK00.PFM");
        w.page(0, "CW_GAI01.PFM");
        for (size_t k = 0; k < static_cast<size_t>(z.n); ++k) {
            // An empty name marks an unused row; it is passed over, and its values are not
            // printed.
            if (z.rname[k].empty()) continue;
            w.page(0, "CW_GAI02.PFM");
            w.text(0, z.rname[k]);
            w.field(1, "%10.3f", z.rv[k]);
            w.field(2, "%10.3f", z.rh[k]);
            w.field(3, "%10.3f", z.rvx[k]);
            w.field(4, "%10.3f", z.rhy[k]);
        }
        w.page(0, "CW_GAI03.PFM");
        // Row 0 fills the fields 0 to 3 and row 1 the fields 4 to 7, which leaves field 8 for the
        // width caption.
        for (int row = 0; row < 2; ++row)
            for (int k = 0; k < 4; ++k) w.field(4 * row + k, "%10.3f", z.tot[row][k]);
        w.field(8, sj("幅%6.3f m当たり").c_str(), c.gai_width);
        w.page(0, "BLANK00.PFM");

        if (const CwWeight* t = tzn_of(c, z.level)) {
            w.heading(3, sj("カーテンウォールに作用する外力"));
            w.page(0, "BLANK00.PFM");
            w.page(0, "CW_GAI04.PFM");
            // A part without weight gets no line, so a wall wholly above or below the water shows
            // one line only.
            if (t->w_air > 0) cw_weight_line(w, c.gai_width, t->w_air, "水上");
            if (t->w_sub > 0) cw_weight_line(w, c.gai_width, t->w_sub, "水中");
        }

        if (z.kind == 0) {
            w.page(0, "CW_GAI06.PFM");
            zm_hat(w, r, dir, static_cast<int>(i), kWaveOnCurtainWall, 0);
        } else {
            w.page(0, "CW_GAI07.PFM");
            w.field(0, "%6.3f", c.gai_width);
            // The force comes from the first record whatever the case's level, so it is printed
            // even where tzn_of finds no match.
            w.field(1, "%7.3f", c.tzn[0].hforce);
            // s serves as both the drawing's number and its side, while the heading goes by
            // z.side: the harbour-outside case has to come first for the two to agree. The
            // increment must follow the call.
            zm_hat(w, r, dir, s, kDynOnCurtainWall, s);
            ++s;
        }
    }
    w.end();
}
