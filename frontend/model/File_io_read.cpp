// The project-file reader: the labelled format of every version back into the model.
//
// The reader follows the writer's line order and cuts each value from fixed columns of its line,
// counting every line, labels included. Each line is read whole: after its last field only blanks
// or the writer's own fixed text may stand before the label, and in files with a version line a
// label that belongs to another line of the layout marks the line as shifted. Which lines exist,
// which columns they use and what the model gets for the items a version lacks all depend on the
// file's version; the branches below carry the whole history of the format. A reader independent of the writer's tables is what
// catches a layout mismatch between the two.
#include "File_io.h"
#include "File_io_items.h"
#include "File_io_labels.h"

#include "UiPort.h"
#include "VbNumber.h"
#include "Version.h"
#include "cal_fields.h"
#include "cp932.h"
#include "files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <unistd.h>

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
            broken_.push_back(static_cast<bool>(text_fault(line)));
            pos = end + 1;
        }
    }
    // Whether a line this cursor gave, as the file holds it, breaks the text rule of every text
    // the programs read (a control byte, a character without its second byte, bytes that are no
    // cp932): such a line holds no text any program could take.
    bool breaks_text_rule(const std::string* l) const { return broken_[static_cast<size_t>(number_of(l) - 1)]; }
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
    // The number (from 1) of a line this cursor gave.
    int number_of(const std::string* l) const { return static_cast<int>(l - lines_.data()) + 1; }
    size_t read_so_far() const { return at_; }
    size_t remaining() const { return lines_.size() - at_; }
    bool ended() const { return ended_; }
    const std::string& peek_first() const { return lines_.front(); }
    bool empty() const { return lines_.empty(); }

private:
    std::vector<std::string> lines_;
    std::vector<bool> broken_;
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

// The name of element i of an item: "StructureLevel[2]".
std::string at(const char* item, int i) { return std::string(item) + "[" + std::to_string(i) + "]"; }

class Reader {
public:
    Reader(std::string_view bytes, const ProjectData& base) : in_(bytes), base_(base) { out_.data = base; }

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
        soil(d.SoilProfile[0], base_.SoilProfile[0], 0);
        if (v_ < kVersioned) old_tail(d);
        if (v_ >= kOptionsBlock) options_and_fatigue(d);
        service_rows(d);
        rear_side(d);
        tail_additions(d);
        data_after_end();
        out_.version = v_;
        return std::move(out_);
    }

private:
    // {====== The field layer: every value the reader takes passes here.
    // A value is taken only when its field holds one whole number as the writer writes it
    // (FieldNumber), and a whole number only when it is one (no fraction) within its item's
    // range. Anything else is noted with its line and item, and the item keeps the base's value
    // (the template's): a letter inside a real must not read as the number before it, nor a code
    // outside its range as no choice at all. A missing line (the file ended) leaves the item too;
    // that is noted as the early end.

    // The field's number; nullopt (noted) when it holds none, or when its line is a shifted one.
    std::optional<double> field(const std::string* l, int a, int b, const std::string& item) {
        if (!l) return std::nullopt;
        const std::string text = cut(*l, a, b);
        if (l == cur_) end_ = std::max(end_, b);
        if (l == cur_ && shifted_) {
            damage(l, item, text);
            return std::nullopt;
        }
        if (const std::optional<double> v = FieldNumber(text)) return v;
        damage(l, item, text);
        return std::nullopt;
    }
    void damage(const std::string* l, const std::string& item, std::string_view text) {
        const size_t a = text.find_first_not_of(" \t");
        const size_t b = text.find_last_not_of(" \t");
        // A control byte of the quoted field (a number line's NUL, CR or tab) is shown as \xNN,
        // as in a text field's note: raw, a message box would cut or hide it.
        const std::string shown(a == std::string_view::npos ? std::string_view() : text.substr(a, b - a + 1));
        out_.damaged.push_back({in_.number_of(l), ItemWording(item), ShownText(shown)});
        if (l == cur_) lineDamaged_ = true;
    }
    // Notes the field just taken as the line's last so far: text after it that has no place on
    // the line gives the item back its value from before (the base's).
    template <class T>
    void taken(T& v, T before, const std::string& item, int a) {
        last_ = {item, a, [p = &v, before] { *p = before; }};
    }
    // A whole number within lo..hi: a fraction or a number beyond the range is no value of it.
    // From the current layout on, the writer writes whole numbers as digits alone (the two codes
    // it writes with decimals aside): a point or an exponent in such a field means a real stands
    // there, as when a line of reals and a line of codes changed places.
    std::optional<int> whole(const std::string* l, int a, int b, const std::string& item, double lo, double hi,
                             bool decimalsWritten = false) {
        const std::optional<double> v = field(l, a, b, item);
        if (!v) return std::nullopt;
        if (*v != std::trunc(*v) || *v < lo || *v > hi || (!decimalsWritten && real_in_whole(cut(*l, a, b)))) {
            damage(l, item, cut(*l, a, b));
            return std::nullopt;
        }
        return static_cast<int>(*v);
    }
    void get(const std::string* l, double& v, int a, int b, const std::string& item) {
        if (const auto r = field(l, a, b, item)) taken(v, v, item, a), v = *r;
    }
    void get(const std::string* l, i16& v, int a, int b, const std::string& item) {
        if (const auto r = whole(l, a, b, item, -32768.0, 32767.0)) taken(v, v, item, a), v = static_cast<i16>(*r);
    }
    void get(const std::string* l, i32& v, int a, int b, const std::string& item) {
        if (const auto r = whole(l, a, b, item, -2147483648.0, 2147483647.0)) taken(v, v, item, a), v = *r;
    }
    // A code or switch: a whole number within the values the batch programs take for the field
    // (f's range; the item named in a note is the reader's own).
    void code(const std::string* l, i16& v, int a, int b, const std::string& item, const CalWhole& f,
              bool decimalsWritten = false) {
        if (const auto r = whole(l, a, b, item, f.lo, f.hi, decimalsWritten)) taken(v, v, item, a), v = static_cast<i16>(*r);
    }
    // Whether a whole-number field holds a real's form where the file's version writes digits only.
    bool real_in_whole(std::string_view text) const {
        return v_ >= kSeismicLine && text.find_first_of(".eE") != std::string_view::npos;
    }

    // What the writer of the file's version may put after the last field of the line being read,
    // besides blanks, before the label.
    enum class Rest {
        blank,
        zero,     // the literal 0.000 of a soil layer without Kh or E0
        numbers,  // values the reader passes over (the rear value of a tip pair before the rear
                  // side was kept, the values of the seismic line before its current layout)
    };
    bool rest_fits(std::string_view rest) const {
        std::istringstream words{std::string(rest)};
        std::string w;
        switch (rest_) {
            case Rest::blank: return !(words >> w);
            case Rest::zero: return !(words >> w) || (w == "0.000" && !(words >> w));
            case Rest::numbers:
                while (words >> w)
                    if (!FieldNumber(w)) return false;
                return true;
        }
        return false;
    }
    // The text from character `from` of a line up to its label (the first '$' from there on).
    static std::string up_to_label(const std::string& line, int from) {
        const std::string tail = cut(line, from, std::numeric_limits<int>::max());
        return tail.substr(0, tail.find('$'));
    }
    // The end of the line being read: text after its last field that the writer does not put
    // there damages that field. A line already damaged is not noted twice.
    void finish() {
        if (checked_) return;
        checked_ = true;
        if (!cur_ || end_ == 0 || lineDamaged_) return;
        if (rest_fits(up_to_label(*cur_, end_ + 1))) return;
        if (last_.undo) last_.undo();
        damage(cur_, last_.item, up_to_label(*cur_, last_.from));
    }

    // The next line: the one before is finished first.
    const std::string* fetch() {
        finish();
        cur_ = in_.next();
        end_ = 0;
        rest_ = Rest::blank;
        checked_ = lineDamaged_ = shifted_ = false;
        last_ = {};
        return cur_;
    }
    // A file with a version line names each line's item in its label. A label word that is the
    // word of another line of the layout means lines were lost or added before this one: every
    // field of the line is damaged. Reading goes on by position; it never looks for the line the
    // label names, which would make a damaged file read as another valid design. A word of no
    // line of the layout (another version's wording) or no label at all is accepted.
    // Where lines share their item word, the word after it tells them apart (ownNext, the line's
    // own): the next word of another line of the group marks the line the same way, an exchange
    // of two such lines included; a next word of none of them is another version's wording.
    bool foreign_label(const std::string& l, std::string_view own, std::string_view ownNext = {}) {
        if (v_ < kVersioned) return false;
        const std::string word = LabelWord(l);
        if (word.empty()) return false;
        if (word == NormaliseWidth(own)) {
            if (ownNext.empty()) return false;
            const std::string next = LabelNextWord(l);
            if (next == NormaliseWidth(ownNext)) return false;
            if (IsSharedNextWord(word, next)) return true;
            ++out_.otherLabels;
            return false;
        }
        if (IsLayoutLabel(word, [&](LabelBranch b) { return holds_branch(b); })) return true;
        ++out_.otherLabels;
        return false;
    }
    // Whether the layout being read has the lines of a branch. A code not read yet may still
    // choose any branch.
    bool holds_branch(LabelBranch b) const {
        const ProjectData& d = out_.data;
        const bool road = drivingRead_ && d.DrivingMethod == 2;
        switch (b) {
            case LabelBranch::any: return true;
            case LabelBranch::goda: return !formulaRead_ || d.WaveFormula == 1;
            case LabelBranch::kuroda: return !formulaRead_ || d.WaveFormula != 1;
            case LabelBranch::driven: return !drivingRead_ || d.DrivingMethod == 1;
            case LabelBranch::bored: return !drivingRead_ || d.DrivingMethod == 2 || d.DrivingMethod == 3;
            case LabelBranch::boredRoad: return !drivingRead_ || d.DrivingMethod == 2;
            case LabelBranch::boredFishing: return !drivingRead_ || d.DrivingMethod == 3;
            case LabelBranch::treatment1: return !drivingRead_ || (road && (!treatmentRead_ || d.TipTreatment == 1));
            case LabelBranch::treatment23:
                return !drivingRead_ || (road && (!treatmentRead_ || d.TipTreatment == 2 || d.TipTreatment == 3));
            case LabelBranch::treatment5: return !drivingRead_ || (road && (!treatmentRead_ || d.TipTreatment == 5));
        }
        return true;
    }
    // }======

    // A value line whose label word is `own` (none: the writer puts no label on it) and, where
    // lines share that word, whose next word is `next`; notes a line this version should have and
    // the file lacks.
    const std::string* line(std::string_view own = {}, std::string_view next = {}) {
        const std::string* l = fetch();
        if (!l) out_.endedEarly = true;
        else shifted_ = foreign_label(*l, own, next);
        return l;
    }
    // A line of a stored text, taken whole.
    const std::string* text_line() {
        const std::string* l = fetch();
        if (!l) out_.endedEarly = true;
        return l;
    }
    // A stored text, its line taken whole. A line that breaks the text rule is a damaged field:
    // the item keeps the base's text, since the calculation would refuse the text the file holds.
    // The note shows a control byte as \xNN, which a message box shows no better than a blank.
    void text(std::string& v, const std::string& item) {
        const std::string* l = text_line();
        if (!l) return;
        if (!in_.breaks_text_rule(l)) {
            v = *l;
            return;
        }
        damage(l, item, ShownText(*l));
    }
    // A line the layout puts a label on: it must begin with "$". The first that does not is
    // noted; a file whose labels stand elsewhere is not in this layout, whatever its numbers say.
    // Once a field of the file was found damaged, the file has shown that it is a project file:
    // a value line where a label belongs is then one more sign of shifted lines.
    void label(std::string_view own, std::string_view next = {}) {
        const std::string* l = text_line();
        if (!l) return;
        const std::string item = "$" + std::string(own) + std::string(next);
        if (l->starts_with('$')) {
            ++out_.labelLines;
            if (foreign_label(*l, own, next)) damage(l, item, *l);
        } else if (!out_.damaged.empty() && v_ >= kVersioned) {
            damage(l, item, *l);
        } else if (out_.strayLine == 0) {
            out_.strayLine = in_.number_of(l);
        }
    }
    // One of the two constant lines of the installation block: the writer's 0.000, 「（未使用）」
    // and the label. Nothing else may stand on it.
    void constant_line(std::string_view own) {
        const std::string* l = line(own);
        if (!l) return;
        std::string rest = NormaliseWidth(up_to_label(*l, 1));
        const auto drop = [&](std::string_view t) {
            const size_t a = rest.find_first_not_of(" \t");
            rest.erase(0, a == std::string::npos ? rest.size() : a);
            if (rest.starts_with(t)) rest.erase(0, t.size());
        };
        drop("0.000");
        drop("(未使用)");
        drop("");
        if (shifted_ || !rest.empty()) damage(l, std::string(own), up_to_label(*l, 1));
        checked_ = true;
    }

    // Whether the file holds the lines that version `from` added. An older file lacks them, and
    // so does a file that ended before them: both give the items the older files' defaults
    // (the short file is reported too).
    bool holds(int from) {
        finish();  // before any item is set by default, the line read last is done with
        if (v_ < from) return false;
        if (in_.at_end()) {
            out_.endedEarly = true;
            return false;
        }
        return true;
    }

    // A count line: the count, and the rows that follow it, all of which are read so that the
    // lines after them stay in place. A count over the room is clamped to it (its rows beyond
    // the room are read and dropped). A count that is no whole number of 0 up to any size (a
    // letter, a fraction, a negative number) is a damaged field: the item and its rows keep the
    // base's, and the rows the file holds are passed over by the number the field starts with,
    // as far as it gives one (none for a negative or no number).
    struct Rows {
        int n = 0;          // row lines to read
        bool take = true;   // store them (up to the count)
    };
    Rows count(const std::string* l, i16& n, int room, const std::string& item) {
        if (!l) return {0, false};
        const std::string text = cut(*l, 1, 8);
        const std::optional<double> v = FieldNumber(text);
        // The rows follow at once: the count's line is finished here.
        if (l == cur_) checked_ = true;
        const bool whole = !(l == cur_ && shifted_) && rest_fits(up_to_label(*l, 9));
        if (!v || *v != std::trunc(*v) || *v < 0 || real_in_whole(text) || !whole) {
            damage(l, item, whole ? text : up_to_label(*l, 1));
            const double lead = std::nearbyint(Val(text));
            return {lead > 0 ? static_cast<int>(std::min<double>(lead, static_cast<double>(in_.remaining()) + 1)) : 0,
                    false};
        }
        if (*v > room) {
            out_.clamped.push_back(ItemWording(item));
            n = static_cast<i16>(room);
            // Rows beyond the end of the file are not there to read: one more read notes the end.
            return {static_cast<int>(std::min<double>(*v, static_cast<double>(in_.remaining()) + 1)), true};
        }
        n = static_cast<i16>(*v);
        return {n, true};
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
        label(Label("業務名称"));
        text(d.ProjectTitle, "ProjectTitle");
        label(Label("設計条件"));
        code(line(Label("設計基準")), d.DesignStandard, 1, 8, "DesignStandard", cal_field::kDesignStandard);
        code(line(Label("波圧公式")), d.WaveFormula, 1, 8, "WaveFormula", cal_field::kWaveFormula);
        formulaRead_ = true;
        code(line(Label("波圧作用範囲")), d.WaveActionRange, 1, 8, "WaveActionRange", cal_field::kWaveActionRange);
        finish();  // the wave formula decides the wave block's lines
    }

    void levels_and_tides(ProjectData& d) {
        static constexpr std::string_view kLevel[5] = {Label("上部工天端"), Label("上部工下面"), Label("ｶｰﾃﾝ版下端"),
                                                       Label("ﾏｳﾝﾄﾞ天端"), Label("地盤高")};
        static constexpr std::string_view kTide[4] = {Label("H.H.W.L."), Label("H.W.L."), Label("L.W.L."),
                                                      Label("任意潮位")};
        label(Label("形状"));
        for (int i = 0; i < 5; ++i) get(line(kLevel[i]), d.StructureLevel[i], 1, 8, at("StructureLevel", i));
        label(Label("潮位"));
        for (int i = 0; i < 4; ++i) get(line(kTide[i]), d.TideLevel[i], 1, 8, at("TideLevel", i));
        label(Label("任意潮位名称"));
        text(d.ArbitraryTideName, "ArbitraryTideName");
    }

    void tide_line(TideArray<double>& v, const char* item, std::string_view own) {
        const std::string* l = line(own);
        for (int t = 0; t < 4; ++t) get(l, v[t], c8a(t), c8b(t), at(item, t));
    }
    void tide_line(TideArray<i16>& v, const char* item, const CalWhole& f, std::string_view own) {
        const std::string* l = line(own);
        for (int t = 0; t < 4; ++t) code(l, v[t], c8a(t), c8b(t), at(item, t), f);
    }

    void waves(ProjectData& d) {
        label(Label("波条件"));
        label(Label("H.H.W.L"));  // the tide levels of the columns
        const bool goda = d.WaveFormula == 1;
        tide_line(d.StudyPattern, "StudyPattern", cal_field::kStudyPattern, Label("検討SW"));
        if (goda) tide_line(d.BreakingEffect, "BreakingEffect", cal_field::kBreaking, Label("砕波影響"));
        else tide_line(d.SigWaveHeight, "SigWaveHeight", Label("有義波高"));
        tide_line(d.DesignWaveHeight, "DesignWaveHeight", goda ? Label("波高") : Label("設計波高"));
        tide_line(d.WaveLengthMode, "WaveLengthMode", cal_field::kWaveLengthMode, Label("波長SW"));
        tide_line(d.WavePeriod, "WavePeriod", Label("周期Ｔ"));
        tide_line(d.WaveLength, "WaveLength", Label("波長Ｌ"));
        tide_line(d.IncidentAngle, "IncidentAngle", Label("入射角β"));
        tide_line(d.TroughCheck, "TroughCheck", cal_field::kTroughCheck, Label("引き波SW"));
        tide_line(d.UpliftMode, "UpliftMode", cal_field::kUpliftMode, Label("揚圧力SW"));
        if (goda) tide_line(d.BreakingDepthLevel, "BreakingDepthLevel", Label("Ｈbでの地盤高"));
        else for (int t = 0; t < 4; ++t) d.BreakingDepthLevel[t] = 0;
    }

    void forces_and_seismic(ProjectData& d) {
        label(Label("外力"));
        text(d.ExtForceName[0], at("ExtForceName", 0));
        text(d.ExtForceName[1], at("ExtForceName", 1));
        label(Label("鉛直力V"));  // the column label
        const int w = v_ >= kWideForces ? 11 : 8;
        static constexpr std::string_view kState[2] = {Label("波圧時"), Label("地震時")};
        for (int s = 0; s < 2; ++s) {
            const std::string* l = line(kState[s]);
            get(l, d.ExtForceV[s], 1, w, at("ExtForceV", s));
            get(l, d.ExtForceX[s], w + 1, 2 * w, at("ExtForceX", s));
            get(l, d.ExtForceH[s], 2 * w + 1, 3 * w, at("ExtForceH", s));
            get(l, d.ExtForceY[s], 3 * w + 1, 4 * w, at("ExtForceY", s));
        }
        label(Label("震度"));
        const std::string* l = line();
        if (v_ < kSeismicLine) rest_ = Rest::numbers;  // the values of the other standard
        if (v_ >= kSeismicLine) {
            code(l, d.SeismicInputMode, 1, 8, "SeismicInputMode", cal_field::kSeismicInputMode);
            for (int k = 0; k < 3; ++k) get(l, d.SeismicFactor[k], c8a(k + 1), c8b(k + 1), at("SeismicFactor", k));
            get(l, d.SeismicCoefficient, 33, 40, "SeismicCoefficient");
        } else if (d.DesignStandard == 1) {
            for (int k = 0; k < 3; ++k) get(l, d.SeismicFactor[k], c8a(k), c8b(k), at("SeismicFactor", k));
            d.SeismicInputMode = 1;
        } else {
            get(l, d.SeismicCoefficient, 1, 8, "SeismicCoefficient");
            d.SeismicInputMode = 0;
        }
    }

    void corrosion_zones(ProjectData& d) {
        static constexpr std::string_view kZone[5] = {Label("H.W.L以上"), Label("H.W.L～L.W.L-1.0m"),
                                                      Label("L.W.L-1.0m～海底部"), Label("海底部～防食用海底面"),
                                                      Label("海底泥層中")};
        label(Label("腐食速度"));
        for (int i = 0; i < 5; ++i) get(line(kZone[i]), d.ZoneCorrosionRate[i], 1, 8, at("ZoneCorrosionRate", i));
        get(line(Label("防食用海底面深さ")), d.CorrosionSeabedDepth, 1, 8, "CorrosionSeabedDepth");
        get(line(Label("耐用年数")), d.ServiceLife, 1, 8, "ServiceLife");
        // 2 for none; the engine takes 0 for none as well.
        code(line(Label("ｶｰﾃﾝｳｵｰﾙ内の腐食")), d.CurtainCorrosion, 1, 8, "CurtainCorrosion", cal_field::kCurtainCorrosion);
    }

    void superstructure(ProjectData& d) {
        label(Label("上部工"));
        const Rows rows = count(line(), d.SuperPointCount, kSuperPointRoom, "SuperPointCount");
        for (int i = 0; i < rows.n; ++i) {
            const std::string* l = line();
            if (!rows.take || i >= d.SuperPointCount) continue;
            get(l, d.SuperPointX[i], 1, 8, at("SuperPointX", i));
            get(l, d.SuperPointY[i], 9, 16, at("SuperPointY", i));
        }
        label(Label("上部工単位体積重量"));
        const std::string* l = line(Label("空中,水中"));
        get(l, d.SuperUnitWeight[0], 1, 8, "SuperUnitWeight[0]");
        get(l, d.SuperUnitWeight[1], 9, 16, "SuperUnitWeight[1]");
    }

    void curtain(ProjectData& d) {
        label(Label("カーテン版"));
        code(line(Label("タイプ")), d.CurtainType, 1, 8, "CurtainType", cal_field::kCurtainType);
        static constexpr std::string_view kDimNext[5] = {NextWord("寸法", "ａ:高さ１"), NextWord("寸法", "ｂ:高さ２"),
                                                         NextWord("寸法", "ｃ:幅１"), NextWord("寸法", "ｄ:幅２"),
                                                         NextWord("寸法", "ｅ:幅３")};
        for (int i = 0; i < 5; ++i) get(line(Label("寸法"), kDimNext[i]), d.CurtainDim[i], 1, 8, at("CurtainDim", i));
        get(line(Label("比率")), d.CurtainDim[5], 1, 8, at("CurtainDim", 5));
        const std::string* l = line(Label("単位体積重量"));
        get(l, d.CurtainUnitWeight[0], 1, 8, "CurtainUnitWeight[0]");
        get(l, d.CurtainUnitWeight[1], 9, 16, "CurtainUnitWeight[1]");
        rebar_line(line(Label("鉄筋")), d.CurtainRebar);
    }

    // The writer prints the rebar fields 8, 10 and 8 wide; the older product's files hold three
    // 8-wide fields. For versioned files the three numbers are taken by their blank-separated
    // places before the text, so that 180.55 and a cover of 100 read back as written; a fourth
    // word there is no part of the line.
    void rebar_line(const std::string* l, CurtainRebarRec& r) {
        if (!l) return;
        if (v_ < kVersioned) {
            get(l, r.pitch, 1, 8, "CurtainRebar.pitch");
            get(l, r.allowStress, 9, 16, "CurtainRebar.allowStress");
            get(l, r.cover, 17, 24, "CurtainRebar.cover");
            return;
        }
        // The words are the whole line before the label: nothing is left to finish.
        if (l == cur_) checked_ = true;
        std::istringstream words(l->substr(0, l->find('$')));
        const std::pair<double*, const char*> dest[3] = {
            {&r.pitch, "CurtainRebar.pitch"}, {&r.allowStress, "CurtainRebar.allowStress"}, {&r.cover, "CurtainRebar.cover"}};
        std::string w;
        for (const auto& [p, item] : dest) {
            if (!(words >> w)) w.clear();
            const std::optional<double> v = FieldNumber(w);
            if (v && !(l == cur_ && shifted_)) *p = *v;
            else damage(l, item, w);
        }
        if (words >> w) damage(l, "CurtainRebar", w);
    }

    void pile_pair(const std::string* l, PilePair<double>& v, const char* item) {
        // Files before the rear side was kept hold one tip value in columns 1 to 8 and leave the
        // 9th blank: a value running on into it is a line shifted right, and the first
        // characters alone would read as another number (12.0 as 1.).
        if (v_ < kRearSide && l && std::string_view(item).starts_with("TipValues.") && l->size() >= 9 &&
            (*l)[7] != ' ' && (std::isdigit(static_cast<unsigned char>((*l)[8])) || (*l)[8] == '.')) {
            if (l == cur_) end_ = std::max(end_, 8), rest_ = Rest::numbers;
            const size_t stop = l->find_first_of(" \t", 8);
            damage(l, at(item, 0), l->substr(0, stop));
            return;
        }
        get(l, v[0], 1, 8, at(item, 0));
        if (v_ >= kRearSide) get(l, v[1], 9, 16, at(item, 1));
        else if (l == cur_) rest_ = Rest::numbers;  // a rear value, which these files did not keep
    }
    void pile_pair(const std::string* l, PilePair<i16>& v, const char* item, const CalWhole& f) {
        code(l, v[0], 1, 8, at(item, 0), f);
        code(l, v[1], 9, 16, at(item, 1), f);
    }

    void piles(ProjectData& d) {
        label(Label("鋼管杭寸法"));
        const std::string* l = line(Label("ｺﾝｸﾘｰﾄ基準強度"));
        get(l, d.ConcreteStrength[0], 1, 10, "ConcreteStrength[0]");
        get(l, d.ConcreteStrength[1], 11, 20, "ConcreteStrength[1]");
        get(line(Label("杭縦断方向間隔")), d.PileRowSpacing, 1, 8, "PileRowSpacing");
        pile_pair(line(Label("杭タイプ")), d.PileType, "PileType", cal_field::kPileType);
        struct Pair {
            PilePair<double>* p;
            const char* item;
            std::string_view own;
            std::string_view next = {};
        };
        const Pair pairs[] = {
            {&d.PileSpacing, "PileSpacing", Label("杭間隔")}, {&d.PileLength, "PileLength", Label("杭"), NextWord("杭", "長")},
            {&d.EmbedLength, "EmbedLength", Label("埋込長")}, {&d.PileDiameter, "PileDiameter", Label("杭"), NextWord("杭", "径")},
            {&d.PileAngle, "PileAngle", Label("傾斜角")},
            {&d.PushEffectiveHeight, "PushEffectiveHeight", Label("押し込み有効高")},
            {&d.PullEffectiveHeight, "PullEffectiveHeight", Label("引き抜き有効高")},
            {&d.PileThickness1, "PileThickness1", Label("杭厚さ１")},
            {&d.PileThickness2, "PileThickness2", Label("杭厚さ２")},
            {&d.ThicknessChangePos, "ThicknessChangePos", Label("杭厚変化位置")}};
        for (const auto& [p, item, own, next] : pairs) {
            const std::string* pl = line(own, next);
            get(pl, (*p)[0], 1, 8, at(item, 0));
            get(pl, (*p)[1], 9, 16, at(item, 1));
        }
    }

    void installation(ProjectData& d) {
        TipValuesRec& tv = d.TipValues;
        label(Label("鋼管杭打設工法等"));
        code(line(Label("打設工法")), d.DrivingMethod, 1, 8, "DrivingMethod", cal_field::kDrivingMethod);
        drivingRead_ = true;
        code(line(Label("杭先端支持方法")), d.PileTipCondition, 1, 8, "PileTipCondition", cal_field::kPileTip);
        constant_line(Label("杭支持層の標高"));
        constant_line(Label("杭支持層の勾配"));
        switch (d.DrivingMethod) {
            case 1:
                label(Label("打込み鋼管"));
                pile_pair(line(Label("杭先端のＮ値")), tv.tipN, "TipValues.tipN");
                pile_pair(line(Label("杭先端上に杭径４倍高さの平均Ｎ値")), tv.meanN4D, "TipValues.meanN4D");
                break;
            case 2:
                label(Label("中堀り鋼管"));
                code(line(Label("先端処理方法")), d.TipTreatment, 1, 8, "TipTreatment", cal_field::kTipTreatment);
                finish();  // the treatment decides the lines that follow
                treatmentRead_ = true;
                switch (d.TipTreatment) {
                    case 1:
                        pile_pair(line(Label("支持層への換算値入れ深さ／杭径")), tv.embedRatio, "TipValues.embedRatio");
                        pile_pair(line(Label("先端地盤平均Ｎ値")), tv.tipMeanN, "TipValues.tipMeanN");
                        break;
                    case 2: pile_pair(line(Label("杭先端位置のＮ値")), tv.tipN2, "TipValues.tipN2"); break;
                    case 3: pile_pair(line(Label("杭先端位置のＮ値")), tv.tipN3, "TipValues.tipN3"); break;
                    case 5: pile_pair(line(Label("qu:一軸圧縮強度")), tv.qu, "TipValues.qu"); break;
                    default: break;
                }
                break;
            case 3:
                label(Label("中堀り鋼管"));
                pile_pair(line(Label("開端くいの閉塞効力")), tv.plugging, "TipValues.plugging");
                pile_pair(line(Label("先端抵抗Ｎ値")), tv.tipResistN, "TipValues.tipResistN");
                break;
            default: break;
        }
    }

    void soil(SoilProfileRec& sp, const SoilProfileRec& base, int s) {
        static constexpr std::string_view kSide[2] = {NextWord("土質常数", "(前杭側)"), NextWord("土質常数", "(後杭側)")};
        const std::string side = at("SoilProfile", s);
        label(Label("土質常数"), kSide[s]);
        const Rows rows = count(line(), sp.count, kSoilLayerRoom, side + ".count");
        if (!rows.take) sp = base;  // the layers go with their count
        label(Label("標高,Ｃ0,Ｋ,負の周面摩擦ｓｗ,Ｋ値の計算法,Ｎ値,Kh"));  // the column label
        const int khEnd = v_ >= kVersioned ? 52 : 44;
        for (int i = 0; i < rows.n; ++i) {
            const std::string* l = line();
            if (!rows.take || i >= sp.count || !l) continue;
            const std::string layer = side + ".";
            get(l, sp.level[i], 1, 8, layer + at("level", i));
            get(l, sp.c0[i], 9, 16, layer + at("c0", i));
            get(l, sp.k[i], 17, 24, layer + at("k", i));
            code(l, sp.friction[i], 25, 28, layer + at("friction", i), cal_field::kFriction);
            code(l, sp.kMethod[i], 29, 32, layer + at("kMethod", i), cal_field::kKMethod);
            // The N value is a whole number (the writer writes its digits alone): a fraction would
            // be written back rounded, so it is held to the whole-number rule of the reader.
            if (const auto r = whole(l, 33, 36, layer + at("n", i), -2147483648.0, 2147483647.0))
                taken(sp.n[i], sp.n[i], layer + at("n", i), 33), sp.n[i] = *r;
            sp.kh[i] = 0;
            sp.e0[i] = 0;
            if (sp.kMethod[i] == 1) get(l, sp.kh[i], 37, khEnd, layer + at("kh", i));
            else if (sp.kMethod[i] == 5) get(l, sp.e0[i], 37, khEnd, layer + at("e0", i));
            else rest_ = Rest::zero;
        }
    }

    // The older product's files end with two optional lines.
    void old_tail(ProjectData& d) {
        d.MomentTableMode = 0;
        d.CurtainWeightInPile = 0;
        if (!in_.at_end()) code(fetch(), d.MomentTableMode, 1, 8, "MomentTableMode", cal_field::kMomentTable);
        if (!in_.at_end()) code(fetch(), d.CurtainWeightInPile, 1, 8, "CurtainWeightInPile", cal_field::kCurtainWeightInPile);
    }

    void table_line(FactorTable& t, const std::string& item) {
        const std::string* l = line();
        get(l, t.v[0][0], 1, 8, item + "[0][0]");
        get(l, t.v[0][1], 9, 16, item + "[0][1]");
        get(l, t.v[1][0], 17, 24, item + "[1][0]");
        get(l, t.v[2][0], 25, 32, item + "[2][0]");
    }

    // The wave fields that a fatigue row and a serviceability row share; breaking is the range
    // of the row's breaking switch.
    template <class Block>
    void wave_row(const std::string* l, Block& b, int i, const std::string& block, const CalWhole& breaking) {
        get(l, b.hd[i], 1, 8, block + at(".hd", i));
        get(l, b.h13[i], 9, 16, block + at(".h13", i));
        code(l, b.breaking[i], 17, 20, block + at(".breaking", i), breaking);
        code(l, b.waveLengthMode[i], 21, 24, block + at(".waveLengthMode", i), cal_field::kWaveLengthMode);
        get(l, b.t[i], 25, 32, block + at(".t", i));
        get(l, b.l[i], 33, 40, block + at(".l", i));
        get(l, b.beta[i], 41, 48, block + at(".beta", i));
        get(l, b.hb[i], 49, 58, block + at(".hb", i));
    }

    void options_and_fatigue(ProjectData& d) {
        LimitStateFactorsRec& lf = d.LimitStateFactors;
        code(line(Label("断面変化位置")), d.MomentTableMode, 1, 8, "MomentTableMode", cal_field::kMomentTable);
        code(line(Label("杭の断面/支持力計算")), d.CurtainWeightInPile, 1, 8, "CurtainWeightInPile", cal_field::kCurtainWeightInPile);
        const std::string* l = line();
        get(l, d.PressureLambda[0], 1, 8, "PressureLambda[0]");
        get(l, d.PressureLambda[1], 9, 16, "PressureLambda[1]");
        code(line(), d.DesignMethod, 1, 8, "DesignMethod", cal_field::kDesignMethod);
        l = line();
        for (int i = 0; i < 3; ++i) get(l, lf.materialConcrete[i], c8a(i), c8b(i), at("LimitStateFactors.materialConcrete", i));
        l = line();
        for (int i = 0; i < 3; ++i) get(l, lf.materialSteel[i], c8a(i), c8b(i), at("LimitStateFactors.materialSteel", i));
        for (int k = 0; k < 5; ++k) table_line(lf.loadFactor[k], at("LimitStateFactors.loadFactor", k));
        for (int k = 0; k < 2; ++k) table_line(lf.memberFactor[k], at("LimitStateFactors.memberFactor", k));
        table_line(lf.structureFactor, "LimitStateFactors.structureFactor");
        for (int j = 0; j < 4; ++j) {
            l = line();
            code(l, lf.jointCheck[j], 1, 8, at("LimitStateFactors.jointCheck", j), cal_field::kJointCheck);
            get(l, lf.jointFactor[j], 9, 16, at("LimitStateFactors.jointFactor", j));
        }
        l = line();
        get(l, d.RebarRatioPush[0], 1, 16, "RebarRatioPush[0]");
        get(l, d.RebarRatioPush[1], 17, 32, "RebarRatioPush[1]");
        l = line();
        get(l, d.RebarRatioPull[0], 1, 16, "RebarRatioPull[0]");
        get(l, d.RebarRatioPull[1], 17, 32, "RebarRatioPull[1]");
        l = line();
        get(l, d.CurtainRebar.yieldStrength, 1, 8, "CurtainRebar.yieldStrength");
        get(l, d.CurtainRebar.tensileStrength, 9, 16, "CurtainRebar.tensileStrength");
        FatigueWaveRec& fw = d.FatigueWaveBlock;
        get(line(), fw.studyTideLevel, 1, 8, "FatigueWaveBlock.studyTideLevel");
        l = line();
        get(l, fw.lambda1, 1, 8, "FatigueWaveBlock.lambda1");
        get(l, fw.lambda2, 9, 16, "FatigueWaveBlock.lambda2");
        const Rows rows = count(line(), fw.count, kFatigueRowRoom, "FatigueWaveBlock.count");
        if (!rows.take) {
            // The rows go with their count; the items read before it stay.
            const FatigueWaveRec& b = base_.FatigueWaveBlock;
            const double tide = fw.studyTideLevel, l1 = fw.lambda1, l2 = fw.lambda2;
            fw = b;
            fw.studyTideLevel = tide, fw.lambda1 = l1, fw.lambda2 = l2;
        }
        for (int r = 0; r < rows.n; ++r) {
            l = line();
            if (!rows.take || r >= fw.count) continue;
            // The Kuroda/Hiroi grid has no breaking column: a row added there keeps 0, which the
            // writer saves and the batch programs take as unset.
            wave_row(l, fw, r, "FatigueWaveBlock", cal_field::kFatigueBreakingUnread);
            get(l, fw.ni[r], 59, 68, at("FatigueWaveBlock.ni", r));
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
            wave_row(line(), lw, t, "LimitWaveBlock", cal_field::kBreaking);
        }
    }

    void rear_side(ProjectData& d) {
        if (holds(kRearSide)) {
            soil(d.SoilProfile[1], base_.SoilProfile[1], 1);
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

    void corrosion_table(CorrosionTableRec& ct, const CorrosionTableRec& base, const std::string& item) {
        const Rows rows = count(line(), ct.count, kCorrosionRangeRoom, item + ".count");
        if (!rows.take) ct = base;
        for (int i = 0; i < rows.n; ++i) {
            const std::string* l = line();
            if (!rows.take || i >= ct.count) continue;
            get(l, ct.upper[i], 1, 10, item + at(".upper", i));
            get(l, ct.rate[i], 11, 20, item + at(".rate", i));
        }
    }

    void tail_additions(ProjectData& d) {
        if (holds(kSteelGrade2)) {
            pile_pair(line(Label("杭タイプ")), d.PileType2, "PileType2", cal_field::kPileType2);
            get(line(Label("継手位置での許容応力度の低減率")), d.JointReduction, 1, 8, "JointReduction");
            pile_pair(line(), d.PileWeightCorrosion, "PileWeightCorrosion", cal_field::kPileWeightCorrosion);
        } else {
            d.PileType2 = d.PileType;
            d.JointReduction = 100.0;
            d.PileWeightCorrosion[0] = d.PileWeightCorrosion[1] = 0;
        }
        if (holds(kHeadCut)) {
            code(line(), d.PileHeadCut, 1, 8, "PileHeadCut", cal_field::kPileHeadCut);
            // The places of ConstructionMethod and NegFrictionTau: the writer puts zeros there and
            // the items are 0 after every reading, but the lines are fields like any other.
            pile_pair(line(), d.ConstructionMethod, "ConstructionMethod", cal_field::kConstructionMethod);
            get(line(), d.NegFrictionTau, 1, 8, "NegFrictionTau");
        } else {
            d.PileHeadCut = 0;
        }
        finish();
        d.ConstructionMethod[0] = d.ConstructionMethod[1] = 0;
        d.NegFrictionTau = 0;
        if (holds(kBuckling)) {
            const std::string* l = line();
            code(l, d.BucklingLengthMode, 1, 8, "BucklingLengthMode", cal_field::kBucklingLength);
            get(l, d.CurtainPileOffset, 9, 16, "CurtainPileOffset");
            get(line(), d.QuDivisor, 1, 8, "QuDivisor");
        } else {
            d.BucklingLengthMode = 0;
            d.CurtainPileOffset = (d.CurtainDim[0] + d.CurtainDim[1]) / 2;
            d.QuDivisor = 40.0;
        }
        if (holds(kCorrosionTables)) {
            corrosion_table(d.CorrosionTable[0], base_.CorrosionTable[0], "CorrosionTable[0]");
            corrosion_table(d.CorrosionTable[1], base_.CorrosionTable[1], "CorrosionTable[1]");
            get(line(), d.CurtainDim[6], 1, 8, "CurtainDim[6]");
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
            code(line(Label("杭周面に働く最大周面摩擦力度の推定")), d.MaxFrictionMethod, 1, 10, "MaxFrictionMethod",
                 cal_field::kMaxFriction);
            label(Label("ひび割れの計算方法"));
            code(line(Label("1:平成8年制定コンクリート示方書")), lw.crackMethod, 1, 10, "LimitWaveBlock.crackMethod",
                 cal_field::kCrackMethod, true);
            label(Label("塩化物イオンの検討"));
            code(line(Label("1:行わない")), lw.chlorideCheck, 1, 10, "LimitWaveBlock.chlorideCheck", cal_field::kChlorideCheck,
                 true);
            get(line(), d.ChlorideSafetyFactor, 1, 10, "ChlorideSafetyFactor");
            get(line(), lw.clim, 1, 10, "LimitWaveBlock.clim");
            get(line(), lw.c0, 1, 10, "LimitWaveBlock.c0");
            get(line(), lw.diffusionCoef, 1, 10, "LimitWaveBlock.diffusionCoef");
            get(line(), lw.crackConstant, 1, 10, "LimitWaveBlock.crackConstant");
            label(Label("杭の軸方向バネ定数の算定方法"));
            code(line(Label("0:平成8年制定道路橋示方書")), d.AxialSpringMethod, 1, 10, "AxialSpringMethod", cal_field::kAxialSpring);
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
            get(l, d.KhAlpha[0], 1, 10, "KhAlpha[0]");
            get(l, d.KhAlpha[1], 11, 20, "KhAlpha[1]");
            code(line(), d.PileStressCheckMode, 1, 10, "PileStressCheckMode", cal_field::kPileStressCheck);
            get(line(), d.SoilProfile[0].cohesionRefLevel, 1, 10, "SoilProfile[0].cohesionRefLevel");
            get(line(), d.SoilProfile[1].cohesionRefLevel, 1, 10, "SoilProfile[1].cohesionRefLevel");
            return;
        }
        d.SoilProfile[0].cohesionRefLevel = d.SoilProfile[1].cohesionRefLevel = 0;
        d.PileStressCheckMode = 0;
        d.KhAlpha = {0, 0};
    }

    // The layout ends with the line read last. A further line that holds anything but blanks or a
    // label means the file holds more than this version's layout: it was not read, and the
    // project read is not the whole of the file.
    void data_after_end() {
        finish();
        while (const std::string* l = in_.next()) {
            if (l->starts_with('$') || l->find_first_not_of(" \t") == std::string::npos) continue;
            out_.dataAfterEnd = in_.number_of(l);
            return;
        }
    }

    Lines in_;
    const ProjectData& base_;
    ReadOutcome out_;
    int v_ = 1000;
    // The line being read: the last column of the fields taken from it, what may follow them,
    // whether its end was looked at, whether a field of it is damaged, whether its label is
    // another line's, and its last field taken.
    const std::string* cur_ = nullptr;
    int end_ = 0;
    Rest rest_ = Rest::blank;
    bool checked_ = true;
    bool lineDamaged_ = false;
    bool shifted_ = false;
    // The codes that choose the lines of the wave and installation blocks have been read.
    bool formulaRead_ = false;
    bool drivingRead_ = false;
    bool treatmentRead_ = false;
    struct Last {
        std::string item;
        int from = 0;
        std::function<void()> undo;
    } last_;
};


}  // namespace

std::optional<std::string> ReadProjectFile(const std::string& path, std::string& refusal) {
    // The test is made on the opened descriptor, so nothing can be put in the file's place
    // between the test and the read, and the open does not wait: a FIFO opened for reading
    // would wait for a writer, with the window frozen meanwhile.
    refusal.clear();
    const RegularFile file = open_regular_file(path);
    if (file.status == RegularFile::cannot_open) {
        refusal = path + " ﾌｧｲﾙを開けません。";
        return std::nullopt;
    }
    if (file.status == RegularFile::not_regular) {
        refusal = path + " は通常のﾌｧｲﾙではないため開けません。";
        return std::nullopt;
    }
    const int fd = file.fd;
    const auto too_large = [&](long long size) {
        refusal = path + " ﾌｧｲﾙは大きすぎるため開けません。（" + std::to_string(size) + " ﾊﾞｲﾄ、ﾌﾟﾛｼﾞｪｸﾄﾌｧｲﾙは " +
                  std::to_string(kProjectFileLimit) + " ﾊﾞｲﾄまで）";
    };
    if (file.size > kProjectFileLimit) {
        ::close(fd);
        too_large(file.size);
        return std::nullopt;
    }
    // Read at most one byte past the bound: a file that grows meanwhile is cut off there.
    std::string bytes;
    char buf[65536];
    bool ok = true;
    while (bytes.size() <= static_cast<size_t>(kProjectFileLimit)) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        bytes.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    if (!ok) {
        refusal = path + " ﾌｧｲﾙを開けません。";
        return std::nullopt;
    }
    if (bytes.size() > static_cast<size_t>(kProjectFileLimit)) {
        too_large(static_cast<long long>(bytes.size()));
        return std::nullopt;
    }
    return bytes;
}

ReadOutcome ParseData(std::string_view bytes, const ProjectData& base) { return Reader(bytes, base).run(); }

ProjectData LoadTemplate(const FrontEndState& st) {
    std::string refusal;
    const auto bytes = ReadProjectFile(st.AppPath + "/NEWFILE.QZ2", refusal);
    if (!bytes) return ProjectData{};
    return ParseData(*bytes, ProjectData{}).data;
}

bool ReadData(const std::string& path, ProjectData& d, FrontEndState& st, UiPort& ui, const ProjectData& templ) {
    std::string refusal;
    std::optional<std::string> bytes = ReadProjectFile(path, refusal);
    if (!bytes) {
        ui.MsgBox(refusal, ProgramTitle, MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    if (bytes->empty()) {
        ui.MsgBox(path + " ﾌｧｲﾙを開けません。", ProgramTitle, MsgButtons::Ok, MsgIcon::Exclamation);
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
    if (!r.damaged.empty()) {
        // A few fields are enough to find the damage; a box is no place for a long list.
        constexpr size_t kShown = 10;
        std::string list;
        for (size_t i = 0; i < std::min(kShown, r.damaged.size()); ++i) {
            const FieldDamage& f = r.damaged[i];
            list += "\n  " + std::to_string(f.line) + " 行目 " + f.item + "「" + f.text + "」";
        }
        if (r.damaged.size() > kShown) list += "\n  …（ほか " + std::to_string(r.damaged.size() - kShown) + " 項目）";
        warning += (warning.empty() ? "" : "\n") + path + " ﾌｧｲﾙの次の項目は読めない値のため、ひな形の値にしました。" + list;
    }
    if (r.dataAfterEnd != 0)
        warning += (warning.empty() ? "" : "\n") + path + " ﾌｧｲﾙの " + std::to_string(r.dataAfterEnd) +
                   " 行目から後はﾌﾟﾛｼﾞｪｸﾄﾃﾞｰﾀの終わりを過ぎているため、読み込みませんでした。";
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
