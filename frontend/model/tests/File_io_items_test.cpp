// The items of the project file as the pages name them: every element of every field of the
// table has a page wording, and none of them lets a name of the program's data through.
#include "File_io_items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <set>

using namespace qpx;

namespace {

// What a member of the program's data looks like inside a text: an ASCII word of five letters or
// more ("ServiceLife", "count"), a lower-case letter before an upper-case one ("tipN"), a member
// access ("Rebar.pitch") or an index ("[0]"). The pages' own short words (X(m), Clim, E0, H.W.L.,
// hb) are none of these.
bool looksLikeProgramData(const std::string& s) {
    static const std::regex leak(R"([A-Za-z]{5,}|[a-z][A-Z]|[A-Za-z]\.[a-z]|\[\d+\])");
    return std::regex_search(s, leak);
}

// Calls f with every index vector within the rooms.
void eachElement(const std::vector<int>& room, const std::function<void(const std::vector<int>&)>& f) {
    std::vector<int> i(room.size(), 0);
    while (true) {
        f(i);
        size_t k = 0;
        while (k < i.size() && ++i[k] == room[k]) i[k++] = 0;
        if (k == i.size()) return;
    }
}

}  // namespace

TEST(ItemWording, EveryElementOfEveryFieldHasAPageWording) {
    static const char* const kPages[] = {"〔基本条件〕", "〔波条件〕", "〔上部工〕", "〔ｶｰﾃﾝ版〕", "〔杭寸法〕",
                                         "〔打設条件〕", "〔土質条件〕", "〔その他外力〕", "〔ﾍﾟｰｼﾞにない項目〕"};
    size_t elements = 0;
    for (const File_io::ItemWordingRec& r : File_io::ItemWordings()) {
        SCOPED_TRACE(r.pattern);
        std::set<std::string> seen;
        eachElement(r.room, [&](const std::vector<int>& i) {
            const std::string w = r.words(i);
            ++elements;
            EXPECT_TRUE(std::any_of(std::begin(kPages), std::end(kPages), [&](const char* p) { return w.starts_with(p); }))
                << w;
            EXPECT_FALSE(looksLikeProgramData(w)) << w;
            // Two elements of one field never read alike: the row or the pile is always told.
            EXPECT_TRUE(seen.insert(w).second) << w;
        });
    }
    EXPECT_GT(elements, 500u);
}

TEST(ItemWording, ModelNamesAsTheReaderAndTheWriterGiveThem) {
    const struct {
        const char* name;
        const char* words;
    } cases[] = {
        {"ServiceLife", "〔基本条件〕耐用年数（腐食）"},
        {"TipValues.tipN[0]", "〔打設条件〕N1：杭先端位置でのN値（打ち込み鋼管、前杭）"},
        {"DesignMethod", "〔基本条件〕設計法"},
        {"TipTreatment", "〔打設条件〕中堀り鋼管の先端処理方法"},
        {"SuperPointX[0]", "〔上部工〕X(m)（構成点座標 1行目）"},
        {"PileLength[1]", "〔杭寸法〕杭　長（後杭）"},
        {"CurtainDim[1]", "〔ｶｰﾃﾝ版〕寸法 ｂ（形状）"},
        {"SoilProfile[1].n[14]", "〔土質条件〕N値(回)（後杭側 15行目）"},
        // The reader names a fatigue row's field after the field, the writer after the row: the
        // indices count in their order only.
        {"FatigueWaveBlock.hd[2]", "〔ｶｰﾃﾝ版〕波高HD(m)（波条件〔疲労限界用〕 3行目）"},
        {"FatigueWaveBlock[2].hd", "〔ｶｰﾃﾝ版〕波高HD(m)（波条件〔疲労限界用〕 3行目）"},
        {"LimitWaveBlock.t[3]", "〔ｶｰﾃﾝ版〕周期Ｔ(s)（波条件〔使用限界用〕 任意潮位）"},
        {"LimitStateFactors.loadFactor[2][0][1]", "〔基本条件〕荷重係数 γf 地震力（終局限界 地震時）"},
        {"LimitStateFactors.structureFactor[2][0]", "〔基本条件〕構造物係数 γi（疲労限界）"},
        {"ZoneCorrosionRate[0]", "〔ﾍﾟｰｼﾞにない項目〕腐食速度 H.W.L以上"},
        // A label line of the file is named by its label; a name the table lacks leaks nothing.
        {"$寸法", "$寸法"},
        {"NoSuchField[3]", "（不明な項目）"},
        {"ServiceLife[0]", "（不明な項目）"},
    };
    for (const auto& c : cases) EXPECT_EQ(File_io::ItemWording(c.name), c.words) << c.name;
}
