// Writing the bearing-capacity chapter by the rules of the pile's installation method.
#include "sij.h"

#include "cfmt.h"
#include "checks.h"
#include "cp932.h"
#include "list_writer.h"

#include <cmath>
#include <string>

namespace {

// Below this a layer value is shown as a dash, and a front pile counts as vertical.
constexpr double kTiny = 0.0001;

// The choice decides which page templates, formula texts and decimals a pile row gets, and which
// form its verdict takes.
enum class Rules { driven, road, fishing };

// Any switch value other than 1 or 2 falls to the fishing-port rules, so a new method number needs
// its own branch here.
Rules rules_of(const Report& r) {
    return r.cw.dasetsu_sw == 1 ? Rules::driven : r.cw.dasetsu_sw == 2 ? Rules::road : Rules::fishing;
}

const char* pile_name(int p) { return p == 0 ? "前 杭" : "後 杭"; }

// Writes the chapter body into a list that is already open. The rules are fixed at construction,
// and the two public methods both write the heading block first and then run case_rows for each
// case. Within a row the order of calls is the order on paper: a page is opened, then its fields
// follow, so a helper that opens its own page ends the filling of the one before it.
class SijWriter {
public:
    SijWriter(const Report& r, ListWriter& w) : r_(r), w_(w), rules_(rules_of(r)) {}

    // The chapter after its title: the heading block, then every case by the installation
    // method's case writer (driven piles; inner excavation by the road-bridge or the
    // fishing-port rules).
    void sij_driven();
    void sij_excav();

private:
    const BearingCase& kc(int c) const { return r_.kh.ksj[static_cast<size_t>(c)]; }
    // The front pile carries the curtain plate.
    bool plate(int p) const { return p == 0 && r_.cw.cwwt_sw == 1; }

    void heading_block();
    // The case writers differ only in the page method they hand to case_rows and in whether the
    // pull-out verdict is forced.
    void sij_case1(int c) { case_rows(c, &SijWriter::driven_pages, false); }
    void sij_case2(int c) { case_rows(c, &SijWriter::road_pages, false); }
    void sij_case3(int c) { case_rows(c, &SijWriter::fishing_pages, true); }
    // All pile rows of case c, each with its rules' pages; every row ends with its verdict block,
    // which under the fishing-port rules is always the pull-out form.
    void case_rows(int c, void (SijWriter::*pages)(const Bearing&, int), bool pull_verdict);
    void title(const Bearing& b, int p);
    void layer_row(const Bearing& b, size_t j);
    void driven_pages(const Bearing& b, int p);
    void road_pages(const Bearing& b, int p);
    void push_fields(const Bearing& b, double ap, double tip_term);
    void fishing_pages(const Bearing& b, int p);
    void tip_treatment(const Bearing& b);
    void weight_block(const Bearing& b);
    void plate_block(const Bearing& b, int p);
    void pull_head(int p);
    void pull_block(const Bearing& b, int p, const char* ra_format);
    void sij_hantei(const Bearing& b, int p, int pull);

    // Both references are borrowed: the report and the list must outlive this object, and ending
    // the list stays with the caller.
    const Report& r_;
    ListWriter& w_;
    Rules rules_;
};

// The formula pages stand once for the whole chapter, so a single pile row with slip_sw 1 in one
// case is enough to switch both of them to the slip form.
void SijWriter::heading_block() {
    bool slip = false;
    for (int c = 0; c < r_.kh.ki_case_cnt; ++c)
        for (const Bearing& b : kc(c).p) slip = slip || b.slip_sw == 1;
    // Only the driven rules start the pull-out formula page on a new sheet.
    const int pull_sheet = rules_ == Rules::driven ? 1 : 0;
    w_.heading(1, sj("軸方向押し込み支持力"));
    // Slip is tested before the rules, so road-bridge and other chapters share the same page then.
    // The drawing goes only with the page without slip, and not under the road-bridge rules.
    if (slip)
        w_.page(0, "CW_SIJ50.PFM");
    else if (rules_ == Rules::road)
        w_.page(0, "CW_SIJ00.PFM");
    else
        w_.page_with_drawing(0, "CW_SIJ00.PFM", "CW_SIJ00.PZK");
    w_.heading(1, sj("軸方向引き抜き支持力"));
    w_.page(pull_sheet, slip ? "CW_SIJ51.PFM" : "CW_SIJ01.PFM");
}

void SijWriter::sij_driven() {
    heading_block();
    for (int c = 0; c < r_.kh.ki_case_cnt; ++c) sij_case1(c);
}

void SijWriter::sij_excav() {
    heading_block();
    // The else branch takes everything that is not road, which is the fishing-port rules as long
    // as wr_sij sends driven piles to sij_driven.
    for (int c = 0; c < r_.kh.ki_case_cnt; ++c) {
        if (rules_ == Rules::road)
            sij_case2(c);
        else
            sij_case3(c);
    }
}

// Per pile the order is layer table, title, layer rows, totals, the rules' own pages, verdict. The
// page method is called through a member pointer, so this frame is shared by the three sets of
// rules.
void SijWriter::case_rows(int c, void (SijWriter::*pages)(const Bearing&, int), bool pull_verdict) {
    static const char* const kind_text[2] = {"波圧時", "地震時"};
    static const char* const side_text[2][2] = {{"波の山が作用", "波の谷が作用"}, {"港外側から作用", "港内側から作用"}};
    const BearingCase& bc = kc(c);
    // The chapter's sub-heading and its new sheet come once. The first case then continues on that
    // sheet (page argument 0 below), while later cases start their own with 1.
    if (c == 0) {
        w_.heading(1, sj("検討ケース毎の支持力の検討"));
        w_.page(1, "BLANK00.PFM");
    }
    for (int p = 0; p < r_.kh.kui_cnt; ++p) {
        const Bearing& b = bc.p[static_cast<size_t>(p)];
        const char* table = b.slip_sw == 0 ? "CW_SIJ02.PFM" : "CW_SIJ52.PFM";
        // The case heading stands above the first pile only; the second pile opens its table on a
        // new sheet without repeating it.
        if (p == 0) {
            const CaseKey& k = bc.key;
            // The blanks keep the heading's width: the uplift text is six double-byte characters,
            // two brackets and two spaces, 12 + 2 + 2 = 16 columns.
            const std::string uplift = k.uplift == 1 ? sj(" (揚圧力が作用) ") : std::string(16, ' ');
            w_.heading(2, sj(kind_text[k.kind]) + "  " + k.name + cfmt("(%+7.3fm)  ", k.level) +
                              sj(side_text[k.kind][k.side - 1]) + uplift);
            w_.page(c == 0 ? 0 : 1, "BLANK00.PFM");
            w_.page(0, table);
        } else {
            w_.page(1, table);
        }
        // The road-bridge friction terms depend on h14_sw, so the column headings are filled in
        // here; they belong to the table page just opened and must come before the first layer row
        // opens its page.
        if (rules_ == Rules::road) {
            w_.text(1, sj(r_.cw.h14_sw == 0 ? "Ni・Li" : "2・Ni・Li"));
            w_.text(2, sj(r_.cw.h14_sw == 0 ? "0.5・Cai・Li" : "0.8・Cai・Li"));
        }
        title(b, p);
        // The sj_ arrays must hold at least nl entries, and nl must not be negative because of the
        // cast. With nl 0 the totals follow the title directly.
        for (size_t j = 0; j < static_cast<size_t>(b.nl); ++j) layer_row(b, j);
        w_.page(0, "CW_SIJ04.PFM");
        w_.field(0, "%8.1f", b.sum_nl);
        w_.field(1, "%8.1f", b.sum_cal);
        (this->*pages)(b, p);
        // Passing 1 overrides the row's own pull flag, so the verdict may be in pull-out form
        // after push-in pages.
        sij_hantei(b, p, pull_verdict ? 1 : b.pull);
    }
}

// The supporting layer is named only for driven push-in rows, where bcode 0 means sand and any
// other value clay. Under the road-bridge rules bcode selects the tip treatment instead, so it
// must not be read as a soil type there.
void SijWriter::title(const Bearing& b, int p) {
    std::string check;
    if (b.pull == 1)
        check = "軸方向引き抜き支持力";
    else if (rules_ != Rules::driven)
        check = "軸方向押し込み支持力";
    else
        check = b.bcode == 0 ? "軸方向押し込み支持力 (支持層 : 砂質土)" : "軸方向押し込み支持力 (支持層 : 粘性土)";
    w_.text(0, sj("〔") + sj(pile_name(p)) + sj("〕") + sj(check));
}

void SijWriter::layer_row(const Bearing& b, size_t j) {
    w_.page(0, "CW_SIJ03.PFM");
    w_.field(0, "%3d", static_cast<int>(j) + 1);
    w_.field(1, "%7.3f", b.sj_l[j]);
    // Sand and clay columns are tested separately, so a layer can show dashes in one or both. A
    // nonzero sj_tau means the column holds a friction value and needs three decimals: 0.125 would
    // print as 0 in the format for N values.
    if (b.sj_n[j] >= kTiny) {
        w_.field(2, b.sj_tau[j] != 0 ? "%6.3f" : "%6.0f", b.sj_n[j]);
        w_.field(3, "%8.1f", b.sj_2nl[j]);
    } else {
        w_.text(2, sj("───"));
        w_.text(3, sj("────"));
    }
    if (b.sj_ca[j] >= kTiny) {
        // The fishing-port rules print the clay N value without decimals; a friction τ keeps three.
        w_.field(4, rules_ == Rules::fishing && b.sj_tau[j] == 0 ? "%7.1f" : "%7.3f", b.sj_ca[j]);
        w_.field(5, "%8.1f", b.sj_cal[j]);
    } else {
        w_.text(4, " " + sj("───"));
        w_.text(5, sj("────"));
    }
}

// A pull-out row ends inside the first branch. A push-in row picks its page by bcode, then both
// kinds share the weight and plate blocks. Field 99 carries the end of the formula, which gains
// the Στi・Li term when slip_sw is not 0.
void SijWriter::driven_pages(const Bearing& b, int p) {
    const std::string tail = sj(b.slip_sw == 0 ? ")・U" : "+ Στi・Li )・U");
    if (b.pull == 1) {
        w_.page(0, "CW_SIJ07.PFM");
        w_.text(99, tail);
        w_.field(0, "%6.3f", b.sj_b);
        w_.field(1, "%7.3f", b.sj_u);
        w_.field(2, "%6.1f", b.sum_nl);
        w_.field(3, "%6.1f", b.sum_cal);
        w_.field(4, "%6.1f", b.ru);
        pull_head(p);
        weight_block(b);
        plate_block(b, p);
        pull_block(b, p, "%6.1f");
        return;
    }
    if (b.bcode == 0) {
        w_.page_with_drawing(0, "CW_SIJ05.PFM", "CW_SIJ05.PZK");
        w_.text(99, tail);
        w_.field(0, "%6.3f", b.sj_b);
        // The tipv slots have no fixed meaning: their use depends on the rules and on bcode. This
        // page takes slot 2 as its second field, then 0, 1 and 3, so the field numbers cannot
        // serve as indices.
        w_.field(1, "%7.3f", b.tipv[2]);
        w_.field(2, "%4.1f", b.tipv[0]);
        w_.field(3, "%4.1f", b.tipv[1]);
        w_.field(4, "%5.2f", b.tipv[3]);
        w_.field(5, "%7.3f", b.sj_u);
        w_.field(6, "%6.1f", b.sum_nl);
        w_.field(7, "%6.1f", b.sum_cal);
        w_.field(8, "%7.1f", b.ru);
        w_.field(9, "%3.1f", b.sj_f);
        w_.field(10, "%7.1f", b.ra);
    } else {
        w_.page(0, "CW_SIJ06.PFM");
        w_.text(99, tail);
        push_fields(b, b.tipv[2], b.tipv[4]);   // Ap, Cp
    }
    weight_block(b);
    plate_block(b, p);
}

// The push-in calculation with the tip term as one value (driven clay Cp, road-bridge qd).
void SijWriter::push_fields(const Bearing& b, double ap, double tip_term) {
    w_.field(0, "%6.3f", b.sj_b);
    w_.field(1, "%7.3f", ap);
    w_.field(2, "%7.3f", b.sj_u);
    w_.field(3, "%6.1f", tip_term);
    w_.field(4, "%6.1f", b.sum_nl);
    w_.field(5, "%6.1f", b.sum_cal);
    w_.field(6, "%7.1f", b.ru);
    w_.field(7, "%3.1f", b.sj_f);
    w_.field(8, "%7.1f", b.ra);
}

// Unlike driven_pages, which tests for pull 1, this takes only pull 0 as push-in and treats any
// other value as pull-out.
void SijWriter::road_pages(const Bearing& b, int p) {
    const std::string tail = sj(b.slip_sw == 0 ? ")" : "+ Στi・Li )");
    if (b.pull == 0) {
        w_.page(0, r_.cw.h14_sw == 0 ? "CW_SIJ05.PFM" : "CW_SIJ06.PFM");
        // The formula's end has to be written before tip_treatment, which opens a page of its own;
        // the results then go on CW_SIJ07 with Ap from slot 0 and qd from slot 1.
        w_.text(99, tail);
        tip_treatment(b);
        w_.page(0, "CW_SIJ07.PFM");
        push_fields(b, b.tipv[0], b.tipv[1]);   // Ap, qd
        weight_block(b);
        plate_block(b, p);
        return;
    }
    w_.page(0, r_.cw.h14_sw == 0 ? "CW_SIJ08.PFM" : "CW_SIJ09.PFM");
    w_.field(0, "%6.3f", b.sj_b);
    w_.field(1, "%7.3f", b.sj_u);
    w_.field(2, "%6.1f", b.sum_nl);
    w_.field(3, "%6.1f", b.sum_cal);
    w_.field(4, "%7.1f", b.ru);
    w_.text(99, tail);
    pull_head(p);
    weight_block(b);
    plate_block(b, p);
    pull_block(b, p, "%7.1f");
}

// Shows how qd was found for the treatment in bcode. tipv[1] is the result and comes last in each
// branch, while slots 2 and 3 hold inputs that only some branches print. Cases 2 and 3 share a
// page and differ in the layer's name and the factor, 150 or 200.
void SijWriter::tip_treatment(const Bearing& b) {
    switch (b.bcode) {
    case 1:
        w_.page(0, "CW_SIJ11.PFM");
        w_.field(0, "%4.1f", b.tipv[2]);
        w_.field(1, "%6.3f", b.tipv[3]);
        w_.field(2, "%6.1f", b.tipv[1]);
        break;
    case 2:
    case 3:
        w_.page(0, "CW_SIJ12.PFM");
        w_.text(0, sj(b.bcode == 2 ? " (先端砂層) " : " (先端砂礫層) "));
        w_.text(1, b.bcode == 2 ? "150" : "200");
        w_.field(2, "%4.1f", b.tipv[2]);
        w_.field(3, "%6.1f", b.tipv[1]);
        break;
    case 4:
        w_.page(0, "CW_SIJ13.PFM");
        w_.field(0, "%6.1f", b.tipv[1]);
        break;
    case 5:
        w_.page(0, "CW_SIJ14.PFM");
        w_.field(0, "%6.1f", b.tipv[2]);
        w_.field(1, "%6.1f", b.tipv[1]);
        break;
    default:
        w_.page(0, "CW_SIJ15.PFM");
        w_.field(0, "%6.1f", b.tipv[1]);
        break;
    }
}

void SijWriter::fishing_pages(const Bearing& b, int p) {
    // The curtain-plate weight enters the front pile's result line with its sign; otherwise the
    // line is the field number and ten blanks, the field's eight columns left empty.
    auto plate_field = [&](int nn, char sign) {
        // The sign takes one column and the number seven: a weight of 2.5 prints as "-  2.500",
        // the same eight columns as the blanks.
        if (plate(p))
            w_.field(nn, "%c%7.3f", sign, b.wc);
        else
            w_.text(nn, std::string(8, ' '));
    };
    // The formula page and the weight blocks come first and the result page last, because the
    // result line uses the weights those blocks derive.
    if (b.pull == 0) {
        w_.page_with_drawing(0, "CW_SIJ05.PFM", "CW_SIJ05.PZK");
        w_.field(0, "%6.3f", b.sj_b);
        w_.field(1, "%7.3f", b.tipv[2]);
        w_.field(2, "%7.3f", b.sj_u);
        w_.text(99, sj(b.slip_sw == 0 ? ")・ψ} - W" : "+Στi・Li )・ψ} - W"));
        weight_block(b);
        plate_block(b, p);
        w_.page(0, "CW_SIJ07.PFM");
        w_.field(0, "%5.3f", b.tipv[0]);
        w_.field(1, "%5.1f", b.tipv[1]);
        w_.field(2, "%7.3f", b.tipv[2]);
        w_.field(3, "%6.1f", b.sum_nl);
        w_.field(4, "%6.1f", b.sum_cal);
        w_.field(5, "%7.3f", b.sj_u);
        w_.field(6, "%7.3f", b.w_chk);
        // Weight lowers the push-in capacity, hence minus here and in the formula's "- W"; the
        // pull-out branch below uses plus in both places.
        plate_field(7, '-');
        w_.field(8, "%7.1f", b.ra);
        w_.field(9, "%3.1f", b.sj_f);
        return;
    }
    w_.page(0, "CW_SIJ06.PFM");
    w_.field(0, "%6.3f", b.sj_b);
    w_.field(1, "%7.3f", b.sj_u);
    w_.text(99, sj(b.slip_sw == 0 ? ")・ψ + W" : "+ Στi・Li )・ψ + W"));
    weight_block(b);
    plate_block(b, p);
    w_.page(0, "CW_SIJ08.PFM");
    w_.field(0, "%6.1f", b.sum_nl);
    w_.field(1, "%6.1f", b.sum_cal);
    w_.field(2, "%7.3f", b.sj_u);
    w_.field(3, "%7.3f", b.w_chk);
    plate_field(4, '+');
    w_.field(5, "%7.1f", b.ra);
    w_.field(6, "%3.1f", b.sj_f);
}

void SijWriter::weight_block(const Bearing& b) {
    // A nonzero wcorr_sw replaces the whole derivation with the single value w_corr, whatever
    // two_sw says.
    if (b.wcorr_sw != 0) {
        w_.page(0, "CW_SIJ44.PFM");
        w_.field(0, "%7.3f", b.w_corr);
        return;
    }
    // All eleven lines also under the one-part page, which shows 11 to 16.
    w_.page(0, b.two_sw != 0 ? "CW_SIJ41.PFM" : "CW_SIJ40.PFM");
    w_.field(11, "%6.3f", b.w_a);
    w_.field(12, "%6.3f", b.gam);
    w_.field(13, "%7.3f", b.w_l);
    w_.field(14, "%6.3f", b.gam_w);
    w_.field(15, "%7.3f", b.w_lw);
    w_.field(16, "%7.3f", b.w1);
    w_.field(17, "%6.3f", b.w_a2);
    w_.field(18, "%7.3f", b.w_l2);
    w_.field(19, "%7.3f", b.w_lw2);
    w_.field(20, "%7.3f", b.w2);
    w_.field(21, "%7.3f", b.w_tot);
}

void SijWriter::plate_block(const Bearing& b, int p) {
    if (!plate(p)) return;
    // The front pile's angle is enough, since only that pile carries the plate. The sign of the
    // rake is dropped: -10 and 10 degrees both print 10.000 on the raked pile's page.
    const double theta = std::fabs(r_.cw.kui_ang[0]);
    w_.page(0, theta < kTiny ? "CW_SIJ25.PFM" : "CW_SIJ31.PFM");
    w_.field(0, "%6.3f", b.ac);
    w_.field(1, "%6.3f", b.gam_c);
    w_.field(2, "%7.3f", b.lc);
    w_.field(3, "%6.3f", b.gam_wc);
    w_.field(4, "%7.3f", b.lcw);
    w_.field(5, "%7.3f", b.wc);
    w_.field(6, "%6.3f", theta);   // also under the vertical pile's page, which has no field 06
}

void SijWriter::pull_head(int p) { w_.page(0, plate(p) ? "CW_SIJ27.PFM" : "CW_SIJ26.PFM"); }

// The format of Ra comes from the caller because the widths differ: six columns for driven piles,
// seven for road-bridge. Fields 5 to 8 follow on from the weight and plate blocks, so those are
// written first.
void SijWriter::pull_block(const Bearing& b, int p, const char* ra_format) {
    w_.page(0, plate(p) ? "CW_SIJ43.PFM" : "CW_SIJ42.PFM");
    w_.field(5, "%7.3f", b.w_chk);
    w_.field(6, "%6.1f", b.ru);
    w_.field(7, "%3.1f", b.sj_f);
    w_.field(8, ra_format, b.ra);
    w_.field(13, "%7.3f", b.wc);   // also under the page without the plate, which has no field 13
}

// Prints Ra, the load and the mark between them. The pull-out form ignores the plate when choosing
// the load; the push-in form includes it for the front pile and adds its weight as a last field.
void SijWriter::sij_hantei(const Bearing& b, int p, int pull) {
    const std::string ge = sj("≧ ");
    // Ra against the load it must reach (equal passes), each with the decimals that show Ra's side.
    // Ra is judged against the force in the decimals of the results file (bearing_load_side).
    auto against = [&](int load_nn, bool pull_form, bool with_plate) {
        const Side load_side = bearing_load_side(b, pull_form, with_plate);
        // bearing_load_side tells where the load lies against Ra, but relation gets Ra as its
        // first value, so the side is turned round: a load of 800 against an Ra of 950 is less,
        // which makes Ra greater. Equal stays equal.
        const Side ra_side = load_side == Side::less ? Side::greater : load_side == Side::greater ? Side::less : Side::equal;
        return w_.relation(0, load_nn, b.ra, bearing_load(b, pull_form, with_plate), Bound::at_least, 7, 1, 8, 3, ra_side);
    };
    if (pull == 1) {
        w_.page(0, "CW_SIJ32.PFM");
        const Relation r = against(1, true, false);
        w_.text(0, r.value);
        w_.text(1, r.limit);
        w_.text(2, r.ok ? ge : "<  ");
        w_.text(3, r.ok ? "OK    " : "OUT   ");
        return;
    }
    const bool with_plate = plate(p);
    w_.page(0, with_plate ? "CW_SIJ30.PFM" : "CW_SIJ24.PFM");
    // The load is field 3 here, not 1, because the axial force and the pile weight it is formed
    // from stand between it and Ra.
    const Relation r = against(3, false, with_plate);
    w_.text(0, r.value);
    w_.field(1, "%8.3f", b.p_ax);
    w_.field(2, "%7.3f", b.w_chk);
    w_.text(3, r.limit);
    w_.text(4, r.ok ? ge : with_plate ? "<  " : "< ");
    w_.text(5, r.ok ? "OK    " : "OUT   ");
    if (with_plate) w_.field(6, "%7.3f", b.wc);
}

}  // namespace

// Opens the list, writes the title and a fresh sheet, then hands over to SijWriter. end() must
// come last, after every page has been written.
void wr_sij(const Report& r, const std::filesystem::path& dir) {
    ListWriter w(dir, case_list_name(r.kh.ki_case_cnt, "SIJ"), sj("支持力の検討"), r);
    w.heading(0, sj("支持力の検討"));
    w.page(1, "BLANK00.PFM");
    SijWriter s(r, w);
    // Must agree with rules_of, which maps the same value 1 to the driven rules; otherwise the
    // heading block and the case pages would follow different methods.
    if (r.cw.dasetsu_sw == 1)
        s.sij_driven();
    else
        s.sij_excav();
    w.end();
}
