// The labels of the project file's lines, as the reader compares them to catch a shifted line.
//
// A label is the text after the first '$' of a line. Only its item word counts: the text up to
// the first blank or '(' (leading blanks passed over), with the half-width and full-width forms
// of a character taken as one. Units, choices and notes after the word may differ between the
// writers of different versions, so they never count. A word that belongs to another line of the
// layout than the one being read means the lines have shifted; any other word is accepted.
#pragma once

#include <string>
#include <string_view>

namespace qpx::File_io {

// The item word of every labelled line the writer puts in a project file, as the writer spells
// it; several lines may share a word (the five curtain dimensions: 「寸法」).
inline constexpr std::string_view kLabelWords[] = {
    "業務名称", "設計条件", "設計基準", "波圧公式", "波圧作用範囲",
    "形状", "上部工天端", "上部工下面", "ｶｰﾃﾝ版下端", "ﾏｳﾝﾄﾞ天端", "地盤高",
    "潮位", "H.H.W.L.", "H.W.L.", "L.W.L.", "任意潮位", "任意潮位名称",
    "波条件", "H.H.W.L", "検討SW", "砕波影響", "波高", "有義波高", "設計波高", "波長SW", "周期Ｔ", "波長Ｌ",
    "入射角β", "引き波SW", "揚圧力SW", "Ｈbでの地盤高",
    "外力", "鉛直力V", "波圧時", "地震時", "震度",
    "腐食速度", "H.W.L以上", "H.W.L～L.W.L-1.0m", "L.W.L-1.0m～海底部", "海底部～防食用海底面", "海底泥層中",
    "防食用海底面深さ", "耐用年数", "ｶｰﾃﾝｳｵｰﾙ内の腐食",
    "上部工", "上部工単位体積重量", "空中,水中",
    "カーテン版", "タイプ", "寸法", "比率", "単位体積重量", "鉄筋",
    "鋼管杭寸法", "ｺﾝｸﾘｰﾄ基準強度", "杭縦断方向間隔", "杭タイプ", "杭間隔", "杭", "埋込長", "傾斜角",
    "押し込み有効高", "引き抜き有効高", "杭厚さ１", "杭厚さ２", "杭厚変化位置",
    "鋼管杭打設工法等", "打設工法", "杭先端支持方法", "杭支持層の標高", "杭支持層の勾配",
    "打込み鋼管", "杭先端のＮ値", "杭先端上に杭径４倍高さの平均Ｎ値",
    "中堀り鋼管", "先端処理方法", "支持層への換算値入れ深さ／杭径", "先端地盤平均Ｎ値", "杭先端位置のＮ値",
    "qu:一軸圧縮強度", "開端くいの閉塞効力", "先端抵抗Ｎ値",
    "土質常数", "標高,Ｃ0,Ｋ,負の周面摩擦ｓｗ,Ｋ値の計算法,Ｎ値,Kh",
    "断面変化位置", "杭の断面/支持力計算", "継手位置での許容応力度の低減率",
    "杭周面に働く最大周面摩擦力度の推定", "ひび割れの計算方法", "1:平成8年制定コンクリート示方書",
    "塩化物イオンの検討", "1:行わない", "杭の軸方向バネ定数の算定方法", "0:平成8年制定道路橋示方書",
};

// A word of the table, checked when compiled: the reader names each line's own word through it,
// so a word it expects is always one the comparison knows.
consteval std::string_view Label(std::string_view word) {
    for (std::string_view w : kLabelWords)
        if (w == word) return word;
    throw "not a label word of the project file";
}

// Full-width ASCII forms and the ideographic blank to half-width, half-width katakana (with
// their voicing marks) to full-width; everything else as it stands (UTF-8 in and out).
std::string NormaliseWidth(std::string_view utf8);

// The normalised item word of a line's label; empty when the line has no '$' or the label no
// word.
std::string LabelWord(std::string_view line);

// Whether a normalised word is the word of some line of the layout.
bool IsLayoutLabel(const std::string& word);

}  // namespace qpx::File_io
