// Page 1's binding tables and its table of partial factors, as data.
#include "BindingTables.h"

#include <algorithm>

namespace qpx::pages {

namespace {

using rows::f;

// A number box: shown and rewritten on leaving with its pattern, stored and compared as a number.
Binding number(const char* box, int i, FieldOf field, const char* shown, const char* leave, const char* guide) {
    // One pattern serves showing and another serves leaving the box, so a caller can give two. The
    // guide always lands in a one-element list: a null guide gives a list holding a null pointer,
    // not an empty list.
    return {Kind::TextBox, box, {i}, std::move(field), Shown::Pattern, shown, Stored::Number, Compared::Number, {},
            leave, {guide}};
}

// Text has no pattern for showing and none for leaving, hence the two nulls; the content is stored
// and compared as text.
Binding text(const char* box, int i, FieldOf field, const char* guide) {
    return {Kind::TextBox, box, {i}, std::move(field), Shown::Text, nullptr, Stored::Text, Compared::Text, {},
            nullptr, {guide}};
}

// An option pair whose buttons stand for the codes a and b: each on exactly at its code.
Binding codes(const char* opt, int i, int j, FieldOf field, i16 a, i16 b, std::vector<const char*> guide) {
    // The order of the arguments matters: button i goes with code a and button j with code b,
    // through the positions in the two lists.
    return {Kind::Options, opt, {i, j}, std::move(field), Shown::OnWhenEq, nullptr, Stored::Code, Compared::Code,
            {a, b}, nullptr, std::move(guide)};
}

// An option pair for 0 and anything else: one of the two is always on.
Binding zeroOrElse(const char* opt, int i, int j, FieldOf field, std::vector<const char*> guide) {
    // Button i stands for 0 and button j for the rest, so a field holding 3 turns on j. The list
    // {0, 1} gives the codes of the two buttons.
    return {Kind::Options, opt, {i, j}, std::move(field), Shown::OnWhen0Else, nullptr, Stored::Code, Compared::Code,
            {0, 1}, nullptr, std::move(guide)};
}

constexpr const char* kLevel = "##0.000";

}  // namespace

// The table is built once, on the first call, and later calls return the same vector, so
// references to its rows stay valid. The local variable hides the namespace of the same name, yet
// rows::Word still resolves, because a name before :: is looked up among namespaces and types
// only.
const std::vector<Binding>& Page1Tab1() {
    static const std::vector<Binding> rows = [] {
        std::vector<Binding> r;
        r.push_back(text("txt_gm1", 0, [](ProjectData& d) { return f(d.ProjectTitle); },
                         "業務名称を入力します。（半角60文字まで）"));
        // The guides stand in the order of StructureLevel, as one k picks both. Moving an entry
        // here without its element would put the wrong help on a box.
        const char* levelGuide[] = {
            "上部工天端高（標高 m）を入力します",
            "上部工下面高（標高 m）を入力します",
            "ｶｰﾃﾝ版の下端高（標高 m）を入力します",
            "ﾏｳﾝﾄﾞ天端高（標高 m）を入力します。ﾏｳﾝﾄﾞがなければ地盤高の値を入力します。",
            "波圧計算で使用する地盤高(標高 m)を入力します。前杭側／後杭側で地盤高が違う場合は前杭側の値を入力します",
        };
        // Level k sits in box 1 + k, as box 0 is the title: the mound top, k = 3, is box 4. The
        // lambda copies k because the table outlives the loop.
        for (int k = 0; k < 5; ++k) {
            Binding b = number("txt_gm1", 1 + k, [k](ProjectData& d) { return f(d.StructureLevel[k]); }, kLevel, kLevel,
                               levelGuide[k]);
            // A mound top of 0 is taken as the seabed.
            r.push_back(k == 3 ? rows::ZeroMeans(std::move(b), "マウンドなし、地盤高とする") : std::move(b));
        }
        const char* tideGuide[] = {"H.H.W.Lでの潮位を入力します", "H.W.Lでの潮位を入力します",
                                   "L.W.Lでの潮位を入力します", "任意潮位を入力します"};
        // The tide boxes follow on from the levels: k = 0 to 3 gives boxes 6 to 9, and box 10
        // below holds the name of the arbitrary tide.
        for (int k = 0; k < 4; ++k)
            r.push_back(number("txt_gm1", 6 + k, [k](ProjectData& d) { return f(d.TideLevel[k]); }, kLevel, kLevel,
                               tideGuide[k]));
        r.push_back(rows::Word(text("txt_gm1", 10, [](ProjectData& d) { return f(d.ArbitraryTideName); },
                                    "任意潮位の名称を入力します。（半角15文字まで）")));
        r.push_back(codes("opt_gm1", 0, 1, [](ProjectData& d) { return f(d.DesignStandard); }, 1, 2,
                          {"設計基準を指定します。基準により設計震度の入力項目が切り替わります。"}));
        // The page clears all four lists before these rows run (see Page1::Show).
        for (int k = 0; k < 4; ++k)
            r.push_back({Kind::ComboBox, "cbo_gm1", {k}, [k](ProjectData& d) { return f(d.StudyPattern[k]); },
                         Shown::ItemMinus1, nullptr, Stored::ItemPlus1, Compared::Code, {}, nullptr,
                         {"検討パターンを選択します。地震時の検討は１潮位のみ指定可能です。"}});
        // Codes 0 and 1 are matched exactly here. With zeroOrElse a stored 2 would turn on the
        // second button instead, so the two helpers are not interchangeable.
        r.push_back(codes("opt_gm1", 2, 3, [](ProjectData& d) { return f(d.DesignMethod); }, 0, 1,
                          {"杭頭部の結合計算／カーテン版の断面計算に使用する計算法を指定します。"}));
        return r;
    }();
    return rows;
}

// The rows do not follow the box numbers (box 6 comes first, then 8 to 10, then 7), so a row has
// to be found by its box and index, not by its position.
const std::vector<Binding>& Page1Tab2() {
    static const std::vector<Binding> rows = [] {
        // The coefficients and strengths show the page's decimals and, where typed, the further
        // ones the files carry: what the box shows is what is saved and calculated.
        constexpr const char* kSeismic = "##0.00#";
        constexpr const char* kStrength = "#0.0##";
        constexpr const char* kFactorsGuide = "設計震度を計算するための係数を入力します。（港湾基準）";
        constexpr const char* kDirectGuide = "設計震度を入力します。（漁港基準）";
        constexpr const char* kStrengthGuide = "ｺﾝｸﾘｰﾄの基準強度(N/mm2)を入力します。";
        std::vector<Binding> r;
        // Written out in full because the number helper stores a Number, while this field is
        // stored as an Integer.
        r.push_back({Kind::TextBox, "txt_gm2", {6}, [](ProjectData& d) { return f(d.ServiceLife); }, Shown::Pattern,
                     "#0", Stored::Integer, Compared::Number, {}, "#0", {"耐用年数を入力します。"}});
        // Code 0 goes with the coefficient typed directly in box 7, any other code with the
        // factors in boxes 8 to 10. The two guides are the ones those boxes use.
        r.push_back(zeroOrElse("opt_gm2", 2, 3, [](ProjectData& d) { return f(d.SeismicInputMode); },
                               {kDirectGuide, kFactorsGuide}));
        for (int k = 0; k < 3; ++k)
            r.push_back(number("txt_gm2", 8 + k, [k](ProjectData& d) { return f(d.SeismicFactor[k]); }, kSeismic,
                               kSeismic, kFactorsGuide));
        r.push_back(number("txt_gm2", 7, [](ProjectData& d) { return f(d.SeismicCoefficient); }, kSeismic, kSeismic,
                           kDirectGuide));
        for (int k = 0; k < 2; ++k)
            r.push_back(number("txt_gm2", 11 + k, [k](ProjectData& d) { return f(d.ConcreteStrength[k]); }, kStrength,
                               kStrength, kStrengthGuide));
        r.push_back(zeroOrElse("opt_gm2", 4, 5, [](ProjectData& d) { return f(d.MomentTableMode); },
                               {"｢杭頭固定のみ｣では杭頭ピンの計算なし、｢杭頭固定／ピン｣では杭頭ピンの計算あり。"}));
        r.push_back(zeroOrElse("opt_gm2", 6, 7, [](ProjectData& d) { return f(d.CurtainWeightInPile); },
                               {"杭の断面計算／支持力計算において、カーテン版の重量を考慮するかどうか指定します。"}));
        r.push_back(number("txt_gm2", 13, [](ProjectData& d) { return f(d.QuDivisor); }, "0.0", "#0.0",
                           "通常 40.0 ～ 80.0 の値を入力します。"));
        // By the guide, 0.0 is a meaningful entry that selects the road bridge specification, so
        // it must not be treated as an empty box. The same holds for the next row.
        r.push_back(number("txt_gm2", 0, [](ProjectData& d) { return f(d.KhAlpha[0]); }, "0.0", "#0.0",
                           "地盤反力係数の推定に用いる係数α（N値→kh値）を入力します。（0.0 の場合は道路橋示方書に従う）"));
        r.push_back(number("txt_gm2", 1, [](ProjectData& d) { return f(d.KhAlpha[1]); }, "0.0", "#0.0",
                           "地盤反力係数の推定に用いる係数α（E0値→kh値）を入力します。（0.0 の場合は道路橋示方書に従う）"));
        // The grid row carries no field accessor, so code that walks the table has to check the
        // kind before it asks a row for its field.
        r.push_back({Kind::Grid, "ZFLG_Fsk", {0, 1}, {}, Shown::Grid, nullptr, Stored::Grid, Compared::Grid, {},
                     nullptr, {kCorrosionGuide}});
        r.push_back(zeroOrElse("opt_gm2", 0, 1, [](ProjectData& d) { return f(d.AxialSpringMethod); },
                               {"杭の軸方向バネ定数の算定方法を選択します。"}));
        return r;
    }();
    return rows;
}

namespace {
// Material factors have no load case, so the last parameter is ignored. It stays in the signature
// so that all the accessors fit the one function pointer in FactorRow. They return references, so
// a box reads and writes the same element.
double& concrete(LimitStateFactorsRec& r, int ls, int) { return r.materialConcrete[ls]; }
double& steel(LimitStateFactorsRec& r, int ls, int) { return r.materialSteel[ls]; }
// The factor's number is a template argument because a plain function pointer cannot carry a
// captured value; load<2> is thus a function of its own for loadFactor[2].
template <int T> double& load(LimitStateFactorsRec& r, int ls, int c) { return r.loadFactor[T].v[ls][c]; }
template <int T> double& member(LimitStateFactorsRec& r, int ls, int c) { return r.memberFactor[T].v[ls][c]; }
double& structure(LimitStateFactorsRec& r, int ls, int c) { return r.structureFactor.v[ls][c]; }

constexpr const char* kMaterial = "各限界状態の材料係数を入力します。";
constexpr const char* kLoad = "各限界状態の荷重係数を入力します。";
constexpr const char* kMember = "各限界状態の部材係数を入力します。";
constexpr const char* kStructure = "各限界状態の構造物係数を入力します。";
// Two decimals, and a third where one is typed: the files carry three.
constexpr const char* kFactor = "#0.00#";
}  // namespace

// The second number of a row is the seismic box, -1 where the factor has none. Two rows of three
// boxes and eight of four use the numbers 0 to 37 once each; a changed row must keep that, since
// Page1Tab3 makes one binding per number.
const std::vector<FactorRow>& Page1Factors() {
    static const std::vector<FactorRow> rows = {
        {"材料係数 γm", "コンクリート", 0, -1, 1, 2, kMaterial, concrete},
        {"材料係数 γm", "鉄  筋", 3, -1, 4, 5, kMaterial, steel},
        {"荷重係数 γf", "自  重", 6, 9, 7, 8, kLoad, load<0>},
        {"荷重係数 γf", "波  圧", 10, 13, 11, 12, kLoad, load<1>},
        {"荷重係数 γf", "地震力", 14, 17, 15, 16, kLoad, load<2>},
        {"荷重係数 γf", "その他外力波圧作用時", 18, 21, 19, 20, kLoad, load<3>},
        {"荷重係数 γf", "その他外力  地 震 時", 22, 25, 23, 24, kLoad, load<4>},
        {"部材係数 γb", "曲げ･軸方向耐力", 26, 29, 27, 28, kMember, member<0>},
        {"部材係数 γb", "せん断耐力", 30, 33, 31, 32, kMember, member<1>},
        {"構造物係数 γi", "", 34, 37, 35, 36, kStructure, structure},
    };
    return rows;
}

// Flattens the factor rows into single boxes, sorts them by number and binds each through its
// row's accessor. The joint factors and the chloride factor follow as boxes 38 to 42.
const std::vector<Binding>& Page1Tab3() {
    static const std::vector<Binding> rows = [] {
        // The factor boxes in index order, each bound to the element of its row and column.
        struct Place { int index; const FactorRow* row; int limitState, loadCase; };
        std::vector<Place> places;
        // The pointers to the rows stay good because Page1Factors returns a static vector; a copy
        // of it would leave them dangling.
        for (const FactorRow& fr : Page1Factors()) {
            places.push_back({fr.ultimateWave, &fr, 0, 0});
            // Without this test the two material rows would each add a box numbered -1.
            if (fr.ultimateSeismic >= 0) places.push_back({fr.ultimateSeismic, &fr, 0, 1});
            places.push_back({fr.serviceability, &fr, 1, 0});
            places.push_back({fr.fatigue, &fr, 2, 0});
        }
        // The self-weight row adds its seismic box 9 second, ahead of lower numbers, so the sort
        // is needed for index order. The numbers are unique, so no ties arise.
        std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.index < b.index; });
        std::vector<Binding> r;
        for (const Place& p : places) {
            // Pointer and indices are copied into the lambda below, since places is gone once the
            // table is built. Box 9, for example, gets load<0> with limit state 0 and load case 1,
            // which is loadFactor[0].v[0][1].
            auto* at = p.row->at;
            const int ls = p.limitState, lc = p.loadCase;
            r.push_back(number("txt_gm13", p.index, [at, ls, lc](ProjectData& d) { return f(at(d.LimitStateFactors, ls, lc)); },
                               kFactor, kFactor, p.row->guide));
        }
        constexpr const char* kJointGuide = "杭頭部の結合計算で使用する部材係数を入力します。";
        constexpr const char* kCheckGuide = "杭頭部の結合計算で検討する項目をチェックします。";
        // Each joint factor is followed by its check box: k = 2 gives text box 40 and check box 2,
        // both for element 2.
        for (int k = 0; k < 4; ++k) {
            r.push_back(number("txt_gm13", 38 + k, [k](ProjectData& d) { return f(d.LimitStateFactors.jointFactor[k]); },
                               kFactor, kFactor, kJointGuide));
            r.push_back({Kind::CheckBox, "chk_gm13", {k}, [k](ProjectData& d) { return f(d.LimitStateFactors.jointCheck[k]); },
                         Shown::Check, nullptr, Stored::Check, Compared::Code, {}, nullptr, {kCheckGuide}});
        }
        r.push_back(number("txt_gm13", 42, [](ProjectData& d) { return f(d.ChlorideSafetyFactor); }, kFactor, kFactor,
                           nullptr));
        return r;
    }();
    return rows;
}

}  // namespace qpx::pages
