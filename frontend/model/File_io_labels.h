// The labels of the project file's lines, as the reader compares them to catch a shifted line.
//
// A label is the text after the first '$' of a line. Only its item word counts: the text up to
// the first blank or '(' (leading blanks passed over), with the half-width and full-width forms
// of a character taken as one. Units, choices and notes after the word may differ between the
// writers of different versions, so they never count. A word that belongs to another line of the
// layout than the one being read means the lines have shifted; any other word is accepted.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qpx::File_io {

// The lines a layout holds depend on codes read before them: the wave formula, the driving
// method and, under driving method 2, the tip treatment.
enum class LabelBranch {
    any,
    goda,          // wave formula 1
    kuroda,        // wave formula 2
    driven,        // driving method 1
    bored,         // driving methods 2 and 3
    boredRoad,     // driving method 2
    boredFishing,  // driving method 3
    treatment1,
    treatment23,   // treatments 2 and 3
    treatment5,
};

struct LabelWordRec {
    std::string_view word;  // as the writer spells it
    LabelBranch branch;     // the layouts that hold a line of it
};

// The item word of every labelled line the writer puts in a project file; several lines may share
// a word (the five curtain dimensions: 「寸法」).
inline constexpr LabelWordRec kLabelWords[] = {
    {"業務名称", LabelBranch::any}, {"設計条件", LabelBranch::any}, {"設計基準", LabelBranch::any},
    {"波圧公式", LabelBranch::any}, {"波圧作用範囲", LabelBranch::any},
    {"形状", LabelBranch::any}, {"上部工天端", LabelBranch::any}, {"上部工下面", LabelBranch::any},
    {"ｶｰﾃﾝ版下端", LabelBranch::any}, {"ﾏｳﾝﾄﾞ天端", LabelBranch::any}, {"地盤高", LabelBranch::any},
    {"潮位", LabelBranch::any}, {"H.H.W.L.", LabelBranch::any}, {"H.W.L.", LabelBranch::any},
    {"L.W.L.", LabelBranch::any}, {"任意潮位", LabelBranch::any}, {"任意潮位名称", LabelBranch::any},
    {"波条件", LabelBranch::any}, {"H.H.W.L", LabelBranch::any}, {"検討SW", LabelBranch::any},
    {"砕波影響", LabelBranch::goda}, {"波高", LabelBranch::goda}, {"有義波高", LabelBranch::kuroda},
    {"設計波高", LabelBranch::kuroda}, {"波長SW", LabelBranch::any}, {"周期Ｔ", LabelBranch::any},
    {"波長Ｌ", LabelBranch::any}, {"入射角β", LabelBranch::any}, {"引き波SW", LabelBranch::any},
    {"揚圧力SW", LabelBranch::any}, {"Ｈbでの地盤高", LabelBranch::goda},
    {"外力", LabelBranch::any}, {"鉛直力V", LabelBranch::any}, {"波圧時", LabelBranch::any},
    {"地震時", LabelBranch::any}, {"震度", LabelBranch::any},
    {"腐食速度", LabelBranch::any}, {"H.W.L以上", LabelBranch::any}, {"H.W.L～L.W.L-1.0m", LabelBranch::any},
    {"L.W.L-1.0m～海底部", LabelBranch::any}, {"海底部～防食用海底面", LabelBranch::any},
    {"海底泥層中", LabelBranch::any}, {"防食用海底面深さ", LabelBranch::any}, {"耐用年数", LabelBranch::any},
    {"ｶｰﾃﾝｳｵｰﾙ内の腐食", LabelBranch::any},
    {"上部工", LabelBranch::any}, {"上部工単位体積重量", LabelBranch::any}, {"空中,水中", LabelBranch::any},
    {"カーテン版", LabelBranch::any}, {"タイプ", LabelBranch::any}, {"寸法", LabelBranch::any},
    {"比率", LabelBranch::any}, {"単位体積重量", LabelBranch::any}, {"鉄筋", LabelBranch::any},
    {"鋼管杭寸法", LabelBranch::any}, {"ｺﾝｸﾘｰﾄ基準強度", LabelBranch::any}, {"杭縦断方向間隔", LabelBranch::any},
    {"杭タイプ", LabelBranch::any}, {"杭間隔", LabelBranch::any}, {"杭", LabelBranch::any},
    {"埋込長", LabelBranch::any}, {"傾斜角", LabelBranch::any}, {"押し込み有効高", LabelBranch::any},
    {"引き抜き有効高", LabelBranch::any}, {"杭厚さ１", LabelBranch::any}, {"杭厚さ２", LabelBranch::any},
    {"杭厚変化位置", LabelBranch::any},
    {"鋼管杭打設工法等", LabelBranch::any}, {"打設工法", LabelBranch::any}, {"杭先端支持方法", LabelBranch::any},
    {"杭支持層の標高", LabelBranch::any}, {"杭支持層の勾配", LabelBranch::any},
    {"打込み鋼管", LabelBranch::driven}, {"杭先端のＮ値", LabelBranch::driven},
    {"杭先端上に杭径４倍高さの平均Ｎ値", LabelBranch::driven},
    {"中堀り鋼管", LabelBranch::bored}, {"先端処理方法", LabelBranch::boredRoad},
    {"支持層への換算値入れ深さ／杭径", LabelBranch::treatment1}, {"先端地盤平均Ｎ値", LabelBranch::treatment1},
    {"杭先端位置のＮ値", LabelBranch::treatment23}, {"qu:一軸圧縮強度", LabelBranch::treatment5},
    {"開端くいの閉塞効力", LabelBranch::boredFishing}, {"先端抵抗Ｎ値", LabelBranch::boredFishing},
    {"土質常数", LabelBranch::any}, {"標高,Ｃ0,Ｋ,負の周面摩擦ｓｗ,Ｋ値の計算法,Ｎ値,Kh", LabelBranch::any},
    {"断面変化位置", LabelBranch::any}, {"杭の断面/支持力計算", LabelBranch::any},
    {"継手位置での許容応力度の低減率", LabelBranch::any}, {"杭周面に働く最大周面摩擦力度の推定", LabelBranch::any},
    {"ひび割れの計算方法", LabelBranch::any}, {"1:平成8年制定コンクリート示方書", LabelBranch::any},
    {"塩化物イオンの検討", LabelBranch::any}, {"1:行わない", LabelBranch::any},
    {"杭の軸方向バネ定数の算定方法", LabelBranch::any}, {"0:平成8年制定道路橋示方書", LabelBranch::any},
};

// A word of the table, checked when compiled: the reader names each line's own word through it,
// so a word it expects is always one the comparison knows.
consteval std::string_view Label(std::string_view word) {
    for (const LabelWordRec& w : kLabelWords)
        if (w.word == word) return word;
    throw "not a label word of the project file";
}

// Lines of one layout whose labels share their item word, told apart by the word after it. A line
// whose next word is that of another line of its group stands where that line belongs: the two
// were exchanged, or lines were lost or added between them. Lines whose labels are the same
// throughout (the two steel-grade lines 「杭タイプ」) are told apart by their place alone.
struct SharedWordRec {
    std::string_view word;  // the item word, in kLabelWords
    std::string_view next;  // as the writer spells it
};
inline constexpr SharedWordRec kSharedWords[] = {
    {"寸法", "ａ:高さ１"}, {"寸法", "ｂ:高さ２"}, {"寸法", "ｃ:幅１"}, {"寸法", "ｄ:幅２"}, {"寸法", "ｅ:幅３"},
    {"杭", "長"},         {"杭", "径"},
    {"土質常数", "(前杭側)"}, {"土質常数", "(後杭側)"},
};

// The next word of a line of kSharedWords, checked when compiled like Label.
consteval std::string_view NextWord(std::string_view word, std::string_view next) {
    for (const SharedWordRec& w : kSharedWords)
        if (w.word == word && w.next == next) return next;
    throw "not a next word of a shared label word";
}

// Full-width ASCII forms and the ideographic blank to half-width, half-width katakana (with
// their voicing marks) to full-width; everything else as it stands (UTF-8 in and out).
std::string NormaliseWidth(std::string_view utf8);

// The normalised item word of a line's label; empty when the line has no '$' or the label no
// word.
std::string LabelWord(std::string_view line);

// The normalised word after the item word of a line's label: from the first character after the
// item word that is no blank up to the next blank; empty when there is none.
std::string LabelNextWord(std::string_view line);

// Whether a normalised next word is that of a line of kSharedWords with the normalised item word.
bool IsSharedNextWord(const std::string& word, const std::string& next);

// Whether a normalised word is the word of a line of the layout; holds(branch) says whether the
// layout being read has the lines of a branch.
bool IsLayoutLabel(const std::string& word, const std::function<bool(LabelBranch)>& holds);

}  // namespace qpx::File_io
