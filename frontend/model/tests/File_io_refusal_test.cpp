// A batch program's refusal of a value of the calculation input, in the pages' words: the line
// the message names is the line the writer recorded its items for.
#include "File_io.h"
#include "SampleModels.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace qpx;

constexpr const char* kHead = "入力データファイル[TZN_WIN.CAL]の";

// The line (from 1) of the calculation input that holds the item name.
int lineOf(const std::vector<std::vector<File_io::LineItem>>& lines, const std::string& name) {
    for (size_t i = 0; i < lines.size(); ++i)
        for (const File_io::LineItem& it : lines[i])
            if (it.name == name) return static_cast<int>(i) + 1;
    ADD_FAILURE() << name << " is on no line";
    return 0;
}

std::string at(int line) { return kHead + std::to_string(line) + "行目："; }

TEST(CalcMessageInPageWords, NamesTheItemOfTheLineAndKeepsTheRest) {
    ProjectData d = qpx_test_models::TemplateProject();
    d.SoilProfile[1].kMethod[1] = 5;  // a layer whose line carries E0
    const auto lines = File_io::LineItems(d);
    const int plate = lineOf(lines, "CurtainDim[0]");
    const int pull = lineOf(lines, "PullEffectiveHeight[0]");
    const int layer = lineOf(lines, "SoilProfile[1].level[1]");
    const int reduction = lineOf(lines, "JointReduction");
    // Lines of one item, of two piles and of a soil layer: the line gives way to the item, and
    // on a line of several the one the message names is taken, else the row is named and its
    // first item taken.
    const struct {
        const char* what;
        std::string message, text;
        const char* item;  // nullptr: none
    } cases[] = {
        {"a line of one item", at(plate) + "カーテン版の寸法ａと鉄筋では最大鉄筋(Ｄ41)でも応力が入りません（σc=17.6）",
         "〔ｶｰﾃﾝ版〕寸法 ａ（形状）：カーテン版の寸法ａと鉄筋では最大鉄筋(Ｄ41)でも応力が入りません（σc=17.6）", "CurtainDim[0]"},
        {"the rear pile named", at(pull) + "後杭の引抜き有効厚が 0 以下なので押抜きせん断の照査ができません",
         "〔杭寸法〕引抜き有効厚 e（後杭）：後杭の引抜き有効厚が 0 以下なので押抜きせん断の照査ができません",
         "PullEffectiveHeight[1]"},
        {"the pile named first", at(pull) + "前杭と後杭が同じ位置にあります",
         "〔杭寸法〕引抜き有効厚 e（前杭）：前杭と後杭が同じ位置にあります", "PullEffectiveHeight[0]"},
        {"no pile named", at(pull) + "有効厚が 0 以下です", "〔杭寸法〕引抜き有効厚 e：有効厚が 0 以下です",
         "PullEffectiveHeight[0]"},
        {"the soil column named", at(layer) + "土質常数の第2層の変形係数 E0 が負の値です",
         "〔土質条件〕変形係数 E0（後杭側 2行目）：土質常数の第2層の変形係数 E0 が負の値です", "SoilProfile[1].e0[1]"},
        {"a soil layer, no column named", at(layer) + "土質常数の最下層（第2層）のK値が 0 です",
         "〔土質条件〕（後杭側 2行目）：土質常数の最下層（第2層）のK値が 0 です", "SoilProfile[1].level[1]"},
        {"a box of a line of its own", at(reduction) + "低減率が 0% です", "〔杭寸法〕継手位置許容応力度低減率（％）：低減率が 0% です",
         "JointReduction"},
        // Kept as they stand:
        {"a label line", at(lineOf(lines, "ProjectTitle") - 1) + "値が足りません",
         at(lineOf(lines, "ProjectTitle") - 1) + "値が足りません", nullptr},
        {"beyond the file", at(static_cast<int>(lines.size()) + 1) + "行が多すぎます",
         at(static_cast<int>(lines.size()) + 1) + "行が多すぎます", nullptr},
        {"another file", "入力データファイル[PROGSW.DAT]の1行目：値が数値ではありません",
         "入力データファイル[PROGSW.DAT]の1行目：値が数値ではありません", nullptr},
        {"no line", "杭群の剛性マトリックスの逆行列が求められません", "杭群の剛性マトリックスの逆行列が求められません", nullptr},
        {"no number", std::string(kHead) + "行目：x", std::string(kHead) + "行目：x", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const File_io::PageWordsRec r = File_io::CalcMessageInPageWords(c.message, lines);
        EXPECT_EQ(r.text, c.text);
        ASSERT_EQ(r.item.has_value(), c.item != nullptr);
        if (!c.item) continue;
        EXPECT_EQ(r.item->name, c.item);
    }
}

// Every line holds the fields in the order written, and the items point into the model that was
// written: the front end finds the box by the field.
TEST(LineItems, HoldTheWrittenFieldsOfTheModel) {
    const ProjectData d = qpx_test_models::TemplateProject();
    const auto lines = File_io::LineItems(d);
    const auto uses = File_io::FieldUses(d);
    size_t next = 0;  // the number fields in file order
    for (const auto& line : lines)
        for (const File_io::LineItem& it : line) {
            if (it.field == &d.ProjectTitle || it.field == &d.ArbitraryTideName || it.field == &d.ExtForceName[0] ||
                it.field == &d.ExtForceName[1])
                continue;  // the texts of their own lines
            ASSERT_LT(next, uses.size());
            EXPECT_EQ(it.field, uses[next].field) << it.name;
            ++next;
        }
    EXPECT_EQ(next, uses.size());
    const std::vector<File_io::LineItem>& pair = lines[static_cast<size_t>(lineOf(lines, "PileLength[0]") - 1)];
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[0].field, &d.PileLength[0]);
    EXPECT_EQ(pair[1].field, &d.PileLength[1]);
}

}  // namespace
