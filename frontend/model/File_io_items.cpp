// The table that words each project-file item as its page, box or grid cell names it.
#include "File_io_items.h"

#include <map>

namespace qpx::File_io {

namespace {

using Idx = std::vector<int>;
using S = std::string;

// The element i of a list of names; an index beyond it (never made by the reader or the writer)
// by its number.
S pick(std::initializer_list<const char*> names, int i) {
    // The bounds test must come before the pointer step, as reading past the list is undefined.
    // The number given for an unlisted index counts from one, as row() does: index 7 in a list of
    // four names gives "8".
    if (i >= 0 && i < static_cast<int>(names.size())) return *(names.begin() + i);
    return std::to_string(i + 1);
}
// Model indices start at zero and the grid rows at one, so index 2 reads "3行目".
S row(int i) { return std::to_string(i + 1) + "行目"; }
// The first literal is made a std::string so that the + joins text; two bare character pointers
// cannot be added.
S page(const char* name, const S& item) { return S("〔") + name + "〕" + item; }

// The tide levels as page 1 names its boxes, and as the wave grids name their rows.
S tideBox(int t) { return pick({"Ｈ．Ｈ．Ｗ．Ｌ", "Ｈ．Ｗ．Ｌ", "Ｌ．Ｗ．Ｌ", "任意潮位"}, t); }
// The order must stay that of tideBox: both take the same tide index, so index 2 is L.W.L. in a
// box as well as in a grid row.
S tideRow(int t) { return pick({"H.H.W.L.", "H.W.L.", "L.W.L.", "任意潮位"}, t); }
S pile(int p) { return pick({"前杭", "後杭"}, p); }
// Index 0 is the front side, the same numbering build_side goes by when it shields side 0 down to
// the curtain-plate bottom.
S side(int s) { return pick({"前杭側", "後杭側"}, s); }
// The index is the load case, 0 for wave pressure and 1 for earthquake, in the same order as the
// case c of limitState below.
S time(int s) { return pick({"波圧時", "地震時"}, s); }
// A partial factor's column on page 1: the limit state, and for the ultimate state the load case.
S limitState(int ls) { return pick({"終局限界", "使用限界", "疲労限界"}, ls); }
// The wave case is spelled out just for the ultimate state, the one that has two columns: (0, 0)
// gives "終局限界 波圧作用時", (0, 1) gives "終局限界 地震時", and (1, 0) is plain "使用限界".
S limitState(int ls, int c) { return limitState(ls) + (c == 0 ? (ls == 0 ? " 波圧作用時" : "") : " 地震時"); }

constexpr const char* kP1 = "基本条件";
constexpr const char* kP2 = "波条件";
constexpr const char* kP3 = "上部工";
constexpr const char* kP4 = "ｶｰﾃﾝ版";
constexpr const char* kP5 = "杭寸法";
constexpr const char* kP6 = "打設条件";
constexpr const char* kP7 = "土質条件";
constexpr const char* kP8 = "その他外力";
constexpr const char* kNoPage = "ﾍﾟｰｼﾞにない項目";

// A field with one wording.
ItemWordingRec one(S pattern, const char* p, const char* item) {
    // The closure keeps the bare pointers, not copies of the text, and lives on in the table, so p
    // and item must be string literals or otherwise outlast the program's use of it. The empty
    // room means that a name with any index does not match this entry.
    return {pattern, [p, item](const Idx&) { return page(p, item); }, {}};
}
// A box of page 5 or 6 with a front and a rear pile.
ItemWordingRec perPile(S pattern, const char* p, const char* item, const char* frame = nullptr) {
    // The frame is the group box on the page that holds the item. It is optional, and like the
    // other pointers it is kept uncopied by the closure, so pass a literal.
    return {pattern,
            [p, item, frame](const Idx& i) {
                // With a frame the pile follows it, as in "（打ち込み鋼管、前杭）"; without one the brackets
                // hold just "（前杭）". Both arms of the choice are std::string so that they have one
                // type.
                return page(p, S(item) + "（" + (frame ? S(frame) + "、" : S()) + pile(i[0]) + "）");
            },
            {2}};
}
// A column of a wave grid: page 2's (rows by tide), page 4's serviceability grid (by tide) and
// its fatigue grid (numbered rows).
ItemWordingRec waveCell(S pattern, const char* heading) {
    // The room of 4 matches the four names in tideRow; a further tide level needs both changed,
    // and the room in serviceCell too.
    return {pattern, [heading](const Idx& i) { return page(kP2, S(heading) + "（" + tideRow(i[0]) + "）"); }, {4}};
}
ItemWordingRec serviceCell(S pattern, const char* heading) {
    // The headings are largely those of page 2's grid, so the frame name in the brackets, with the
    // page name, is what tells the user which grid is meant.
    return {pattern,
            [heading](const Idx& i) { return page(kP4, S(heading) + "（波条件〔使用限界用〕 " + tideRow(i[0]) + "）"); },
            {4}};
}
ItemWordingRec fatigueCell(S pattern, const char* heading) {
    // The index here is a wave rank and not a tide level, hence a row number and a room of 20.
    return {pattern,
            [heading](const Idx& i) { return page(kP4, S(heading) + "（波条件〔疲労限界用〕 " + row(i[0]) + "）"); },
            {20}};
}
ItemWordingRec soilCell(S pattern, const char* heading) {
    // Indices come in the order they stand in the name: the side follows SoilProfile and the layer
    // follows the field, so i[0] is the side and i[1] the layer. Swapping them would still compile
    // and would word the wrong cell.
    return {pattern, [heading](const Idx& i) { return page(kP7, S(heading) + "（" + side(i[0]) + " " + row(i[1]) + "）"); },
            {2, 15}};
}
// A row of page 1's partial factors: the file holds [0][0], [0][1], [1][0] and [2][0].
ItemWordingRec factorTable(S pattern, const char* frame, std::initializer_list<const char*> rows) {
    // The names are copied because the array behind an initializer_list ends with the call, while
    // the closure below is used long after it.
    std::vector<S> names(rows.begin(), rows.end());
    // A table of one row has no row index in its model names, so its elements carry two indices
    // (limit state, load case) instead of three.
    const bool many = names.size() > 1;
    return {pattern,
            [frame, names, many](const Idx& i) {
                // For loadFactor[2][0][1] the table is 2 and at is 1, so the limit state is i[1] =
                // 0 and the case i[2] = 1, giving "〔基本条件〕荷重係数 γf 地震力（終局限界 地震時）". With a single
                // row, at is 0 and the two indices are read from the start.
                const int table = many ? i[0] : 0;
                const size_t at = many ? 1 : 0;
                S item = frame;
                // The first row name decides for the whole table: if it is empty, the frame stands
                // alone without a trailing blank.
                if (!names[0].empty()) item += " " + names[static_cast<size_t>(table)];
                return page(kP1, item + "（" + limitState(i[at], i[at + 1]) + "）");
            },
            many ? std::vector<int>{static_cast<int>(names.size()), 3, 2} : std::vector<int>{3, 2}};
}

// Builds the entries in page order, for the maintainer's sake; lookup goes by pattern, so the
// order has no effect there. Each pattern must occur once, since the map in ItemWording keeps the
// first of two equal ones. The numbers in each room list must follow the indices in the name.
std::vector<ItemWordingRec> build() {
    std::vector<ItemWordingRec> t;
    // Page 1, tab 1
    t.push_back(one("ProjectTitle", kP1, "業務名称"));
    t.push_back(one("DesignStandard", kP1, "設計基準"));
    t.push_back(one("DesignMethod", kP1, "設計法"));
    // The names follow the model's index order, which build_side also relies on: it starts from
    // StructureLevel[1], the underside of the superstructure, and shields down to
    // StructureLevel[2], the curtain-plate bottom.
    t.push_back({"StructureLevel",
                 [](const Idx& i) {
                     return page(kP1, pick({"ａ：上部工天端", "ｂ：上部工下面", "ｃ：ｶｰﾃﾝ版下端", "ｄ：ﾏｳﾝﾄﾞ天端", "ｅ：地盤"}, i[0]) +
                                          "（形状高さ）");
                 },
                 {5}});
    t.push_back({"TideLevel", [](const Idx& i) { return page(kP1, tideBox(i[0]) + " 潮位（検討潮位）"); }, {4}});
    t.push_back({"StudyPattern", [](const Idx& i) { return page(kP1, tideBox(i[0]) + " 検討パターン（検討潮位）"); }, {4}});
    t.push_back(one("ArbitraryTideName", kP1, "任意潮位名称"));
    // Page 1, tab 2
    t.push_back({"CorrosionTable.count", [](const Idx& i) { return page(kP1, "腐食の範囲の数（" + side(i[0]) + "）"); }, {2}});
    // Two indices, the side and then the range: CorrosionTable[1].upper[0] is the first range of
    // the rear side. The rate below takes the same pair.
    t.push_back({"CorrosionTable.upper",
                 [](const Idx& i) { return page(kP1, "範囲上限 (標高)（腐食 " + side(i[0]) + " " + row(i[1]) + "）"); },
                 {2, 8}});
    t.push_back({"CorrosionTable.rate",
                 [](const Idx& i) { return page(kP1, "腐食速度(mm/年)（腐食 " + side(i[0]) + " " + row(i[1]) + "）"); },
                 {2, 8}});
    t.push_back(one("ServiceLife", kP1, "耐用年数（腐食）"));
    t.push_back({"KhAlpha",
                 [](const Idx& i) {
                     return page(kP1, "地盤反力係数の推定に用いる係数α（" + pick({"N値→kh値", "E0値→kh値"}, i[0]) + "）");
                 },
                 {2}});
    t.push_back(one("AxialSpringMethod", kP1, "杭の軸方向バネ定数の設定"));
    t.push_back(one("SeismicInputMode", kP1, "設計震度（直接入力／係数より計算）"));
    t.push_back(one("SeismicCoefficient", kP1, "直接入力（設計震度）"));
    t.push_back({"SeismicFactor",
                 [](const Idx& i) { return page(kP1, pick({"地域別震度", "地盤種別係数", "重要度係数"}, i[0]) + "（設計震度）"); },
                 {3}});
    t.push_back({"ConcreteStrength",
                 [](const Idx& i) { return page(kP1, pick({"上部工", "カーテン版"}, i[0]) + "（ｺﾝｸﾘｰﾄ基準強度）"); },
                 {2}});
    t.push_back(one("MomentTableMode", kP1, "曲げモーメント表"));
    t.push_back(one("CurtainWeightInPile", kP1, "杭の断面計算/支持力計算"));
    t.push_back(one("QuDivisor", kP1, "粘性土Ｃ→Ｎ値計算時に使用する式 qu=N/X の分母の値（X）"));
    // Page 1, tab 3
    t.push_back({"LimitStateFactors.materialConcrete",
                 [](const Idx& i) { return page(kP1, "材料係数 γm コンクリート（" + limitState(i[0]) + "）"); },
                 {3}});
    t.push_back({"LimitStateFactors.materialSteel",
                 [](const Idx& i) { return page(kP1, "材料係数 γm 鉄筋（" + limitState(i[0]) + "）"); },
                 {3}});
    // The order of the rows is the meaning of the first index, so a row may not be moved without
    // moving the factors in the model. The room of that index follows from the length of the list.
    t.push_back(factorTable("LimitStateFactors.loadFactor", "荷重係数 γf",
                            {"自重", "波圧", "地震力", "その他外力波圧作用時", "その他外力地震時"}));
    t.push_back(factorTable("LimitStateFactors.memberFactor", "部材係数 γb", {"曲げ･軸方向耐力", "せん断耐力"}));
    t.push_back(factorTable("LimitStateFactors.structureFactor", "構造物係数 γi", {""}));
    // Static, so that the two entries below can call it without capturing it; their closures are
    // still called after build has returned.
    static const auto jointCheck = [](int j) {
        return pick({"押し抜きせん断の検討", "軸方向力に対する検討", "杭頭モーメントに対する検討",
                     "水平方向の押し抜きせん断応力度の検討"},
                    j);
    };
    t.push_back({"LimitStateFactors.jointCheck",
                 [](const Idx& i) { return page(kP1, jointCheck(i[0]) + "（杭頭部の結合計算）"); }, {4}});
    // The same four names as the check switch above, so the leading "部材係数 γb" is what separates a
    // joint's factor from its switch.
    t.push_back({"LimitStateFactors.jointFactor",
                 [](const Idx& i) { return page(kP1, "部材係数 γb " + jointCheck(i[0]) + "（杭頭部の結合計算）"); }, {4}});
    t.push_back(one("ChlorideSafetyFactor", kP1, "塩化物イオン濃度の安全係数 γcl（使用限界）"));
    // Page 2
    t.push_back(one("WaveFormula", kP2, "波圧算定式"));
    t.push_back(one("WaveActionRange", kP2, "波圧作用範囲"));
    t.push_back({"PressureLambda", [](const Idx& i) { return page(kP2, pick({"λ1", "λ2"}, i[0]) + "（波圧の補正係数）"); }, {2}});
    t.push_back(waveCell("BreakingEffect", "砕波の影響"));
    t.push_back(waveCell("SigWaveHeight", "有義波高H1/3(m)"));
    t.push_back(waveCell("DesignWaveHeight", "波高HD(m)"));
    t.push_back(waveCell("WaveLengthMode", "波長ＳＷ"));
    t.push_back(waveCell("WavePeriod", "周期Ｔ(s)"));
    t.push_back(waveCell("WaveLength", "波長Ｌ(m)"));
    t.push_back(waveCell("IncidentAngle", "入射角β (度)"));
    t.push_back(waveCell("TroughCheck", "引き波ＳＷ"));
    t.push_back(waveCell("UpliftMode", "揚圧力ＳＷ"));
    t.push_back(waveCell("BreakingDepthLevel", "hbでの地盤高(m)"));
    // Page 3
    t.push_back(one("SuperPointCount", kP3, "構成点の数（構成点座標）"));
    t.push_back({"SuperPointX", [](const Idx& i) { return page(kP3, "X(m)（構成点座標 " + row(i[0]) + "）"); }, {50}});
    t.push_back({"SuperPointY", [](const Idx& i) { return page(kP3, "Y(m)（構成点座標 " + row(i[0]) + "）"); }, {50}});
    t.push_back({"SuperUnitWeight", [](const Idx& i) { return page(kP3, pick({"γ", "γ’"}, i[0]) + "（単位体積重量）"); }, {2}});
    // Page 4, the plate
    t.push_back(one("CurtainType", kP4, "形状（Type）"));
    t.push_back({"CurtainDim",
                 [](const Idx& i) { return page(kP4, "寸法 " + pick({"ａ", "ｂ", "ｃ", "ｄ", "ｅ", "ｎ", "g"}, i[0]) + "（形状）"); },
                 {7}});
    t.push_back(one("CurtainPileOffset", kP4, "カーテン版前面から杭中心までの距離"));
    t.push_back({"CurtainUnitWeight",
                 [](const Idx& i) { return page(kP4, pick({"空中重量 γ", "水中重量 γ’"}, i[0]) + "（単位体積重量）"); },
                 {2}});
    // Stands beside its own members such as CurtainRebar.pitch. Patterns are compared whole, so
    // the shorter one does not catch the longer ones.
    t.push_back(one("CurtainRebar", kP4, "鉄筋"));
    t.push_back(one("CurtainRebar.pitch", kP4, "ピッチ（鉄筋）"));
    t.push_back(one("CurtainRebar.allowStress", kP4, "許容応力度（鉄筋）"));
    t.push_back(one("CurtainRebar.cover", kP4, "かぶり厚（鉄筋）"));
    t.push_back(one("CurtainRebar.yieldStrength", kP4, "引張降伏強度（鉄筋）"));
    t.push_back(one("CurtainRebar.tensileStrength", kP4, "引張強度（鉄筋）"));
    // Page 4, the waves of the limit states
    static constexpr std::pair<const char*, const char*> kWaveFields[] = {
        {"hd", "波高HD(m)"}, {"h13", "有義波高H1/3(m)"}, {"breaking", "砕波の影響"}, {"waveLengthMode", "波長ＳＷ"},
        {"t", "周期Ｔ(s)"},  {"l", "波長Ｌ(m)"},         {"beta", "入射角β (度)"},  {"hb", "hbでの地盤高(m)"}};
    // Each pair makes two entries, one for the four tide rows and one for the twenty numbered
    // rows: "hd" gives LimitWaveBlock.hd and FatigueWaveBlock.hd. The heading pointer outlives the
    // loop because it points at a literal.
    for (const auto& [field, heading] : kWaveFields) {
        t.push_back(serviceCell(S("LimitWaveBlock.") + field, heading));
        t.push_back(fatigueCell(S("FatigueWaveBlock.") + field, heading));
    }
    // Outside the loop because a count of occurrences has a column in the fatigue grid alone.
    t.push_back(fatigueCell("FatigueWaveBlock.ni", "発生回数 (千回)"));
    t.push_back(one("FatigueWaveBlock.count", kP4, "波高ランクの数（波条件〔疲労限界用〕）"));
    t.push_back(one("FatigueWaveBlock.lambda1", kP4, "λ1（波圧の補正係数〔共通項目〕）"));
    t.push_back(one("FatigueWaveBlock.lambda2", kP4, "λ2（波圧の補正係数〔共通項目〕）"));
    t.push_back(one("FatigueWaveBlock.studyTideLevel", kP4, "検討潮位〔共通項目〕"));
    t.push_back(one("LimitWaveBlock.crackMethod", kP4, "曲げひび割れの検討方法"));
    t.push_back(one("LimitWaveBlock.chlorideCheck", kP4, "塩化物イオン濃度の検討"));
    t.push_back(one("LimitWaveBlock.clim", kP4, "Clim（塩化物イオン濃度の検討）"));
    t.push_back(one("LimitWaveBlock.c0", kP4, "Co（塩化物イオン濃度の検討）"));
    t.push_back(one("LimitWaveBlock.diffusionCoef", kP4, "Dk（塩化物イオン濃度の検討）"));
    t.push_back(one("LimitWaveBlock.crackConstant", kP4, "Do（塩化物イオン濃度の検討）"));
    // Page 5
    t.push_back(one("PileRowSpacing", kP5, "杭縦断方向間隔"));
    t.push_back(perPile("PileType", kP5, "杭の種類"));
    t.push_back(perPile("PileSpacing", kP5, "杭間隔 a"));
    t.push_back(perPile("PileLength", kP5, "杭　長"));
    t.push_back(perPile("EmbedLength", kP5, "埋込長 b"));
    t.push_back(perPile("PileDiameter", kP5, "杭　径"));
    t.push_back(perPile("PileAngle", kP5, "傾斜角 c"));
    t.push_back(perPile("PushEffectiveHeight", kP5, "押込み有効厚 d"));
    t.push_back(perPile("PullEffectiveHeight", kP5, "引抜き有効厚 e"));
    t.push_back(perPile("RebarRatioPush", kP5, "押込み時鉄筋比"));
    t.push_back(perPile("RebarRatioPull", kP5, "引抜き時鉄筋比"));
    // The 1 and 2 that end these names belong to the pattern; just a number in square brackets is
    // taken as an index.
    t.push_back(perPile("PileThickness1", kP5, "杭厚さ １"));
    t.push_back(perPile("PileThickness2", kP5, "杭厚さ ２"));
    t.push_back(perPile("ThicknessChangePos", kP5, "変化位置"));
    t.push_back(perPile("PileType2", kP5, "杭の種類２"));
    t.push_back(perPile("ConstructionMethod", kP5, "工法"));
    t.push_back(one("JointReduction", kP5, "継手位置許容応力度低減率（％）"));
    t.push_back(one("NegFrictionTau", kP5, "負の周面摩擦力 τ"));
    t.push_back(one("PileTipCondition", kP5, "杭先端支持条件"));
    t.push_back(one("PileHeadCut", kP5, "杭頭部水平カット"));
    t.push_back(one("BucklingLengthMode", kP5, "座屈長計算方法"));
    t.push_back(one("PileStressCheckMode", kP5, "杭の応力照査"));
    // Page 6
    t.push_back(one("DrivingMethod", kP6, "鋼管杭打設工法"));
    t.push_back(one("TipTreatment", kP6, "中堀り鋼管の先端処理方法"));
    t.push_back(perPile("TipValues.tipN", kP6, "N1：杭先端位置でのN値", "打ち込み鋼管"));
    t.push_back(perPile("TipValues.meanN4D", kP6, "N2：杭先端から上方へ杭径の４倍までの範囲における平均N値", "打ち込み鋼管"));
    t.push_back(perPile("TipValues.plugging", kP6, "η：開端くいの閉塞効力", "埋め込みくい"));
    t.push_back(perPile("TipValues.tipResistN", kP6, "N：先端抵抗N値", "埋め込みくい"));
    t.push_back(perPile("TipValues.embedRatio", kP6, "a：支持層への換算根入れ／杭径", "最終打撃方式"));
    t.push_back(perPile("TipValues.tipMeanN", kP6, "N：先端地盤平均N値", "最終打撃方式"));
    // This item and the next have the same wording, so without the frame (sand or gravel at the
    // tip) a message could not tell them apart.
    t.push_back(perPile("TipValues.tipN2", kP6, "N：杭先端位置のN値", "ｾﾒﾝﾄﾐﾙｸ噴出攪拌方式 先端砂層"));
    t.push_back(perPile("TipValues.tipN3", kP6, "N：杭先端位置のN値", "ｾﾒﾝﾄﾐﾙｸ噴出攪拌方式 先端砂礫層"));
    t.push_back(perPile("TipValues.qu", kP6, "qu：一軸圧縮強度", "ｺﾝｸﾘｰﾄ打設方式 硬質粘性土層"));
    // The index chooses between the pushed and the pulled pile, not front and rear, so perPile
    // would name it wrongly.
    t.push_back({"PileWeightCorrosion",
                 [](const Idx& i) { return page(kP6, pick({"押し込み杭", "引き抜き杭"}, i[0]) + "（支持力計算で使用する杭重量）"); },
                 {2}});
    t.push_back(one("MaxFrictionMethod", kP6, "杭周面に働く最大周面摩擦力度の推定"));
    // Page 7
    t.push_back({"SoilProfile.count", [](const Idx& i) { return page(kP7, "土層数（" + side(i[0]) + "）"); }, {2}});
    t.push_back(soilCell("SoilProfile.level", "層上限の標高(m)"));
    t.push_back(soilCell("SoilProfile.c0", "粘着力Co"));
    t.push_back(soilCell("SoilProfile.k", "粘着勾配K"));
    t.push_back(soilCell("SoilProfile.friction", "周面摩擦"));
    t.push_back(soilCell("SoilProfile.kMethod", "Kh値の計算方法"));
    t.push_back(soilCell("SoilProfile.n", "N値(回)"));
    t.push_back(soilCell("SoilProfile.kh", "地盤反力係数 Kh"));
    t.push_back(soilCell("SoilProfile.e0", "変形係数 E0"));
    // One value per side and not per layer, so it has a single index and cannot go through
    // soilCell.
    t.push_back({"SoilProfile.cohesionRefLevel", [](const Idx& i) { return page(kP7, "粘着力基準高(m)（" + side(i[0]) + "）"); },
                 {2}});
    // Page 8
    t.push_back({"ExtForceName", [](const Idx& i) { return page(kP8, "名称（" + time(i[0]) + "）"); }, {2}});
    t.push_back({"ExtForceV", [](const Idx& i) { return page(kP8, "鉛直力 作用力（" + time(i[0]) + "）"); }, {2}});
    t.push_back({"ExtForceX", [](const Idx& i) { return page(kP8, "鉛直力 作用位置 X（" + time(i[0]) + "）"); }, {2}});
    t.push_back({"ExtForceH", [](const Idx& i) { return page(kP8, "水平力 作用力（" + time(i[0]) + "）"); }, {2}});
    t.push_back({"ExtForceY", [](const Idx& i) { return page(kP8, "水平力 作用位置 Y（" + time(i[0]) + "）"); }, {2}});
    // Kept in the file, shown on no page: named by their labels there.
    t.push_back({"ZoneCorrosionRate",
                 [](const Idx& i) {
                     // The order is the one build_side reads: rate 0 above TideLevel[1], then 1
                     // and 2 down to the seabed, 3 from the seabed down through
                     // CorrosionSeabedDepth, and 4 below that. When that depth is 0, rate 4 starts
                     // at the seabed and rate 3 is not used.
                     return page(kNoPage, "腐食速度 " + pick({"H.W.L以上", "H.W.L～L.W.L-1.0m", "L.W.L-1.0m～海底部",
                                                              "海底部～防食用海底面", "海底泥層中"},
                                                             i[0]));
                 },
                 {5}});
    t.push_back(one("CorrosionSeabedDepth", kNoPage, "防食用海底面深さ"));
    t.push_back(one("CurtainCorrosion", kNoPage, "ｶｰﾃﾝｳｵｰﾙ内の腐食"));
    return t;
}

}  // namespace

// Walks the name once, moving each bracketed number to the index list and copying all other
// characters to the pattern. "LimitStateFactors.loadFactor[2][0][1]" gives
// "LimitStateFactors.loadFactor" and {2, 0, 1}.
std::pair<std::string, std::vector<int>> SplitModelName(std::string_view name) {
    std::string pattern;
    Idx idx;
    // The loop header has no step: i moves past a whole index or on by one character, depending on
    // the branch taken.
    for (size_t i = 0; i < name.size();) {
        if (name[i] == '[') {
            const size_t close = name.find(']', i);
            if (close != std::string_view::npos) {
                int v = 0;
                // Empty brackets hold no number, so "[]" stays in the pattern as text.
                bool digits = close > i + 1;
                for (size_t k = i + 1; k < close; ++k) {
                    // One character that is no digit spoils the group; the value gathered so far
                    // is then dropped. For "[12]" v goes from 1 to 12.
                    if (name[k] < '0' || name[k] > '9') digits = false;
                    else v = v * 10 + (name[k] - '0');
                }
                if (digits) {
                    idx.push_back(v);
                    i = close + 1;
                    // Skips the copy below, which would otherwise put the character after the
                    // bracket into the pattern without testing it for a new index, as in "[2][0]".
                    continue;
                }
            }
        }
        // Also reached by a '[' that opens no index. It is copied as it stands, and the rest of
        // its group follows on later passes, so "a[x]" comes back whole.
        pattern += name[i++];
    }
    return {pattern, idx};
}

const std::vector<ItemWordingRec>& ItemWordings() {
    // Built on the first call and kept to the end of the program, so references and pointers to
    // its entries stay valid. The map in ItemWording depends on that.
    static const std::vector<ItemWordingRec> table = build();
    return table;
}

std::string ItemWording(std::string_view modelName) {
    // Model names begin with an ASCII letter; a label of the file begins with "$" or a kanji.
    const char first = modelName.empty() ? '\0' : modelName[0];
    // Plain range tests, not isalpha: the first byte of a kanji in UTF-8 may be a negative char,
    // which isalpha does not accept. An empty name has '\0' here and comes back empty.
    if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))) return std::string(modelName);
    // Made once, on the first model name asked for. It holds pointers into the table of
    // ItemWordings and not copies, so that table must not be changed or rebuilt afterwards.
    static const std::map<std::string, const ItemWordingRec*, std::less<>> byPattern = [] {
        std::map<std::string, const ItemWordingRec*, std::less<>> m;
        for (const ItemWordingRec& r : ItemWordings()) m.emplace(r.pattern, &r);
        return m;
    }();
    auto [pattern, idx] = SplitModelName(modelName);
    const auto it = byPattern.find(pattern);
    // The count of indices must match before words is called, as the closures read i[0], i[1] and
    // so on without a test of their own. "SoilProfile.n[2]" has one index where two are needed and
    // ends here. The values are not compared with room.
    if (it == byPattern.end() || idx.size() != it->second->room.size()) return "（不明な項目）";
    // For "TideLevel[1]" the pattern is TideLevel and idx is {1}, and the entry gives "〔基本条件〕Ｈ．Ｗ．Ｌ
    // 潮位（検討潮位）".
    return it->second->words(idx);
}

}  // namespace qpx::File_io
