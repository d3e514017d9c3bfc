// The project-file reader: the labelled format of every version back into the model.
//
// The reader follows the writer's line order and cuts each value from fixed columns of its line,
// counting every line, labels included. Which lines exist, which columns they use and what the
// model gets for the items a version lacks all depend on the file's version; the branches below
// carry the whole history of the format. A reader independent of the writer's tables is what
// catches a layout mismatch between the two.
#include "File_io.h"

#include "UiPort.h"
#include "VbNumber.h"
#include "Version.h"
#include "cp932.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace qpx::File_io {

namespace {

// Format versions at which the layout changed.
constexpr int kVersioned = 2000;        // version line, Kh/E0 16 wide, SI units
constexpr int kOptionsBlock = 2100;     // options, partial factors, fatigue table
constexpr int kServiceRows = 2110;      // serviceability wave rows
constexpr int kRearSide = 2131;         // rear tip values, rear soil
constexpr int kSteelGrade2 = 2132;      // second steel grade, joint reduction, pile weight
constexpr int kHeadCut = 2133;          // pile-head cut, slip-layer places
constexpr int kBuckling = 2136;         // buckling mode and pile offset, qu divisor
constexpr int kCorrosionTables = 2137;  // corrosion tables, seventh curtain dimension
constexpr int kChloride = 2139;         // friction method, crack, chloride, axial spring
constexpr int kKhAlpha = 2141;          // α factors, stress check mode, cohesion levels
constexpr int kWideForces = 2144;       // force fields 11 wide
constexpr int kSeismicLine = 2145;      // seismic line with mode and all five values

// The lines of the file in UTF-8, and a cursor that notes when the file ran out.
class Lines {
public:
    explicit Lines(std::string_view bytes) {
        size_t pos = 0;
        while (pos < bytes.size()) {
            size_t end = bytes.find('\n', pos);
            if (end == std::string_view::npos) end = bytes.size();
            std::string_view line = bytes.substr(pos, end - pos);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            auto utf8 = cp932_to_utf8(line);
            lines_.push_back(utf8 ? *utf8 : to_utf8_lossy(line));
            pos = end + 1;
        }
    }
    // The next line; nullptr (and ended()) past the end.
    const std::string* next() {
        if (at_ < lines_.size()) return &lines_[at_++];
        ended_ = true;
        return nullptr;
    }
    void skip(int n = 1) {
        for (int i = 0; i < n; ++i) next();
    }
    bool at_end() const { return at_ >= lines_.size(); }
    size_t read_so_far() const { return at_; }
    size_t remaining() const { return lines_.size() - at_; }
    bool ended() const { return ended_; }
    const std::string& peek_first() const { return lines_.front(); }
    bool empty() const { return lines_.empty(); }

private:
    std::vector<std::string> lines_;
    size_t at_ = 0;
    bool ended_ = false;
};

// Characters a to b (from 1) of a UTF-8 line; what exists of them.
std::string cut(const std::string& line, int a, int b) {
    std::string out;
    int ch = 0;
    for (size_t i = 0; i < line.size();) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ++ch;
        if (ch > b) break;
        if (ch >= a) out.append(line, i, len);
        i += len;
    }
    return out;
}

double num(const std::string& line, int a, int b) { return Val(cut(line, a, b)); }

// The number of a version line: digits, perhaps with a decimal part and an exponent, blanks
// around them; -1 for any other line (a line of the older layout, or one of no layout at all).
double VersionLine(std::string_view line) {
    const size_t a = line.find_first_not_of(" \t");
    const size_t b = line.find_last_not_of(" \t");
    if (a == std::string_view::npos) return -1;
    const std::string_view t = line.substr(a, b - a + 1);
    size_t i = 0;
    const auto digits = [&] {
        const size_t from = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return i > from;
    };
    if (!digits()) return -1;
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (!digits()) return -1;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (!digits()) return -1;
    }
    if (i != t.size()) return -1;
    return Val(std::string(t));
}

// Columns of the k-th field (from 0) of a line of 8-wide fields.
int c8a(int k) { return 8 * k + 1; }
int c8b(int k) { return 8 * k + 8; }

class Reader {
public:
    Reader(std::string_view bytes, const ProjectData& base) : in_(bytes) { out_.data = base; }

    ReadOutcome run() {
        ProjectData& d = out_.data;
        head(d);
        levels_and_tides(d);
        waves(d);
        forces_and_seismic(d);
        corrosion_zones(d);
        superstructure(d);
        curtain(d);
        piles(d);
        installation(d);
        soil(d.SoilProfile[0], "SoilProfile[0].count");
        if (v_ < kVersioned) old_tail(d);
        if (v_ >= kOptionsBlock) options_and_fatigue(d);
        service_rows(d);
        rear_side(d);
        tail_additions(d);
        out_.version = v_;
        return std::move(out_);
    }

private:
    // Setters that leave the item as it is when the line is missing. A whole number out of the
    // range of its item keeps the item's value too, and the line is noted for the warning.
    void get(const std::string* l, double& v, int a, int b) {
        if (l) v = num(*l, a, b);
    }
    void get(const std::string* l, i16& v, int a, int b) {
        if (!l) return;
        if (auto r = CInt(num(*l, a, b))) v = *r;
        else out_of_range();
    }
    void get(const std::string* l, i32& v, int a, int b) {
        if (!l) return;
        if (auto r = CLng(num(*l, a, b))) v = *r;
        else out_of_range();
    }
    // The line just read held a value its item cannot take.
    void out_of_range() {
        const int at = static_cast<int>(in_.read_so_far());
        if (out_.outOfRangeLines.empty() || out_.outOfRangeLines.back() != at) out_.outOfRangeLines.push_back(at);
    }

    // Notes a line this version should have and the file lacks.
    const std::string* line() {
        const std::string* l = in_.next();
        if (!l) out_.endedEarly = true;
        return l;
    }
    void skip(int n = 1) {
        for (int i = 0; i < n; ++i) line();
    }
    // A line the layout puts a label on: it must begin with "$". The first that does not is
    // noted; a file whose labels stand elsewhere is not in this layout, whatever its numbers say.
    void label(int n = 1) {
        for (int i = 0; i < n; ++i) {
            const std::string* l = line();
            if (!l) return;
            if (l->starts_with('$')) ++out_.labelLines;
            else if (out_.strayLine == 0) out_.strayLine = static_cast<int>(in_.read_so_far());
        }
    }

    // Whether the file holds the lines that version `from` added. An older file lacks them, and
    // so does a file that ended before them: both give the items the older files' defaults
    // (the short file is reported too).
    bool holds(int from) {
        if (v_ < from) return false;
        if (in_.at_end()) {
            out_.endedEarly = true;
            return false;
        }
        return true;
    }

    // A count line: the count clamped to the room, and the number of rows that follow it, all of
    // which are read so that the lines after them stay in place. A count too large even for a
    // whole number of its kind is a count over the room like any other (keeping the item's value
    // would take the following lines for other items); a negative count gives no rows.
    int count(const std::string* l, i16& n, int room, const char* item) {
        if (!l) return 0;
        const double v = std::nearbyint(num(*l, 1, 8));
        if (v < 0) {
            out_of_range();
            n = 0;
            return 0;
        }
        if (v > room) {
            out_.clamped.push_back(item);
            n = static_cast<i16>(room);
            // Rows beyond the end of the file are not there to read: one more read notes the end.
            return static_cast<int>(std::min<double>(v, static_cast<double>(in_.remaining()) + 1));
        }
        n = static_cast<i16>(v);
        return n;
    }

    void head(ProjectData& d) {
        v_ = 1000;
        if (!in_.empty()) {
            const double first = VersionLine(in_.peek_first());
            if (first >= kVersioned) {
                // Any version from this one on reads in the current layout.
                v_ = static_cast<int>(std::nearbyint(std::min(first, 32767.0)));  // halves to even, as CInt
                in_.skip();
            }
        }
        label();  // $業務名称
        if (auto l = line()) d.ProjectTitle = *l;
        label();  // $設計条件
        get(line(), d.DesignStandard, 1, 8);
        get(line(), d.WaveFormula, 1, 8);
        get(line(), d.WaveActionRange, 1, 8);
    }

    void levels_and_tides(ProjectData& d) {
        label();  // $形状
        for (int i = 0; i < 5; ++i) get(line(), d.StructureLevel[i], 1, 8);
        label();  // $潮位
        for (int i = 0; i < 4; ++i) get(line(), d.TideLevel[i], 1, 8);
        label();  // $任意潮位名称
        if (auto l = line()) d.ArbitraryTideName = *l;
    }

    template <class T>
    void tide_line(TideArray<T>& v) {
        const std::string* l = line();
        for (int t = 0; t < 4; ++t) get(l, v[t], c8a(t), c8b(t));
    }

    void waves(ProjectData& d) {
        label(2);  // the wave table and its tide levels
        const bool goda = d.WaveFormula == 1;
        tide_line(d.StudyPattern);
        if (goda) tide_line(d.BreakingEffect);
        else tide_line(d.SigWaveHeight);
        tide_line(d.DesignWaveHeight);
        tide_line(d.WaveLengthMode);
        tide_line(d.WavePeriod);
        tide_line(d.WaveLength);
        tide_line(d.IncidentAngle);
        tide_line(d.TroughCheck);
        tide_line(d.UpliftMode);
        if (goda) tide_line(d.BreakingDepthLevel);
        else for (int t = 0; t < 4; ++t) d.BreakingDepthLevel[t] = 0;
    }

    void forces_and_seismic(ProjectData& d) {
        label();  // $外力
        if (auto l = line()) d.ExtForceName[0] = *l;
        if (auto l = line()) d.ExtForceName[1] = *l;
        label();  // column label
        const int w = v_ >= kWideForces ? 11 : 8;
        for (int s = 0; s < 2; ++s) {
            const std::string* l = line();
            get(l, d.ExtForceV[s], 1, w);
            get(l, d.ExtForceX[s], w + 1, 2 * w);
            get(l, d.ExtForceH[s], 2 * w + 1, 3 * w);
            get(l, d.ExtForceY[s], 3 * w + 1, 4 * w);
        }
        label();  // $震度
        const std::string* l = line();
        if (v_ >= kSeismicLine) {
            get(l, d.SeismicInputMode, 1, 8);
            for (int k = 0; k < 3; ++k) get(l, d.SeismicFactor[k], c8a(k + 1), c8b(k + 1));
            get(l, d.SeismicCoefficient, 33, 40);
        } else if (d.DesignStandard == 1) {
            for (int k = 0; k < 3; ++k) get(l, d.SeismicFactor[k], c8a(k), c8b(k));
            d.SeismicInputMode = 1;
        } else {
            get(l, d.SeismicCoefficient, 1, 8);
            d.SeismicInputMode = 0;
        }
    }

    void corrosion_zones(ProjectData& d) {
        label();  // $腐食速度
        for (int i = 0; i < 5; ++i) get(line(), d.ZoneCorrosionRate[i], 1, 8);
        get(line(), d.CorrosionSeabedDepth, 1, 8);
        get(line(), d.ServiceLife, 1, 8);
        get(line(), d.CurtainCorrosion, 1, 8);
    }

    void superstructure(ProjectData& d) {
        label();  // $上部工
        const int rows = count(line(), d.SuperPointCount, kSuperPointRoom, "SuperPointCount");
        for (int i = 0; i < rows; ++i) {
            const std::string* l = line();
            if (i >= d.SuperPointCount) continue;
            get(l, d.SuperPointX[i], 1, 8);
            get(l, d.SuperPointY[i], 9, 16);
        }
        label();  // $上部工単位体積重量
        const std::string* l = line();
        get(l, d.SuperUnitWeight[0], 1, 8);
        get(l, d.SuperUnitWeight[1], 9, 16);
    }

    void curtain(ProjectData& d) {
        label();  // $カーテン版
        get(line(), d.CurtainType, 1, 8);
        for (int i = 0; i < 6; ++i) get(line(), d.CurtainDim[i], 1, 8);
        const std::string* l = line();
        get(l, d.CurtainUnitWeight[0], 1, 8);
        get(l, d.CurtainUnitWeight[1], 9, 16);
        rebar_line(line(), d.CurtainRebar);
    }

    // The writer prints the rebar fields 8, 10 and 8 wide; the older product's files hold three
    // 8-wide fields. For versioned files the three numbers are taken by their blank-separated
    // places before the text, so that 180.55 and a cover of 100 read back as written.
    void rebar_line(const std::string* l, CurtainRebarRec& r) {
        if (!l) return;
        if (v_ < kVersioned) {
            get(l, r.pitch, 1, 8);
            get(l, r.allowStress, 9, 16);
            get(l, r.cover, 17, 24);
            return;
        }
        std::istringstream words(l->substr(0, l->find('$')));
        double* dest[3] = {&r.pitch, &r.allowStress, &r.cover};
        std::string w;
        for (double* p : dest) *p = (words >> w) ? Val(w) : 0.0;
    }

    void pile_pair(const std::string* l, PilePair<double>& v) {
        get(l, v[0], 1, 8);
        if (v_ >= kRearSide) get(l, v[1], 9, 16);
    }
    void pile_pair(const std::string* l, PilePair<i16>& v) {
        get(l, v[0], 1, 8);
        get(l, v[1], 9, 16);
    }

    void piles(ProjectData& d) {
        label();  // $鋼管杭寸法
        const std::string* l = line();
        get(l, d.ConcreteStrength[0], 1, 10);
        get(l, d.ConcreteStrength[1], 11, 20);
        get(line(), d.PileRowSpacing, 1, 8);
        pile_pair(line(), d.PileType);
        for (PilePair<double>* p : {&d.PileSpacing, &d.PileLength, &d.EmbedLength, &d.PileDiameter, &d.PileAngle,
                                    &d.PushEffectiveHeight, &d.PullEffectiveHeight, &d.PileThickness1,
                                    &d.PileThickness2, &d.ThicknessChangePos}) {
            const std::string* pl = line();
            get(pl, (*p)[0], 1, 8);
            get(pl, (*p)[1], 9, 16);
        }
    }

    void installation(ProjectData& d) {
        TipValuesRec& tv = d.TipValues;
        label();  // $鋼管杭打設工法等
        get(line(), d.DrivingMethod, 1, 8);
        get(line(), d.PileTipCondition, 1, 8);
        skip(2);  // the two constant lines
        switch (d.DrivingMethod) {
            case 1:
                label();
                pile_pair(line(), tv.tipN);
                pile_pair(line(), tv.meanN4D);
                break;
            case 2:
                label();
                get(line(), d.TipTreatment, 1, 8);
                switch (d.TipTreatment) {
                    case 1:
                        pile_pair(line(), tv.embedRatio);
                        pile_pair(line(), tv.tipMeanN);
                        break;
                    case 2: pile_pair(line(), tv.tipN2); break;
                    case 3: pile_pair(line(), tv.tipN3); break;
                    case 5: pile_pair(line(), tv.qu); break;
                    default: break;
                }
                break;
            case 3:
                label();
                pile_pair(line(), tv.plugging);
                pile_pair(line(), tv.tipResistN);
                break;
            default: break;
        }
    }

    void soil(SoilProfileRec& sp, const char* item) {
        label();  // label
        const int rows = count(line(), sp.count, kSoilLayerRoom, item);
        label();  // column label
        const int khEnd = v_ >= kVersioned ? 52 : 44;
        for (int i = 0; i < rows; ++i) {
            const std::string* l = line();
            if (i >= sp.count || !l) continue;
            get(l, sp.level[i], 1, 8);
            get(l, sp.c0[i], 9, 16);
            get(l, sp.k[i], 17, 24);
            get(l, sp.friction[i], 25, 28);
            get(l, sp.kMethod[i], 29, 32);
            get(l, sp.n[i], 33, 36);
            sp.kh[i] = 0;
            sp.e0[i] = 0;
            if (sp.kMethod[i] == 1) get(l, sp.kh[i], 37, khEnd);
            else if (sp.kMethod[i] == 5) get(l, sp.e0[i], 37, khEnd);
        }
    }

    // The older product's files end with two optional lines.
    void old_tail(ProjectData& d) {
        d.MomentTableMode = 0;
        d.CurtainWeightInPile = 0;
        if (!in_.at_end()) get(in_.next(), d.MomentTableMode, 1, 8);
        if (!in_.at_end()) get(in_.next(), d.CurtainWeightInPile, 1, 8);
    }

    void table_line(FactorTable& t) {
        const std::string* l = line();
        get(l, t.v[0][0], 1, 8);
        get(l, t.v[0][1], 9, 16);
        get(l, t.v[1][0], 17, 24);
        get(l, t.v[2][0], 25, 32);
    }

    // The wave fields that a fatigue row and a serviceability row share.
    template <class Block>
    void wave_row(const std::string* l, Block& b, int i) {
        get(l, b.hd[i], 1, 8);
        get(l, b.h13[i], 9, 16);
        get(l, b.breaking[i], 17, 20);
        get(l, b.waveLengthMode[i], 21, 24);
        get(l, b.t[i], 25, 32);
        get(l, b.l[i], 33, 40);
        get(l, b.beta[i], 41, 48);
        get(l, b.hb[i], 49, 58);
    }

    void options_and_fatigue(ProjectData& d) {
        LimitStateFactorsRec& lf = d.LimitStateFactors;
        get(line(), d.MomentTableMode, 1, 8);
        get(line(), d.CurtainWeightInPile, 1, 8);
        const std::string* l = line();
        get(l, d.PressureLambda[0], 1, 8);
        get(l, d.PressureLambda[1], 9, 16);
        get(line(), d.DesignMethod, 1, 8);
        l = line();
        for (int i = 0; i < 3; ++i) get(l, lf.materialConcrete[i], c8a(i), c8b(i));
        l = line();
        for (int i = 0; i < 3; ++i) get(l, lf.materialSteel[i], c8a(i), c8b(i));
        for (FactorTable& t : lf.loadFactor) table_line(t);
        for (FactorTable& t : lf.memberFactor) table_line(t);
        table_line(lf.structureFactor);
        for (int j = 0; j < 4; ++j) {
            l = line();
            get(l, lf.jointCheck[j], 1, 8);
            get(l, lf.jointFactor[j], 9, 16);
        }
        l = line();
        get(l, d.RebarRatioPush[0], 1, 16);
        get(l, d.RebarRatioPush[1], 17, 32);
        l = line();
        get(l, d.RebarRatioPull[0], 1, 16);
        get(l, d.RebarRatioPull[1], 17, 32);
        l = line();
        get(l, d.CurtainRebar.yieldStrength, 1, 8);
        get(l, d.CurtainRebar.tensileStrength, 9, 16);
        FatigueWaveRec& fw = d.FatigueWaveBlock;
        get(line(), fw.studyTideLevel, 1, 8);
        l = line();
        get(l, fw.lambda1, 1, 8);
        get(l, fw.lambda2, 9, 16);
        const int rows = count(line(), fw.count, kFatigueRowRoom, "FatigueWaveBlock.count");
        for (int r = 0; r < rows; ++r) {
            l = line();
            if (r >= fw.count) continue;
            wave_row(l, fw, r);
            get(l, fw.ni[r], 59, 68);
        }
    }

    void service_rows(ProjectData& d) {
        LimitWaveRec& lw = d.LimitWaveBlock;
        const bool has = holds(kServiceRows);
        for (int t = 0; t < 4; ++t) {
            if (!has) {
                lw.hd[t] = lw.h13[t] = lw.t[t] = lw.l[t] = lw.beta[t] = lw.hb[t] = 0;
                lw.waveLengthMode[t] = 1;
                lw.breaking[t] = 2;
                continue;
            }
            wave_row(line(), lw, t);
        }
    }

    void rear_side(ProjectData& d) {
        if (holds(kRearSide)) {
            soil(d.SoilProfile[1], "SoilProfile[1].count");
            return;
        }
        // Without its own layers the rear pile stands in the front pile's soil, as in the files
        // that held one profile. A file that ended before the block read its tip pairs and its
        // seabed depth in the current layout: those stay.
        d.SoilProfile[1] = d.SoilProfile[0];
        if (v_ >= kRearSide) return;
        TipValuesRec& tv = d.TipValues;
        for (PilePair<double>* p : {&tv.tipN, &tv.meanN4D, &tv.embedRatio, &tv.tipMeanN, &tv.tipN2, &tv.tipN3, &tv.qu,
                                    &tv.plugging, &tv.tipResistN})
            (*p)[1] = (*p)[0];
        // These files held the level of the corrosion-design seabed; the model holds its depth.
        if (d.CorrosionSeabedDepth != 0) d.CorrosionSeabedDepth = d.StructureLevel[4] - d.CorrosionSeabedDepth;
    }

    void corrosion_table(CorrosionTableRec& ct, const char* item) {
        const int rows = count(line(), ct.count, kCorrosionRangeRoom, item);
        for (int i = 0; i < rows; ++i) {
            const std::string* l = line();
            if (i >= ct.count) continue;
            get(l, ct.upper[i], 1, 10);
            get(l, ct.rate[i], 11, 20);
        }
    }

    void tail_additions(ProjectData& d) {
        if (holds(kSteelGrade2)) {
            pile_pair(line(), d.PileType2);
            get(line(), d.JointReduction, 1, 8);
            pile_pair(line(), d.PileWeightCorrosion);
        } else {
            d.PileType2 = d.PileType;
            d.JointReduction = 100.0;
            d.PileWeightCorrosion[0] = d.PileWeightCorrosion[1] = 0;
        }
        if (holds(kHeadCut)) {
            get(line(), d.PileHeadCut, 1, 8);
            skip(2);  // the places of ConstructionMethod and NegFrictionTau: never stored
        } else {
            d.PileHeadCut = 0;
        }
        d.ConstructionMethod[0] = d.ConstructionMethod[1] = 0;
        d.NegFrictionTau = 0;
        if (holds(kBuckling)) {
            const std::string* l = line();
            get(l, d.BucklingLengthMode, 1, 8);
            get(l, d.CurtainPileOffset, 9, 16);
            get(line(), d.QuDivisor, 1, 8);
        } else {
            d.BucklingLengthMode = 0;
            d.CurtainPileOffset = (d.CurtainDim[0] + d.CurtainDim[1]) / 2;
            d.QuDivisor = 40.0;
        }
        if (holds(kCorrosionTables)) {
            corrosion_table(d.CorrosionTable[0], "CorrosionTable[0].count");
            corrosion_table(d.CorrosionTable[1], "CorrosionTable[1].count");
            get(line(), d.CurtainDim[6], 1, 8);
        } else {
            BuildCorrosionTables(d);
            d.CurtainDim[6] = 0;
        }
        concrete_spec(d);
        kh_alpha_and_cohesion(d);
    }

    // Friction method, crack method, chloride inputs and axial-spring method (from 2139).
    void concrete_spec(ProjectData& d) {
        LimitWaveRec& lw = d.LimitWaveBlock;
        if (holds(kChloride)) {
            get(line(), d.MaxFrictionMethod, 1, 10);
            label();
            get(line(), lw.crackMethod, 1, 10);
            label();
            get(line(), lw.chlorideCheck, 1, 10);
            get(line(), d.ChlorideSafetyFactor, 1, 10);
            get(line(), lw.clim, 1, 10);
            get(line(), lw.c0, 1, 10);
            get(line(), lw.diffusionCoef, 1, 10);
            get(line(), lw.crackConstant, 1, 10);
            label();
            get(line(), d.AxialSpringMethod, 1, 10);
            return;
        }
        d.MaxFrictionMethod = 0;
        lw.crackMethod = 1;
        lw.chlorideCheck = 1;
        d.ChlorideSafetyFactor = 1.3;
        lw.clim = 1.2;
        lw.c0 = 3.0;
        lw.diffusionCoef = 0.1;
        lw.crackConstant = 200.0;
        d.AxialSpringMethod = 0;
    }

    // The factors α, the pile-stress check mode and the cohesion reference levels (from 2141).
    void kh_alpha_and_cohesion(ProjectData& d) {
        if (holds(kKhAlpha)) {
            const std::string* l = line();
            get(l, d.KhAlpha[0], 1, 10);
            get(l, d.KhAlpha[1], 11, 20);
            get(line(), d.PileStressCheckMode, 1, 10);
            get(line(), d.SoilProfile[0].cohesionRefLevel, 1, 10);
            get(line(), d.SoilProfile[1].cohesionRefLevel, 1, 10);
            return;
        }
        d.SoilProfile[0].cohesionRefLevel = d.SoilProfile[1].cohesionRefLevel = 0;
        d.PileStressCheckMode = 0;
        d.KhAlpha = {0, 0};
    }

    Lines in_;
    ReadOutcome out_;
    int v_ = 1000;
};

std::optional<std::string> read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return s.str();
}

}  // namespace

ReadOutcome ParseData(std::string_view bytes, const ProjectData& base) { return Reader(bytes, base).run(); }

ProjectData LoadTemplate(const FrontEndState& st) {
    const auto bytes = read_bytes(st.AppPath + "/NEWFILE.QZ2");
    if (!bytes) return ProjectData{};
    return ParseData(*bytes, ProjectData{}).data;
}

bool ReadData(const std::string& path, ProjectData& d, FrontEndState& st, UiPort& ui, const ProjectData& templ) {
    std::optional<std::string> bytes = read_bytes(path);
    if (!bytes || bytes->empty()) {
        ui.MsgBox(path + " ﾌｧｲﾙを開けません。", ProgramTitle, MsgButtons::Ok, MsgIcon::None);
        return false;
    }
    ReadOutcome r;
    {
        BusyCursor busy(ui);
        r = ParseData(*bytes, templ);
    }
    // A file this program cannot have written replaces nothing: read in a layout it is not in,
    // it would give the project garbage under the file's name, and the next save would write
    // that garbage over the file.
    const int newest = std::max(static_cast<int>(std::lround(st.VersionNumber)), kCurrentFormatVersion);
    if (r.version > newest) {
        ui.MsgBox(path + " ﾌｧｲﾙは新しいﾊﾞｰｼﾞｮﾝのﾌﾟﾛｸﾞﾗﾑで書かれているため開けません。（形式 " +
                      std::to_string(r.version) + "、このﾌﾟﾛｸﾞﾗﾑは " + std::to_string(newest) + " まで）",
                  ProgramTitle, MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    if (!r.recognised()) {
        ui.MsgBox(path + " ﾌｧｲﾙはﾌﾟﾛｼﾞｪｸﾄﾌｧｲﾙの形式ではないため開けません。（" +
                      std::to_string(r.strayLine ? r.strayLine : 1) + " 行目）",
                  ProgramTitle, MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    d = std::move(r.data);
    st.FileVersion = static_cast<i16>(std::clamp(r.version, -32768, 32767));
    ui.SetCaption(TitledCaption(st.ProjectFileName));
    st.ProjectDirty = false;
    st.ReadWarned = false;
    if (r.version < kVersioned) {
        ConvertToSI(d, st);
        st.ProjectDirty = true;  // ask to save the converted project
    }
    std::string warning;
    if (r.endedEarly) warning += path + " ﾌｧｲﾙは途中で終わっています。足りない項目は既定値にしました。";
    for (const std::string& item : r.clamped)
        warning += (warning.empty() ? "" : "\n") + path + " ﾌｧｲﾙの " + item + " が上限を超えています。超えた分は読み込みませんでした。";
    if (!r.outOfRangeLines.empty()) {
        std::string at;
        // A few lines are enough to find the damage; a box is no place for a long list.
        constexpr size_t kShown = 10;
        for (size_t i = 0; i < std::min(kShown, r.outOfRangeLines.size()); ++i)
            at += (at.empty() ? "" : ", ") + std::to_string(r.outOfRangeLines[i]);
        if (r.outOfRangeLines.size() > kShown) at += " …";
        warning += (warning.empty() ? "" : "\n") + path + " ﾌｧｲﾙの " + at +
                   " 行目に範囲外の整数があります。その項目は読み込みませんでした。";
    }
    if (!warning.empty()) {
        // What was read is not what the file holds: closing asks to save it, and a save does not
        // write over the damaged file without asking.
        st.ProjectDirty = true;
        st.ReadWarned = true;
        ui.MsgBox(warning, ProgramTitle, MsgButtons::Ok, MsgIcon::Exclamation);
    }
    return true;
}

}  // namespace qpx::File_io
