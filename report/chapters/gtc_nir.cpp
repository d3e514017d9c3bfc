// Reading KUINKR.DAT and the embedment files, and writing the last two chapters from them.
#include "gtc_nir.h"

#include "cfmt.h"
#include "cp932.h"
#include "files.h"
#include "list_writer.h"
#include "pile_rules.h"
#include "result_in.h"

#include <cmath>
#include <limits>

GtcValues rd_kuinkr(const std::filesystem::path& dir) {
    ResultIn f(dir, "KUINKR.DAT");
    GtcValues g;
    f.next();
    for (double* v : {&g.gt_b, &g.gt_h, &g.gt_i, &g.gt_e, &g.gt_kv, &g.gt_t, &g.gt_r, &g.gt_lim}) *v = f.d();
    for (auto& row : g.gt_a) {
        f.next();
        for (double& v : row) v = f.d();
    }
    f.finish();
    return g;
}

void wr_gtc(const Report& r, const std::filesystem::path& dir) {
    const GtcValues g = rd_kuinkr(dir);
    ListWriter w(dir, "CW_31GTC.PDT", sj("上部工剛体チェック"), r);
    w.caption(0, sj("上部工剛体チェック"));
    w.page(1, "CW_GTC0.PFM");
    // The page shows E in units of 10^6 kN/m2.
    const struct {
        int width, decimals;
        double value;
    } values[] = {{6, 3, g.gt_b}, {6, 3, g.gt_h}, {7, 3, g.gt_i}, {5, 1, g.gt_e / 1000000},
                  {9, 2, g.gt_kv}, {6, 3, g.gt_t}};
    for (int k = 0; k < 6; ++k) w.text(k, fit_fixed(values[k].width, values[k].decimals, values[k].value));
    // The superstructure counts as rigid when the ratio reaches its limit; equality passes, as
    // in every other check. The ratio shows its side of the limit where three decimals would not.
    const Relation rel = w.relation(6, 7, g.gt_r, g.gt_lim, Bound::at_least, 8, 3, 5, 3);
    w.text(6, rel.value);
    w.text(7, rel.limit);
    w.text(8, rel.side == Side::greater ? mark_gt_wide() : rel.side == Side::equal ? sj("≧ ") : mark_le());
    w.text(9, verdict(rel.ok));
    // The coefficients stand a space after their "=" (the page's), in a field that holds eight
    // whole digits, the sign and three decimals: a far value keeps its decimals.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) w.text(20 + row * 3 + col, fit_fixed(13, 3, g.gt_a[row][col]));
    w.end();
}

namespace {

// Counts hold any number; the blocks and lines they announce must all be there.
constexpr int any_count = std::numeric_limits<int>::max();

// The line of a block's switches: seismic, side and pile (whole numbers), and the level.
bool switch_line(std::string_view line) {
    const std::vector<std::string_view> w = line_fields(line);
    return w.size() == 4 && is_int_token(w[0]) && is_int_token(w[1]) && is_int_token(w[2]) && is_real_token(w[3]);
}

// A block's layers are the lines after its count, one a layer; the next block begins with its
// case's name and its line of switches, and the file's last block ends with the file. A count
// that does not fit that layout where another does (one too many takes the next block's name
// for a layer, 0 takes a layer for a name, and either is refused lines on in the next block's
// words) is refused at its own line. A count that fits is read on: a layer line damaged within
// is refused at its own line.
void chk_layer_count(ResultIn& f, int m) {
    constexpr size_t kMoreLayers = 64;   // far more layers than any soil table holds
    const size_t want = static_cast<size_t>(m);
    const std::vector<std::string> ahead = f.lines_ahead(want + kMoreLayers);
    const auto fits = [&](size_t j) { return ahead.size() == j || (j + 1 < ahead.size() && switch_line(ahead[j + 1])); };
    if (fits(want)) return;
    for (size_t j = want; j-- > 0;)
        if (fits(j))
            f.refuse_value(f.last_field(), cfmt("値[%%s]に対して層の行が %zu 行しかありません（%d 行必要です）", j, m).c_str());
    for (size_t j = want + 1; j <= ahead.size() && line_fields(ahead[j - 1]).size() == 5; ++j)
        if (fits(j)) f.refuse_value(f.last_field(), cfmt("値[%%s]に対して層の行が %zu 行あります", j).c_str());
}

// The blocks after the case count, walked by their layout (a name, a line of switches, a count
// and its layer lines); 0 where the layout breaks, which the blocks' own reading refuses at its
// line.
size_t blocks_ahead(const std::vector<std::string>& ahead) {
    size_t blocks = 0, j = 0;
    while (j < ahead.size()) {
        if (j + 2 >= ahead.size() || !switch_line(ahead[j + 1])) return 0;
        const std::vector<std::string_view> w = line_fields(ahead[j + 2]);
        if (w.empty() || !is_int_token(w[0])) return 0;
        const long long m = std::atoll(std::string(w[0]).c_str());
        if (m < 0 || static_cast<unsigned long long>(m) > ahead.size()) return 0;
        j += 3 + static_cast<size_t>(m);
        ++blocks;
    }
    return j == ahead.size() ? blocks : 0;
}

// A case count that the blocks after it do not fill (one too many was refused at the file's end)
// is refused at its own line where the blocks make whole cases of another count.
void chk_case_count(ResultIn& f, int cases, int pile_rows) {
    const size_t blocks = blocks_ahead(f.lines_ahead(std::numeric_limits<size_t>::max()));
    const size_t rows = static_cast<size_t>(pile_rows);
    if (blocks == 0 || blocks % rows != 0 || blocks / rows == static_cast<size_t>(cases)) return;
    const size_t found = blocks / rows;
    if (found < static_cast<size_t>(cases))
        f.refuse_value(f.last_field(), cfmt("値[%%s]に対してケースが %zu ケースしかありません（%d ケース必要です）", found, cases).c_str());
    f.refuse_value(f.last_field(), cfmt("値[%%s]に対してケースが %zu ケースあります", found).c_str());
}

NirRecord rd_block(ResultIn& f, int pile) {
    NirRecord n;
    f.next();
    n.n_cap = f.whole();
    f.next();
    n.n_seis = f.sw({0, 1});
    n.n_side = f.sw({0, 1});
    n.n_pile = f.sw({pile});
    n.n_level = f.d();
    f.next();
    const int m = f.count_ahead(any_count, 0, 1);   // a line a layer
    chk_layer_count(f, m);
    n.n_xgl = f.d();
    n.n_lreq = f.d();
    n.n_d0 = f.d();
    n.n_lim = f.d();
    n.n_e = f.d();
    for (int k = 0; k < m; ++k) {
        f.next();
        NirLayer& l = n.layers.emplace_back();
        for (double* v : {&l.n_lt, &l.n_lk, &l.n_li, &l.n_lb, &l.n_lcum}) *v = f.d();
    }
    return n;
}

}  // namespace

int governing_case(const NirTable& t, int p) {
    int gov = 0;
    double lreq = 0;
    for (size_t c = 0; c < t.rec.size(); ++c)
        if (t.rec[c][static_cast<size_t>(p)].n_lreq > lreq) {
            lreq = t.rec[c][static_cast<size_t>(p)].n_lreq;
            gov = static_cast<int>(c);
        }
    return gov;
}

std::optional<NirTable> rd_nir(const std::filesystem::path& dir, const char* name, int pile_rows) {
    if (!exists_ci(dir, name)) return std::nullopt;
    ResultIn f(dir, name);
    f.next();
    // The chapter shows the values of the first case. A case is a block of three lines at least
    // for each pile.
    const int cases = f.count_ahead(any_count, 1, 3LL * pile_rows);
    chk_case_count(f, cases, pile_rows);
    NirTable t;
    for (int c = 0; c < cases; ++c) {
        auto& blocks = t.rec.emplace_back(2);
        for (int p = 0; p < pile_rows; ++p) blocks[static_cast<size_t>(p)] = rd_block(f, p);
    }
    // A block beyond the announced cases means the count does not match the file.
    f.finish();
    for (int p = 0; p < pile_rows; ++p) t.gov[p] = governing_case(t, p);
    return t;
}

namespace {

// One part of the chapter: the embedment lengths or the positions of the thickness change.
struct NirPart {
    const char* caption98;
    const char* caption99;
    const char* last_page;
    int tip_width;   // the columns of the tip level's line on the last page
};

void wr_nir_part(ListWriter& w, const Report& r, const NirTable& t, const NirPart& part) {
    const CwallTables& cw = r.cw;
    const NirRecord& first = t.rec[0][0];
    w.raw(kKuNei0PageLine);
    w.field(0, "%6.1f", first.n_e / 1000000);
    w.field(1, "%4.2f", first.n_lim);
    w.text(98, sj(part.caption98));
    w.text(99, sj(part.caption99));
    for (int p = 0; p < cw.pile_rows; ++p) {
        const NirRecord& R = t.rec[static_cast<size_t>(t.gov[p])][static_cast<size_t>(p)];
        w.keep(static_cast<int>(R.layers.size()) + 13);
        w.page(0, "KU_NEI1.PFM");
        w.field(99, "%s  D = %6.1f (mm)", sj(p == 0 ? "[前  杭]" : "[後  杭]").c_str(), R.n_d0 * 1000);
        for (size_t l = 0; l < R.layers.size(); ++l) {
            const NirLayer& y = R.layers[l];
            w.page(0, "KU_NEI2.PFM");
            w.field(0, "%4d", static_cast<int>(l + 1));
            w.field(1, "%8.3f", y.n_lt);
            w.field(2, "%8.1f", y.n_lk);
            w.field(3, "%10.0f", y.n_li * 100000000);   // m4 shown in cm4
            w.field(4, "%8.6f", y.n_lb);
            w.field(5, "%10.6f", y.n_lcum);
        }
        w.page(0, "KU_NEI3.PFM");
        w.field(0, "%8.3f", R.n_lreq);
        // The tip level: the whole length projected on the vertical, down from the
        // superstructure bottom.
        const double ang = std::fabs(cw.kui_ang[p]);
        const double len = R.n_xgl + R.n_lreq;
        const double tip = cw.sup_btm - pile_rules::axis_depth(len, ang);
        w.page(0, part.last_page);
        w.field(0, "%8.3f", R.n_xgl);
        w.field(1, "%8.3f", cw.sup_btm);
        w.field(2, "%8.3f", R.n_lreq);
        // Field 03 shows the length alone in its first, eight-column place and the whole line in
        // its second: the length is fitted to the first, the line to the second.
        const std::string l8 = fit_fixed(8, 3, len);
        if (ang < 0.0001)
            w.field_in(3, part.tip_width, "%s = %8.3f m", l8.c_str(), tip);
        else
            w.field_in(3, part.tip_width, "%s x cos(%5.2f) =%8.3f m", l8.c_str(), ang, tip);
    }
}

constexpr NirPart neire_part = {"【杭の根入れ長の算出】(参考値)", "杭の根入れ長", "KU_NEI4.PFM", 36};
constexpr NirPart tugit_part = {"【杭の断面変化位置の算出】(参考値)", "断面変化位置", "KU_TUGI.PFM", 37};

}  // namespace

void wr_nir(const Report& r, const std::filesystem::path& dir) {
    const int piles = r.cw.pile_rows;
    // A file without a case has nothing to show and counts as not read.
    auto with_cases = [](std::optional<NirTable> t) { return t && !t->rec.empty() ? t : std::nullopt; };
    const std::optional<NirTable> nei = with_cases(rd_nir(dir, "K_NEIRE.SIK", piles));
    const std::optional<NirTable> tug = with_cases(rd_nir(dir, "K_TUGIT.SIK", piles));
    if (!nei && !tug) return;
    ListWriter w(dir, "CW_33NIR.PDT", sj("杭の根入れ長(参考値)"), r);
    w.caption(0, sj("杭の根入れ長(参考値)"));
    if (nei) wr_nir_part(w, r, *nei, neire_part);
    if (tug) wr_nir_part(w, r, *tug, tugit_part);
    w.end();
}
