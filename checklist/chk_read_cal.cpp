// Reader of the calculation input file TZN_WIN.CAL for the check list.
//
// The file is the labelled project format: a line beginning with "$" is a label, every other
// line is a data line whose blank-separated tokens are the values. Data lines are read in file
// order and only their first 127 bytes count, so the order of lines and tokens is the whole
// contract; the reader checks no value, it only stays in step. A file that ends early or a count
// beyond the record's room stops the run: either would print a check list of wrong values.
#include "chk_read_cal.h"
#include "chk_inp.h"
#include "cfmt.h"
#include "cp932.h"
#include "files.h"
#include "readers.h"
#include "winmain.h"
#include <string>
#include <type_traits>

ChkInp chk_inp;

namespace {

constexpr const char* kCalName = "TZN_WIN.CAL";
constexpr std::size_t kLineRoom = 128;   // 127 bytes and the terminating NUL of the old buffer

class CalIn {
public:
    explicit CalIn(const std::filesystem::path& dir) {
        file_.open(dir, kCalName, sj("報告書作成用ファイル(TZN_WIN.CAL)が見つかりません。"));
    }
    // Moves to the next data line.
    void next() {
        line_ = "$";   // get_line leaves the line as it was at the end of the file
        get_line(line_, file_);
        if (!line_.empty() && line_[0] == '$')
            err_exitf("TZN_WIN.CAL が途中で終わっています (%d 行目の後にデータ行がありません)。", file_.line_no());
        cut_nl(line_, kLineRoom);
    }
    int i() { return c_atoi(tok()); }
    double d() { return c_atof(tok()); }
    // A data line taken whole as a text, cut to room bytes on a character boundary.
    std::string text(std::size_t room) {
        next();
        return cut_bytes(line_, room);
    }
    // A count read as the first value of a new line; refused outside 0..room.
    int count(const char* what_utf8, int room) {
        next();
        const int n = i();
        if (n < 0 || n > room)
            err_exitf("TZN_WIN.CAL の%sの数 %d が範囲 0～%d を外れています (%d 行目)。", sj(what_utf8).c_str(), n,
                      room, file_.line_no());
        return n;
    }
    // Next line, then its values.
    template <class T, std::size_t N> void line_of(T (&v)[N]) {
        next();
        for (T& x : v) x = value<T>();
    }
    int line_i() { next(); return i(); }
    double line_d() { next(); return d(); }
    template <class T> T value() {
        if constexpr (std::is_same_v<T, int>) return i(); else return d();
    }

private:
    std::string tok() {
        std::string t;
        get_tok(line_, t);
        return t;
    }
    LineReader file_;
    std::string line_;
};

void read_waves(CalIn& in, ChkInp& c) {
    in.line_of(c.StudyPattern);
    if (c.WaveFormula == 1) in.line_of(c.BreakingEffect); else in.line_of(c.SigWaveHeight);
    in.line_of(c.DesignWaveHeight);
    in.line_of(c.WaveLengthMode);
    in.line_of(c.WavePeriod);
    in.line_of(c.WaveLength);
    in.line_of(c.IncidentAngle);
    in.line_of(c.TroughCheck);
    in.line_of(c.UpliftMode);
    if (c.WaveFormula == 1) in.line_of(c.BreakingDepthLevel);
}

void read_forces(CalIn& in, ChkInp& c) {
    for (std::string& name : c.ExtForceName) name = in.text(kChkForceNameRoom);
    for (int k = 0; k < 2; ++k) {
        in.next();
        c.ExtForceV[k] = in.d();
        c.ExtForceX[k] = in.d();
        c.ExtForceH[k] = in.d();
        c.ExtForceY[k] = in.d();
    }
    in.next();
    c.SeismicInputMode = in.i();
    for (double& f : c.SeismicFactor) f = in.d();
    c.SeismicCoefficient = in.d();
    for (int k = 0; k < 6; ++k) in.next();   // zone corrosion rates and the corrosion seabed depth
    c.ServiceLife = in.line_i();
    in.next();                                // curtain-corrosion switch
}

void read_super_and_plate(CalIn& in, ChkInp& c) {
    c.SuperPointCount = in.count("上部工構成点", kChkPointRoom);
    for (int k = 0; k < c.SuperPointCount; ++k) {
        in.next();
        c.SuperPointX[k] = in.d();
        c.SuperPointY[k] = in.d();
    }
    in.line_of(c.SuperUnitWeight);
    c.CurtainType = in.line_i();
    for (int k = 0; k < 6; ++k) c.CurtainDim[k] = in.line_d();
    in.line_of(c.CurtainUnitWeight);
    in.next();
    for (int k = 0; k < 3; ++k) c.CurtainRebar[k] = in.d();
}

void read_piles(CalIn& in, ChkInp& c) {
    in.line_of(c.ConcreteStrength);
    c.PileRowSpacing = in.line_d();
    in.line_of(c.PileType);
    for (double* v : {c.PileSpacing, c.PileLength, c.EmbedLength, c.PileDiameter, c.PileAngle,
                      c.PushEffectiveHeight, c.PullEffectiveHeight, c.PileThickness1, c.PileThickness2,
                      c.ThicknessChangePos}) {
        in.next();
        v[0] = in.d();
        v[1] = in.d();
    }
}

void pair(CalIn& in, double (&v)[2]) { in.line_of(v); }

void read_install(CalIn& in, ChkInp& c) {
    c.DrivingMethod = in.line_i();
    c.PileTipCondition = in.line_i();
    in.next();   // support-layer level
    in.next();   // support-layer slope
    switch (c.DrivingMethod) {
    case 1:
        pair(in, c.DrivenTipN);
        pair(in, c.DrivenAvgN);
        break;
    case 2:
        c.TipTreatment = in.line_i();
        if (c.TipTreatment == 1) {
            pair(in, c.RoadDepthRatio);
            pair(in, c.RoadAvgN);
        } else if (c.TipTreatment == 2 || c.TipTreatment == 3) {
            pair(in, c.RoadTipN);
        } else if (c.TipTreatment == 5) {
            pair(in, c.RoadQu);
        }
        break;
    case 3:
        pair(in, c.FishPlug);
        pair(in, c.FishTipN);
        break;
    default:
        break;
    }
}

void read_layers(CalIn& in, ChkSoil& s, const char* what) {
    s.count = in.count(what, kChkLayerRoom);
    for (int k = 0; k < s.count; ++k) {
        in.next();
        s.level[k] = in.d();
        s.c0[k] = in.d();
        s.k[k] = in.d();
        s.friction[k] = in.i();
        s.k_method[k] = in.i();
        s.n_value[k] = in.i();
        s.kh[k] = in.d();
    }
}

void read_wave_row(CalIn& in, ChkWaveRow& r, bool with_ni) {
    in.next();
    r.hd = in.d();
    r.h13 = in.d();
    r.breaking = in.i();
    r.length_mode = in.i();
    r.t = in.d();
    r.l = in.d();
    r.beta = in.d();
    r.hb = in.d();
    if (with_ni) r.ni = in.d();
}

void read_limit_state(CalIn& in, ChkInp& c) {
    c.MomentTableMode = in.line_i();
    c.CurtainWeightInPile = in.line_i();
    in.line_of(c.PressureLambda);
    c.DesignMethod = in.line_i();
    for (auto& row : c.MaterialFactor) in.line_of(row);
    for (auto& row : c.FactorRow) in.line_of(row);
    for (int k = 0; k < 4; ++k) in.next();   // pile-head joint checks
    pair(in, c.RebarRatioPush);
    pair(in, c.RebarRatioPull);
    in.next();
    c.CurtainRebar[3] = in.d();
    c.CurtainRebar[4] = in.d();
    c.FatigueTide = in.line_d();
    in.line_of(c.FatigueLambda);
    c.FatigueCount = in.count("疲労検討用波浪", kChkFatigueRoom);
    for (int k = 0; k < c.FatigueCount; ++k) read_wave_row(in, c.Fatigue[k], true);
    for (ChkWaveRow& r : c.Limit) read_wave_row(in, r, false);
}

void read_tail(CalIn& in, ChkInp& c) {
    in.line_of(c.PileType2);
    c.JointReduction = in.line_d();
    in.line_of(c.PileWeightCorrosion);
    c.PileHeadCut = in.line_i();
    in.next();   // construction method pair
    in.next();   // negative-friction tau
    in.next();
    c.BucklingLengthMode = in.i();
    c.CurtainPileOffset = in.d();
    c.QuDivisor = in.line_d();
    const char* sides[2] = {"前杭の腐食速度", "後杭の腐食速度"};
    for (int s = 0; s < 2; ++s) {
        ChkCorrosion& t = c.CorrosionTable[s];
        t.count = in.count(sides[s], kChkCorrosionRoom);
        for (int k = 0; k < t.count; ++k) {
            in.next();
            t.upper[k] = in.d();
            t.rate[k] = in.d();
        }
    }
    c.CurtainDim[6] = in.line_d();
    c.MaxFrictionMethod = in.line_i();
    c.CrackFormula = in.line_i();
    c.ChlorideCheck = in.line_i();
    c.ChlorideSafetyFactor = in.line_d();
    for (double& v : c.Chloride) v = in.line_d();
    c.AxialSpringMethod = in.line_i();
    in.line_of(c.KhAlpha);
    c.PileStressCheckMode = in.line_i();
    for (ChkSoil& s : c.SoilProfile) s.cohesion_ref = in.line_d();
}

}  // namespace

void chk_read_cal(const std::filesystem::path& dir) {
    chk_inp = ChkInp{};
    ChkInp& c = chk_inp;
    CalIn in(dir);
    in.next();   // version number
    c.title = in.text(kChkTitleRoom);
    c.DesignStandard = in.line_i();
    c.WaveFormula = in.line_i();
    c.WaveActionRange = in.line_i();
    for (double& v : c.StructureLevel) v = in.line_d();
    for (double& v : c.TideLevel) v = in.line_d();
    c.ArbitraryTideName = in.text(kChkTideNameRoom);
    read_waves(in, c);
    read_forces(in, c);
    read_super_and_plate(in, c);
    read_piles(in, c);
    read_install(in, c);
    read_layers(in, c.SoilProfile[0], "前杭側の土層");
    read_limit_state(in, c);
    read_layers(in, c.SoilProfile[1], "後杭側の土層");
    read_tail(in, c);
}
