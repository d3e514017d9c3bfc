// Reader of the calculation input file TZN_WIN.CAL for the check list.
//
// The file is the labelled project format: a line beginning with "$" is a label, every other
// line is a data line whose blank-separated tokens are the values, optionally followed by a
// label text that begins with "$". Data lines are read in file order and only their first 127
// bytes count, so the order of lines and the number of values on each is the whole contract.
// The reader computes nothing, but it holds the file to that contract line by line: a value
// that is missing or not a number, or a further value where the label text should begin, means
// the reader has lost its place (a deleted or doubled line, two fields run together), and from
// there on every value would land in another item. It stops at that line instead, so the
// message names the line where reading went wrong, not an item many lines later. Whole-number
// fields are read as the engine reads them (common cal_fields), so a switch the engine refuses
// is never printed as one of the page's two choices.
#include "chk_read_cal.h"
#include "cal_fields.h"
#include "cal_ranges.h"
#include "chk_inp.h"
#include "cfmt.h"
#include "cp932.h"
#include "files.h"
#include "farthest_read.h"
#include "corrosion_ranges.h"
#include "goda_hb.h"
#include "joint_inputs.h"
#include "limit_factors.h"
#include "pile_head.h"
#include "plate_limit.h"
#include "pile_layout.h"
#include "curtain_design.h"
#include "curtain_input.h"
#include "goda_hb.h"
#include "outline_refusal.h"
#include "pile_rules.h"
#include "pile_wall.h"
#include "readers.h"
#include "concrete_strength.h"
#include "sea_state.h"
#include "seismic_gate.h"
#include "soil_cohesion.h"
#include "soil_layers.h"
#include "subgrade_alpha.h"
#include "tip_bearing.h"
#include "structure_levels.h"
#include "tide_study.h"
#include "unit_weight.h"
#include "winmain.h"
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>

ChkInp chk_inp;

void chk_malformed(std::string_view file, std::string_view where_cp932) {
    err_exit(sj("報告書作成用ファイル(") + std::string(file) + sj(")の内容が不正です。(") + std::string(where_cp932) +
             ")");
}


namespace {

constexpr const char* kCalName = "TZN_WIN.CAL";
constexpr std::size_t kLineRoom = 128;   // 127 bytes and the terminating NUL of the old buffer

// The counts the file may give fit the record.
static_assert(cal_field::kOutlinePoints.hi <= kChkPointRoom);
static_assert(cal_field::kSoilLayers[0].hi <= kChkLayerRoom && cal_field::kSoilLayers[1].hi <= kChkLayerRoom);
static_assert(cal_field::kFatigueRows.hi <= kChkFatigueRoom);
static_assert(cal_field::kCorrosionRanges.hi <= kChkCorrosionRoom);

// A whole token in the decimal form the writer prints: an optional sign, digits with an
// optional point (at least one digit), an optional exponent. "-" alone is the file's way of
// writing 0. Anything else ("abc", "'q'", "1.5-2.0" of two fields run together) is not a value.
bool is_value(std::string_view t) { return t == "-" || is_real_token(t); }

class CalIn {
public:
    explicit CalIn(const std::filesystem::path& dir) {
        file_.open(dir, kCalName, sj("入力データファイル[TZN_WIN.CAL]が見つかりません"));
        // The front end ends every line it writes: a last line without its line end was cut off.
        file_.refuse_unended([this](int line_no) { cal_refuse(file_.name(), line_no, sj("行末の改行がありません")); });
    }
    // Moves to the next data line; a file that ends first names the line that is missing.
    void next() {
        if (!data_line()) file_ends();
        cut_nl(line_, kLineRoom);
    }
    // The next value of the current line as a whole-number field: refused, with the line and
    // the item, in the words the engine uses too, when it is no integer token ("5e1", "1.5") or
    // outside the field's set.
    int whole(const CalWhole& f) {
        const std::string t = token();
        if (t.empty()) refuse("値が足りません");
        int v = 0;
        const std::string fault = cal_whole_fault(f, t, v);
        if (!fault.empty()) cal_refuse(file_.name(), file_.line_no(), fault);
        return v;
    }
    // A real, held to the calculation input's number rule as the engine holds it: a value past
    // kRealLimit or below kRealLeast (other than 0) is refused at its line, never printed.
    double d() {
        const std::string t = value_token();
        const double v = c_atof(t);
        if (const RealScale scale = real_scale(v); scale != RealScale::fine)
            refuse_value(t, scale == RealScale::too_small ? "値[%s]が小さすぎます" : "値[%s]が大きすぎます");
        note_read(v, kCalName, file_.line_no(), t);
        last_token_ = t;
        return v;
    }
    // A real of a quantity with its range (cal_ranges.h), held to it as the engine holds it, in
    // the same words.
    double d(const cal_range::Quantity& q) {
        const double v = d();
        if (!cal_range::within(q, v)) cal_refuse(file_.name(), file_.line_no(), sj(cal_range::out_of_range(q, last_token_)));
        return v;
    }
    // After the last value of a line only its label text may follow.
    void end() {
        const std::string t = token();
        if (!(t.empty() || t == "-" || t[0] == '$')) refuse_value(t, "余分な値[%s]があります");
    }
    // A line taken whole as a text, cut to room bytes on a character boundary: the line right
    // after the label line that begins with label (cp932; when given), else the next line, read
    // raw as the engine reads it (a text that begins with "$" is not taken for a label). A fault
    // of the text rule anywhere on the line (a tab, an editor's Ctrl-Z at its end, a lead byte
    // without its second byte) is refused at the line, naming the item (UTF-8), as every reader
    // of a text field refuses it.
    std::string text(std::size_t room, const char* item, const char* label = nullptr, bool as_name = false) {
        if (label) {
            const std::string l = sj(label);
            TextFault fault;
            int fault_line = 0;
            bool fault_in_label = false;
            do {
                if (!file_.next(line_)) file_ends();
                if (!fault && !line_.starts_with(l) && (fault = text_fault(line_))) {
                    fault_line = file_.line_no();
                    fault_in_label = line_.starts_with('$');
                }
                if (!line_.starts_with('$')) {
                    // Bytes that are no cp932 text (a file saved in another encoding) hide the
                    // heading: named for them, as the engine names them, with the item whose
                    // heading (or, on a data line, whose text) holds them.
                    if (fault)
                        cal_refuse(file_.name(), fault_line,
                                   cfmt(sj(fault_in_label ? "%sの見出しに%s" : "%sに%s").c_str(), sj(item).c_str(),
                                        sj(fault.words()).c_str()));
                    refuse_value(l, "見出し[%s]の行がありません");
                }
            } while (!line_.starts_with(l));
        }
        if (!file_.next(line_)) file_ends();
        // A name is judged as the engine judges it, which reads the line whatever its first byte:
        // the text rule first, then the name's first word.
        if (as_name) {
            if (const TextFault f = text_fault(line_)) cal_refuse(file_.name(), file_.line_no(), sj(item) + sj("に") + sj(f.words()));
            if (const std::string fault = cal_name_fault(cal_name_word(line_), item); !fault.empty())
                cal_refuse(file_.name(), file_.line_no(), fault);
        }
        // In a labelled version a label line where the text belongs means the text's line was
        // lost: reading on would take every later value one line early.
        if (labels_ && line_.starts_with('$'))
            cal_refuse(file_.name(), file_.line_no(), sj(item) + sj("の行がありません"));
        if (const TextFault f = text_fault(line_))
            cal_refuse(file_.name(), file_.line_no(), sj(item) + sj("に") + sj(f.words()));
        cut_nl(line_, kLineRoom);
        return cut_bytes(line_, room);
    }
    // A name line (the arbitrary tide level's, the other forces'), read as text does, refused at
    // its line where the engine refuses it: a first word the result files could not carry.
    std::string name(std::size_t room, const char* item, const char* label = nullptr) {
        return text(room, item, label, true);
    }
    // The version number of the file's first line: whether a label line follows each text.
    void set_version(double v) { labels_ = labels_follow_texts(v); }
    // In a version whose writer puts a label line after each text (or pair of texts), any other
    // line there, whatever its first word, means the text read last held a line end that cut it
    // in two, refused at the text's line as a control byte of item (UTF-8), as the engine
    // refuses it.
    void label_follows(const char* item) {
        if (!labels_) return;
        const int text_line = file_.line_no();
        if (!file_.next(line_) || line_.starts_with('$')) return;
        const TextFault cut{TextFault::Kind::control_byte, 0};
        cal_refuse(file_.name(), text_line, sj(item) + sj("に") + sj(cut.words()));
    }
    // Whole lines of values; each gives the number of its line, for the checks judged later.
    template <std::size_t N> int line_of(double (&v)[N]) {
        next();
        for (double& x : v) x = d();
        end();
        return line_no();
    }
    template <std::size_t N> int line_of(double (&v)[N], const cal_range::Quantity& q) {
        next();
        for (double& x : v) x = d(q);
        end();
        return line_no();
    }
    template <std::size_t N> int line_of(int (&v)[N], const CalWhole& f) {
        next();
        for (int& x : v) x = whole(f);
        end();
        return line_no();
    }
    // A line of the two piles' tip values, neither negative, as the engine holds them.
    void tip_line(double (&v)[2]) {
        line_of(v);
        refuse_if(tip_bearing::negative_fault(v[0], v[1]));
    }
    // A line of the two piles' tip N values, held to the range the engine holds them to.
    void tip_n_line(double (&v)[2], const char* item) {
        tip_line(v);
        for (int p = 0; p < 2; ++p) {
            const std::string fault = pile_rules::tip_n_fault(item, p, v[p]);
            if (!fault.empty()) cal_refuse(file_.name(), file_.line_no(), sj(fault));
        }
    }
    // Refuses the line read last for a value the calculation cannot take (UTF-8, as the rules
    // word it); nothing where the fault is empty.
    void refuse_if(const std::string& fault) const {
        if (!fault.empty()) cal_refuse(file_.name(), file_.line_no(), sj(fault));
    }
    // Refuses line (a line read before) for fault, after the words before (UTF-8); nothing
    // where the fault is empty.
    void refuse_at(int line, const std::string& fault, const char* before) const {
        if (!fault.empty()) cal_refuse(file_.name(), line, sj(std::string(before) + fault));
    }
    int line_no() const { return file_.line_no(); }
        int line_whole(const CalWhole& f) { next(); const int v = whole(f); end(); return v; }
    double line_d() { next(); const double v = d(); end(); return v; }
    double line_d(const cal_range::Quantity& q) { next(); const double v = d(q); end(); return v; }
    // A line of n values that the check list does not keep.
    void skip(int n) {
        next();
        for (int k = 0; k < n; ++k) d();
        end();
    }
    // The layout ends with the line read last. A further data line holding anything but blanks
    // means the file was read out of step (a doubled line, a line from another version), so it is
    // refused at its line; labels ("$...") and blank lines carry nothing and may follow.
    void finish() {
        while (data_line())
            if (const std::size_t at = line_.find_first_not_of(" \t"); at != std::string::npos)
                refuse_value(line_.substr(at, line_.find_first_of(" \t", at) - at), "データの終わりの後に値[%s]があります");
    }

private:
    // The next token of the current line; a quote without its partner is refused at the line.
    std::string token() {
        std::string t;
        if (!get_tok(line_, t)) cal_refuse(file_.name(), file_.line_no(), unpaired_quote_words());
        return t;
    }
    std::string value_token() {
        const std::string t = token();
        if (t.empty()) refuse("値が足りません");
        if (!is_value(t)) refuse_value(t, "値[%s]が数値ではありません");
        return t;
    }
    bool data_line() { return get_line(line_, file_); }
    [[noreturn]] void refuse(const char* words_utf8) const { cal_refuse(file_.name(), file_.line_no(), sj(words_utf8)); }
    [[noreturn]] void refuse_value(const std::string& t, const char* words_utf8) const {
        cal_refuse(file_.name(), file_.line_no(), cfmt(sj(words_utf8).c_str(), to_shown(t).c_str()));
    }
    // The file ends where the layout still needs a line: named at the line that is missing.
    [[noreturn]] void file_ends() const {
        cal_refuse(file_.name(), file_.line_no() + 1, sj("ファイルが途中で終わっています"));
    }
    LineReader file_;
    std::string last_token_;   // the word of the real read last, as the file writes it
    std::string line_;
    bool labels_ = true;
};

// The lines of the first part of the file that a later refusal names, and each tide level's
// name as the engine gives it in a refusal (cp932).
struct SeaLines {
    int level[structure_levels::kLevels] = {};
    int tide[4] = {};
    int h13 = 0, h = 0, t = 0, l = 0, beta = 0, hb = 0;
    int name = 0;   // the arbitrary level's name
    std::string tide_name[4];
};

bool studied_level(const ChkInp& c, int t) { return c.StudyPattern[t] == 1 || c.StudyPattern[t] == 2; }

sea_state::Wave wave_of(const ChkInp& c, int t) {
    return sea_state::Wave{c.WaveFormula == 1,    c.BreakingEffect[t] == 2, c.WaveLengthMode[t] == 2, c.DesignWaveHeight[t],
                           c.SigWaveHeight[t],    c.WavePeriod[t],          c.WaveLength[t],          c.IncidentAngle[t]};
}

// The line of a wave refusal of level t.
int wave_line(const SeaLines& at, sea_state::Line which, int t) {
    using sea_state::Line;
    switch (which) {
    case Line::height: return at.h;
    case Line::sig_height: return at.h13;
    case Line::beta: return at.beta;
    case Line::period: return at.t;
    case Line::length: return at.l;
    case Line::tide: return at.tide[t];
    case Line::hb: return at.hb;
    }
    return 0;
}

void read_waves(CalIn& in, ChkInp& c, SeaLines& at) {
    using namespace cal_field;
    in.line_of(c.StudyPattern, kStudyPattern);
    if (const auto f = tide_study::fault(c.StudyPattern, !at.tide_name[3].empty()))
        cal_refuse(kCalName, f->at_name ? at.name : in.line_no(), sj(f->text));
    if (c.WaveFormula == 1) {
        in.line_of(c.BreakingEffect, kBreaking);
    } else {
        at.h13 = in.line_of(c.SigWaveHeight, cal_quantity::kWaveHeight);
    }
    at.h = in.line_of(c.DesignWaveHeight, cal_quantity::kWaveHeight);
    in.line_of(c.WaveLengthMode, kWaveLengthMode);
    at.t = in.line_of(c.WavePeriod, cal_quantity::kWavePeriod);
    at.l = in.line_of(c.WaveLength, cal_quantity::kWaveLength);
    at.beta = in.line_of(c.IncidentAngle);
    in.line_of(c.TroughCheck, kTroughCheck);
    in.line_of(c.UpliftMode, kUpliftMode);
    if (c.WaveFormula == 1) {
        at.hb = in.line_of(c.BreakingDepthLevel, cal_quantity::kBreakerBed);
    }
    // Each studied level's wave towards the wall and within the breaking limit, as the engine
    // judges it once the wave lines are read.
    for (int t = 0; t < 4; ++t)
        if (studied_level(c, t))
            if (const auto f = sea_state::steepness_fault(wave_of(c, t)))
                cal_refuse(kCalName, wave_line(at, f->at, t), at.tide_name[t] + sj(f->text));
}

// Each studied level's water, judged as the engine judges it once the levels have become depths
// (after the corrosion lines), at the same lines: the ground at Goda's hb among it, no higher than
// the mound top (0 in the wave table is the seabed).
void judge_water(const ChkInp& c, const SeaLines& at) {
    const double bottom = c.StructureLevel[1], mound = c.StructureLevel[3], bed = c.StructureLevel[4];
    const bool to_mound = c.WaveFormula == 2 && c.WaveActionRange == 2;
    for (int t = 0; t < 4; ++t) {
        if (!studied_level(c, t)) continue;
        const double hb = c.WaveFormula == 1 ? goda_hb::wave_table_level(c.BreakingDepthLevel[t], bed) : 0.0;
        const sea_state::Water w{bottom, c.TideLevel[t], bed, to_mound ? goda_hb::mound_level(mound, bed) : bed, mound, hb,
                                 at.level[mound != 0.0 ? structure_levels::kMound : structure_levels::kSeabed]};
        if (const auto f = sea_state::water_fault(wave_of(c, t), w))
            cal_refuse(kCalName, wave_line(at, f->at, t), at.tide_name[t] + sj(f->text));
    }
}

void read_forces(CalIn& in, ChkInp& c) {
    c.ExtForceName[0] = in.name(kChkForceNameRoom, "外力の名称", "$外力");
    c.ExtForceName[1] = in.name(kChkForceNameRoom, "外力の名称");
    in.label_follows("外力の名称");
    for (int k = 0; k < 2; ++k) {
        in.next();
        c.ExtForceV[k] = in.d(cal_quantity::kForce);
        c.ExtForceX[k] = in.d(cal_quantity::kForcePlace);
        c.ExtForceH[k] = in.d(cal_quantity::kForce);
        c.ExtForceY[k] = in.d(cal_quantity::kForcePlace);
        in.end();
    }
    in.next();   // all five tokens, whatever the mode
    c.SeismicInputMode = in.whole(cal_field::kSeismicInputMode);
    for (double& f : c.SeismicFactor) f = in.d();
    c.SeismicCoefficient = in.d();
    const bool studied = std::find(std::begin(c.StudyPattern), std::end(c.StudyPattern), 2) != std::end(c.StudyPattern);
    in.refuse_if(seismic_gate::line_fault(studied, c.SeismicInputMode, c.SeismicFactor[0], c.SeismicFactor[1],
                                          c.SeismicFactor[2], c.SeismicCoefficient));
    in.end();
    for (int k = 0; k < 5; ++k) in.line_d(cal_quantity::kZoneCorrosionRate);   // zone corrosion rates, not kept
    in.line_d(cal_quantity::kCorrosionSeabedDepth);
    c.ServiceLife = in.line_whole(cal_field::kServiceLife);
    in.line_whole(cal_field::kCurtainCorrosion);   // not kept
}

// The lines of the curtain plate's values that its design judges once the design method is read.
struct CurtainLines {
    int height = 0;     // the dimension a
    int rebar = 0;      // pitch, allowance, cover
    int concrete = 0;   // the concretes' strengths
};
CurtainLines curtain_at;

void read_super_and_plate(CalIn& in, ChkInp& c, const SeaLines& at) {
    c.SuperPointCount = in.line_whole(cal_field::kOutlinePoints);
    const int count_line = in.line_no();
    std::vector<int> point_line;
    for (int k = 0; k < c.SuperPointCount; ++k) {
        in.next();
        c.SuperPointX[k] = in.d(cal_quantity::kOutlineX);
        c.SuperPointY[k] = in.d(cal_quantity::kOutlineY);
        in.end();
        point_line.push_back(in.line_no());
    }
    const double bottom = c.StructureLevel[1];
    const std::vector<double> x(c.SuperPointX, c.SuperPointX + c.SuperPointCount),
        y(c.SuperPointY, c.SuperPointY + c.SuperPointCount);
    if (const auto f = outline_refusal::fault(x, y, bottom, count_line, point_line, at.level[structure_levels::kBottom]))
        cal_refuse(kCalName, f->line, sj(f->text));
    // The submerged weights only where the calculation uses them: the superstructure's where a
    // studied tide level lies above its bottom, the plate's wherever there is a plate.
    const auto weights = [&in](const char* item, const double (&w)[2], bool exists, bool submerged) {
        if (exists)
            if (const auto f = unit_weight::fault(w[0], w[1], submerged)) in.refuse_if(item + f->text);
    };
    bool submerged = false;
    for (int t = 0; t < 4; ++t) submerged = submerged || (studied_level(c, t) && c.TideLevel[t] > bottom);
    in.line_of(c.SuperUnitWeight);
    weights("上部工", c.SuperUnitWeight, true, submerged);
    c.CurtainType = in.line_whole(cal_field::kCurtainType);
    for (int k = 0; k < 6; ++k) {
        c.CurtainDim[k] = in.line_d(k < 5 ? cal_quantity::kCurtainSize : cal_quantity::kCurtainSlope);
        if (k == 0) curtain_at.height = in.line_no();
    }
    const int slope_line = in.line_no();
    in.line_of(c.CurtainUnitWeight);
    const bool plate = c.StructureLevel[2] < bottom;
    weights("カーテン版", c.CurtainUnitWeight, plate, true);
    in.next();
    for (int k = 0; k < 3; ++k) c.CurtainRebar[k] = in.d();
    in.end();
    curtain_at.rebar = in.line_no();
    if (curtain_input::cover_negative(c.CurtainRebar[2])) in.refuse_if(curtain_input::kCoverNegative);
    // The engine derives the type 1 plate's width e = b / n once the whole plate is read.
    if (curtain_input::ratio_zero(c.CurtainType, c.CurtainDim[5])) in.refuse_at(slope_line, curtain_input::kRatioZero, "");
}

// The lines of the piles', the soils' and the corrosion ranges' values, for the checks that
// judge them after values read later, at the lines the engine names.
struct PileSoilLines {
    int concrete = 0, pitch = 0, pos = 0, len = 0, ume = 0, dia = 0, ang = 0, push = 0, pull = 0;
    int layer[2][kChkLayerRoom] = {};
    int corrosion[2][kChkCorrosionRoom] = {};
    int kh_alpha = 0;
    int coh_ref[2] = {};
};
PileSoilLines at;

// The bent once its diameters and rakes are read, as the engine judges it.
void judge_bent(CalIn& in, const ChkInp& c) {
    const pile_layout::Bent b{c.PileRowSpacing,
                              c.PileSpacing[1],
                              {c.PileLength[0], c.PileLength[1]},
                              {c.EmbedLength[0], c.EmbedLength[1]},
                              {c.PileDiameter[0] * 0.001, c.PileDiameter[1] * 0.001},
                              {c.PileAngle[0], c.PileAngle[1]},
                              c.StructureLevel[1],
                              c.StructureLevel[4]};
    if (const std::optional<pile_layout::Fault> f = pile_layout::fault(b, {at.pitch, at.pos, at.len})) {
        using pile_layout::Item;
        const int line = f->at == Item::ume ? at.ume : f->at == Item::len ? at.len : f->at == Item::ang ? at.ang : at.dia;
        in.refuse_at(line, f->text, "");
    }
}

void read_piles(CalIn& in, ChkInp& c) {
    at.concrete = in.line_of(c.ConcreteStrength);
    curtain_at.concrete = at.concrete;
    c.PileRowSpacing = in.line_d();
    at.pitch = in.line_no();
    in.refuse_if(pile_layout::pitch_fault(c.PileRowSpacing));
    in.line_of(c.PileType, cal_field::kPileType);
    at.pos = in.line_of(c.PileSpacing);
    at.len = in.line_of(c.PileLength, cal_quantity::kPileLength);
    at.ume = in.line_of(c.EmbedLength, cal_quantity::kPileEmbedment);
    at.dia = in.line_of(c.PileDiameter, cal_quantity::kPileDiameter);
    at.ang = in.line_of(c.PileAngle);
    at.push = in.line_of(c.PushEffectiveHeight);
    at.pull = in.line_of(c.PullEffectiveHeight);
    judge_bent(in, c);
    static const char* const kPile[2] = {"前杭", "後杭"};
    const int t1_line = in.line_of(c.PileThickness1, cal_quantity::kPileThickness);
    const int t2_line = in.line_of(c.PileThickness2, cal_quantity::kPileThickness);
    // The walls and the change, judged as the engine judges them, at the same lines.
    for (int p = 0; p < 2; ++p)
        in.refuse_at(t1_line, pile_rules::wall_fault("杭厚さ１", c.PileThickness1[p], c.PileDiameter[p]), kPile[p]);
    in.line_of(c.ThicknessChangePos, cal_quantity::kChangePosition);
    for (int p = 0; p < 2; ++p) {
        in.refuse_at(in.line_no(), pile_rules::change_fault(c.ThicknessChangePos[p], c.PileLength[p]), kPile[p]);
        if (pile_wall::typed_change(c.ThicknessChangePos[p]))
            in.refuse_at(t2_line, pile_rules::wall_fault("杭厚さ２", c.PileThickness2[p], c.PileDiameter[p]), kPile[p]);
    }
}

// The support-layer lines hold one value and then a text that is not a label ("（未使用）"),
// so only their value is taken.
void skip_constant_line(CalIn& in) {
    in.next();
    in.d();
}

void read_install(CalIn& in, ChkInp& c) {
    c.DrivingMethod = in.line_whole(cal_field::kDrivingMethod);
    c.PileTipCondition = in.line_whole(cal_field::kPileTip);
    skip_constant_line(in);   // support-layer level
    skip_constant_line(in);   // support-layer slope
    switch (c.DrivingMethod) {
    case 1:
        in.tip_n_line(c.DrivenTipN, "杭先端位置でのN値");
        in.tip_n_line(c.DrivenAvgN, "杭先端から上方へ杭径の４倍までの範囲における平均N値");
        break;
    case 2:
        c.TipTreatment = in.line_whole(cal_field::kTipTreatment);
        if (c.TipTreatment == 1) {
            in.tip_line(c.RoadDepthRatio);
            in.tip_n_line(c.RoadAvgN, "先端地盤平均N値");
        } else if (c.TipTreatment == 2 || c.TipTreatment == 3) {
            in.tip_n_line(c.RoadTipN, "杭先端位置のN値");
        } else if (c.TipTreatment == 5) {
            in.tip_line(c.RoadQu);
        }
        break;
    default:
        in.tip_line(c.FishPlug);
        in.tip_n_line(c.FishTipN, "先端抵抗N値");
        break;
    }
}

// The layers of one side, judged line by line as the engine judges them (bottom: the
// superstructure bottom level).
void read_layers(CalIn& in, ChkSoil& s, int side, double bottom) {
    s.count = in.line_whole(cal_field::kSoilLayers[side]);
    const int count_line = in.line_no();
    bool bearing = false;
    for (int k = 0; k < s.count; ++k) {
        in.next();
        at.layer[side][k] = in.line_no();
        s.level[k] = in.d(cal_quantity::kSoilLevel);
        in.refuse_if(soil_layers::level_fault(side, k, bottom, s.level[k], k > 0 ? s.level[k - 1] : 0.0,
                                              k > 0 ? at.layer[side][k - 1] : 0));
        s.c0[k] = in.d();
        s.k[k] = in.d();
        s.friction[k] = in.whole(cal_field::kFriction);
        s.k_method[k] = in.whole(cal_field::kKMethod);
        s.n_value[k] = in.whole(cal_field::kNValue);
        s.kh[k] = in.d();
        in.refuse_if(soil_layers::modulus_fault(side, k, s.k_method[k], s.kh[k], s.n_value[k], s.c0[k]));
        in.end();
        bearing = bearing || s.friction[k] == 3;
    }
    if (s.count > 0)
        in.refuse_at(at.layer[side][s.count - 1],
                     soil_layers::bearing_fault(side, s.count, s.n_value[s.count - 1], s.c0[s.count - 1]), "");
    if (!bearing) in.refuse_at(count_line, soil_layers::no_bearing_layer(side), "");
}

// Each pile reaches its side's bearing layer (the lowest one marked so): judged once the tail is
// read, as the engine judges it.
void judge_reach(CalIn& in, const ChkInp& c) {
    const double bottom = c.StructureLevel[1];
    for (int p = 0; p < 2; ++p) {
        const ChkSoil& s = c.SoilProfile[p];
        int bearing = -1;
        for (int k = 0; k < s.count; ++k)
            if (s.friction[k] == 3) bearing = k;
        if (bearing < 0) continue;
        const double need = pile_rules::reach_needed(soil_layers::depth(bottom, s.level[bearing]), c.PileAngle[p]);
        if (pile_rules::short_of_bearing(need, c.PileLength[p] - c.EmbedLength[p]))
            in.refuse_at(at.len, soil_layers::reach_fault(p, need + c.EmbedLength[p], c.PileLength[p], at.layer[p][bearing]), "");
    }
}

// A corrosion table of one side, each range judged at its line as the engine judges it.
void read_corrosion(CalIn& in, ChkCorrosion& t, int side, double bottom) {
    t.count = in.line_whole(cal_field::kCorrosionRanges);
    const int count_line = in.line_no();
    for (int k = 0; k < t.count; ++k) {
        in.next();
        at.corrosion[side][k] = in.line_no();
        t.upper[k] = in.d();
        t.rate[k] = in.d();
        in.refuse_if(corrosion_ranges::rate_fault(side, t.rate[k]));
        if (k > 0) in.refuse_if(corrosion_ranges::order_fault(side, t.upper[k], t.upper[k - 1], at.corrosion[side][k - 1]));
        in.end();
    }
    in.refuse_at(t.count > 0 ? at.corrosion[side][0] : count_line,
                 corrosion_ranges::start_fault(side, t.count, bottom, t.upper[0]), "");
}

// The walls over the service life in the ranges they meet, once both tables are read.
void judge_corrosion_loss(CalIn& in, const ChkInp& c) {
    for (int p = 0; p < 2; ++p) {
        const ChkCorrosion& t = c.CorrosionTable[p];
        const pile_wall::Pile pile = pile_wall::pile_of(c.ThicknessChangePos[p], c.EmbedLength[p], c.PileThickness1[p] * 0.001,
                                                        c.PileThickness2[p] * 0.001, c.PileType[p], c.PileType2[p]);
        const corrosion_ranges::Table table{{t.upper, t.upper + t.count}, {t.rate, t.rate + t.count}};
        if (const auto loss = corrosion_ranges::first_loss(p, table, c.StructureLevel[1], pile,
                                                           c.PileLength[p] - c.EmbedLength[p], c.PileAngle[p], c.ServiceLife))
            in.refuse_at(at.corrosion[p][loss->range], loss->text, "");
    }
}

// What the engine judges of the soils once the whole file is read: the factors alpha where a
// road-bridge K method reads them, and each layer's cohesion down to the pile's tip.
void judge_soils(CalIn& in, const ChkInp& c) {
    bool road_bridge = false, from_e0 = false;
    for (const ChkSoil& s : c.SoilProfile)
        for (int k = 0; k < s.count; ++k) {
            road_bridge = road_bridge || s.k_method[k] == 4 || s.k_method[k] == 5;
            from_e0 = from_e0 || s.k_method[k] == 5;
        }
    in.refuse_at(at.kh_alpha, subgrade_alpha::fault(road_bridge, from_e0, c.KhAlpha[0], c.KhAlpha[1]), "");
    const double bottom = c.StructureLevel[1];
    for (int p = 0; p < 2; ++p) {
        const ChkSoil& s = c.SoilProfile[p];
        double z[kChkLayerRoom];
        for (int k = 0; k < s.count; ++k) z[k] = soil_layers::depth(bottom, s.level[k]);
        const double z_tip = pile_rules::axis_depth(c.PileLength[p] - c.EmbedLength[p], c.PileAngle[p]);
        const int i = soil_cohesion::first_negative_layer(z, s.c0, s.k, s.count, z_tip, s.cohesion_ref - bottom);
        if (i >= 0) in.refuse_at(at.layer[p][i], soil_cohesion::fault(p, i, at.coh_ref[p]), "");
    }
}

// A wave row of the fatigue table (with ni) or of the serviceability table; breaking is the set
// of its breaking switch.
void read_wave_row(CalIn& in, ChkWaveRow& r, const CalWhole& breaking, bool with_ni) {
    in.next();
    r.hd = in.d(cal_quantity::kWaveHeight);
    r.h13 = in.d(cal_quantity::kWaveHeight);
    r.breaking = in.whole(breaking);
    r.length_mode = in.whole(cal_field::kWaveLengthMode);
    r.t = in.d(cal_quantity::kWavePeriod);
    r.l = in.d(cal_quantity::kWaveLength);
    r.beta = in.d();
    r.hb = in.d();
    if (with_ni) r.ni = in.whole(cal_field::kOccurrences);
    in.end();
}

// The partial factors of the limit-state method at their lines (the two material rows, then the
// eight others), judged as the engine judges them once the fatigue rank count is known.
void check_factors(const CalIn& in, const ChkInp& c, const int (&lines)[10]) {
    const bool seismic = std::find(std::begin(c.StudyPattern), std::end(c.StudyPattern), 2) != std::end(c.StudyPattern);
    const auto rows = limit_factors::rows(seismic, c.ExtForceV[0] != 0.0 || c.ExtForceH[0] != 0.0,
                                          c.ExtForceV[1] != 0.0 || c.ExtForceH[1] != 0.0, c.FatigueCount > 0);
    // The two material rows first, each with its three values, then the eight others with four.
    const auto f = limit_factors::first_fault(rows, [&c](int k, int s) {
        return k < 2 ? c.MaterialFactor[k][limit_factors::kMaterialValue[s]] : c.FactorRow[k - 2][s];
    });
    if (f) in.refuse_at(lines[f->row], f->text, rows[static_cast<std::size_t>(f->row)].name);
}

// The curtain plate's section as the design method reads it, as the engine judges it once the
// method and the rebar's strengths (on yield_line) are read.
void judge_curtain_design(const ChkInp& c, int yield_line) {
    const double a = c.CurtainDim[0], cover = c.CurtainRebar[2], pitch = c.CurtainRebar[0];
    const auto f = c.DesignMethod == 1
                       ? curtain_design::limit_fault(a, cover, pitch, c.ConcreteStrength[1], c.CurtainRebar[3], curtain_at.rebar)
                       : curtain_design::allowable_fault(a, cover, pitch, c.CurtainRebar[1], curtain_at.rebar);
    if (!f) return;
    using curtain_design::Line;
    const int line = f->at == Line::height ? curtain_at.height : f->at == Line::rebar ? curtain_at.rebar
                     : f->at == Line::concrete                                       ? curtain_at.concrete
                                                                                     : yield_line;
    cal_refuse(kCalName, line, sj(f->text));
}

// ground_line: the line of the level the ground at hb is judged against (the mound top's, else
// the seabed's).
void read_limit_state(CalIn& in, ChkInp& c, int ground_line) {
    c.MomentTableMode = in.line_whole(cal_field::kMomentTable);
    c.CurtainWeightInPile = in.line_whole(cal_field::kCurtainWeightInPile);
    in.line_of(c.PressureLambda);
    for (int k = 0; k < 2; ++k) in.refuse_if(sea_state::lambda_fault(k, c.PressureLambda[k]));
    c.DesignMethod = in.line_whole(cal_field::kDesignMethod);
    const bool limit_state = c.DesignMethod == 1;
    static const char* const kPile[2] = {"前杭", "後杭"};
    in.refuse_at(at.concrete, joint_inputs::concrete_fault(limit_state, c.ConcreteStrength[0]), "");
    if (!limit_state)
        if (const char* f = concrete_strength::below_table(c.ConcreteStrength[1])) in.refuse_at(at.concrete, f, "");
    int factor_line[10];
    for (int k = 0; k < 2; ++k) {
        factor_line[k] = in.line_of(c.MaterialFactor[k]);
    }
    for (int k = 0; k < 8; ++k) {
        factor_line[2 + k] = in.line_of(c.FactorRow[k]);
    }
    int joint_switch[4];   // pile-head joint checks, not kept
    for (int& sw : joint_switch) {
        in.next();
        sw = in.whole(cal_field::kJointCheck);
        in.refuse_if(joint_inputs::member_factor_fault(limit_state, sw, in.d()));
        in.end();
    }
    const bool punching = joint_inputs::punching_checked(limit_state, joint_switch[0]);
    for (int k = 0; k < 2; ++k)
        for (int p = 0; p < 2; ++p)
            in.refuse_at(k == 0 ? at.push : at.pull,
                         joint_inputs::height_fault(punching, k == 0,
                                                    k == 0 ? c.PushEffectiveHeight[p] : c.PullEffectiveHeight[p]),
                         kPile[p]);
    for (int k = 0; k < 2; ++k) {
        double (&ratio)[2] = k == 0 ? c.RebarRatioPush : c.RebarRatioPull;
        in.line_of(ratio);
        for (int p = 0; p < 2; ++p)
            in.refuse_at(in.line_no(), joint_inputs::rebar_ratio_fault(limit_state && punching, k == 0, ratio[p]), kPile[p]);
    }
    in.next();
    c.CurtainRebar[3] = in.d();
    c.CurtainRebar[4] = in.d();
    if (limit_state) in.refuse_if(plate_limit::rebar_fault(c.CurtainRebar[3], c.CurtainRebar[4]));
    in.end();
    judge_curtain_design(c, in.line_no());
    c.FatigueTide = in.line_d(plate_limit::kFatigueTide);
    const int tide_line = in.line_no();
    const int lambda_line = in.line_of(c.FatigueLambda);
    c.FatigueCount = in.line_whole(cal_field::kFatigueRows);
    const bool fatigue = limit_state && c.FatigueCount > 0;
    const double bed = c.StructureLevel[4];
    if (fatigue)
        in.refuse_at(tide_line,
                     plate_limit::fatigue_depth_fault(c.WaveFormula == 1, c.WaveActionRange, c.FatigueTide, c.StructureLevel[1],
                                                      bed, goda_hb::mound_level(c.StructureLevel[3], bed)),
                     "");
    for (int k = 0; k < 2; ++k)
        if (fatigue) in.refuse_at(lambda_line, plate_limit::fatigue_lambda_fault(k, c.FatigueLambda[k]), "");
    // The waves of the rows the limit-state method computes a pressure from, as the engine judges
    // them: every fatigue rank, and the serviceability row of each studied level.
    const auto wave_fault = [&in, &c](const ChkWaveRow& r, const char* table, int row) {
        const plate_limit::Wave w{r.hd, r.breaking != 1, r.length_mode == 2, r.t, r.l, r.beta};
        in.refuse_if(plate_limit::wave_fault(w, c.WaveFormula == 1));
        return plate_limit::height_fault(table, row, r.hd);
    };
    const bool goda_limit = c.DesignMethod == 1 && c.WaveFormula == 1;
    // The rows Goda's formula computes from take the ground at hb as a level as typed, no higher
    // than the mound top: every fatigue rank, and the serviceability row of each studied level.
    const auto hb_fault = [&c, ground_line](const ChkWaveRow& r) {
        return goda_hb::fault(r.hb, c.StructureLevel[3], c.StructureLevel[4], true, ground_line);
    };
    for (int k = 0; k < c.FatigueCount; ++k) {
        read_wave_row(in, c.Fatigue[k], goda_limit ? cal_field::kFatigueBreaking : cal_field::kFatigueBreakingUnread,
                      true);
        const std::string height = limit_state ? wave_fault(c.Fatigue[k], "疲労限界の波", k + 1) : "";
        if (goda_limit) in.refuse_if(hb_fault(c.Fatigue[k]));
        in.refuse_if(height);
    }
    for (int t = 0; t < 4; ++t) {
        read_wave_row(in, c.Limit[t], cal_field::kBreaking, false);
        const bool used = limit_state && (c.StudyPattern[t] == 1 || c.StudyPattern[t] == 2);
        const std::string height = used ? wave_fault(c.Limit[t], "使用限界の波", t + 1) : "";
        if (goda_limit && used) in.refuse_if(hb_fault(c.Limit[t]));
        in.refuse_if(height);
    }
    // The fatigue factors are judged only for fatigue ranks, which come after them.
    if (limit_state) check_factors(in, c, factor_line);
}

// Each pile head in the concrete over it, as the engine judges it once the head cut is known.
void check_pile_heads(const CalIn& in, const ChkInp& c) {
    static const char* const kPile[2] = {"前杭", "後杭"};
    const int n = std::clamp(c.SuperPointCount, 0, kChkPointRoom);
    const std::vector<double> x(c.SuperPointX, c.SuperPointX + n), y(c.SuperPointY, c.SuperPointY + n);
    const double bottom = c.StructureLevel[1];
    // An outline without a corner at the bottom level is the outline's own fault, which the
    // engine refuses before it places a pile.
    const int origin = pile_rules::origin_corner(x, y, bottom);
    if (origin < 0) return;
    const double x0 = x[static_cast<std::size_t>(origin)];
    const double pos[2] = {x0 + c.PileSpacing[0], x0 + c.PileSpacing[0] + c.PileSpacing[1]};
    for (int p = 0; p < 2; ++p) {
        const double embed_v = pile_rules::vertical_embedment(c.EmbedLength[p], c.PileAngle[p], c.PileDiameter[p] * 0.001,
                                                              c.PileHeadCut == 1);
        const std::optional<pile_head::Fault> f =
            pile_head::fault(x, y, bottom, pos[p], c.PileAngle[p], c.EmbedLength[p], embed_v, c.PushEffectiveHeight[p],
                             c.PullEffectiveHeight[p]);
        if (!f) continue;
        using pile_head::Item;
        const int line = f->item == Item::position ? at.pos
                         : f->item == Item::angle  ? at.ang
                         : f->item == Item::pull   ? at.pull
                         : f->item == Item::push   ? at.push
                                                   : at.ume;
        in.refuse_at(line, f->text, kPile[p]);
    }
}

void read_tail(CalIn& in, ChkInp& c) {
    in.line_of(c.PileType2, cal_field::kPileType2);
    c.JointReduction = in.line_d();
    const bool joint = pile_wall::typed_change(c.ThicknessChangePos[0]) || pile_wall::typed_change(c.ThicknessChangePos[1]);
    in.refuse_if(joint_inputs::reduction_fault(c.JointReduction, joint));
    in.line_of(c.PileWeightCorrosion, cal_field::kPileWeightCorrosion);
    c.PileHeadCut = in.line_whole(cal_field::kPileHeadCut);
    int construction[2];   // not kept
    in.line_of(construction, cal_field::kConstructionMethod);
    in.skip(1);   // negative-friction tau
    in.next();
    c.BucklingLengthMode = in.whole(cal_field::kBucklingLength);
    c.CurtainPileOffset = in.d(cal_quantity::kCurtainPileDistance);
    in.end();
    c.QuDivisor = in.line_d();
    judge_reach(in, c);
    check_pile_heads(in, c);
    for (int side = 0; side < 2; ++side) read_corrosion(in, c.CorrosionTable[side], side, c.StructureLevel[1]);
    judge_corrosion_loss(in, c);
    c.CurtainDim[6] = in.line_d(cal_quantity::kCurtainSize);
    c.MaxFrictionMethod = in.line_whole(cal_field::kMaxFriction);
    c.CrackFormula = in.line_whole(cal_field::kCrackMethod);
    c.ChlorideCheck = in.line_whole(cal_field::kChlorideCheck);
    const bool chloride = c.DesignMethod == 1 && c.ChlorideCheck == 2;
    c.ChlorideSafetyFactor = in.line_d();
    if (chloride) in.refuse_if(plate_limit::chloride_safety_fault(c.ChlorideSafetyFactor));
    for (int k = 0; k < 4; ++k) {
        c.Chloride[k] = in.line_d();
        if (chloride) in.refuse_if(plate_limit::chloride_fault(k, c.Chloride[k]));
    }
    c.AxialSpringMethod = in.line_whole(cal_field::kAxialSpring);
    at.kh_alpha = in.line_of(c.KhAlpha);
    c.PileStressCheckMode = in.line_whole(cal_field::kPileStressCheck);
    for (int side = 0; side < 2; ++side) {
        c.SoilProfile[side].cohesion_ref = in.line_d();
        at.coh_ref[side] = in.line_no();
    }
}

}  // namespace

void chk_read_cal(const std::filesystem::path& dir) {
    chk_inp = ChkInp{};
    ChkInp& c = chk_inp;
    at = PileSoilLines{};
    CalIn in(dir);
    in.next();   // the version number: readers take the first number of the line
    in.set_version(in.d());
    c.title = in.text(kChkTitleRoom, "業務名称", "$業務名称");
    in.label_follows("業務名称");
    c.DesignStandard = in.line_whole(cal_field::kDesignStandard);
    c.WaveFormula = in.line_whole(cal_field::kWaveFormula);
    c.WaveActionRange = in.line_whole(cal_field::kWaveActionRange);
    static const cal_range::Quantity* const kLevel[5] = {&cal_quantity::kTopLevel, &cal_quantity::kBottomLevel,
                                                         &cal_quantity::kCurtainLevel, &cal_quantity::kMoundLevel,
                                                         &cal_quantity::kSeabedLevel};
    SeaLines sea;
    for (int k = 0; k < 5; ++k) {
        c.StructureLevel[k] = in.line_d(*kLevel[k]);
        sea.level[k] = in.line_no();
    }
    if (structure_levels::no_ground(c.StructureLevel[3], c.StructureLevel[4]))
        in.refuse_if(structure_levels::kNoGround);
    if (const auto f = structure_levels::fault(c.StructureLevel, sea.level))
        in.refuse_at(sea.level[f->at], f->text, "");
    for (int t = 0; t < 4; ++t) {
        c.TideLevel[t] = in.line_d(cal_quantity::kTideLevel);
        sea.tide[t] = in.line_no();
    }
    // The name cut to its room as the engine cuts it: the whole line here, its first word there.
    const std::string tide_line = in.name(kLineRoom, "任意潮位名称", "$任意潮位名称");
    c.ArbitraryTideName = cut_bytes(tide_line, kChkTideNameRoom);
    sea.tide_name[0] = "H.H.W.L";
    sea.tide_name[1] = "H.W.L";
    sea.tide_name[2] = "L.W.L";
    sea.tide_name[3] = cut_bytes(cal_name_word(tide_line), kChkTideNameRoom);
    sea.name = in.line_no();
    in.label_follows("任意潮位名称");
    read_waves(in, c, sea);
    read_forces(in, c);
    judge_water(c, sea);
    read_super_and_plate(in, c, sea);
    read_piles(in, c);
    read_install(in, c);
    read_layers(in, c.SoilProfile[0], 0, c.StructureLevel[1]);
    read_limit_state(in, c, sea.level[c.StructureLevel[3] != 0.0 ? structure_levels::kMound : structure_levels::kSeabed]);
    read_layers(in, c.SoilProfile[1], 1, c.StructureLevel[1]);
    read_tail(in, c);
    in.finish();
    judge_soils(in, c);
}
