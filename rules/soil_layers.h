// The soil layers of a pile side as the calculation takes them: each layer's top below the
// superstructure bottom and below the layer above, the modulus a layer gives where its K method
// reads one, and a bearing layer that resists. The calculation's reader and the check list's
// reader both judge a layer line by these, in the same order and words, at the layer's line; a
// fault between two layers names the line of the layer above, read before.
#pragma once

#include <cstdio>
#include <string>

namespace soil_layers {

// "前杭側" or "後杭側" for side 0 or 1.
inline const char* side_name(int side) { return side == 0 ? "前杭側" : "後杭側"; }

// The depth below the superstructure bottom of a level, as the calculation takes it.
inline double depth(double bottom, double level) { return bottom - level; }

// What is wrong with the top level of layer i of side (UTF-8), empty where nothing is: the top
// layer above the superstructure bottom (the piles would protrude a negative length) or a layer
// above the one before it (a negative thickness). level_above and above_line are those of the
// layer before (unused for the top layer).
inline std::string level_fault(int side, int i, double bottom, double level, double level_above, int above_line) {
    if (i == 0) {
        if (depth(bottom, level) < 0.0)
            return std::string("土層の上限の標高(") + side_name(side) + ")が上部工下面高より高くなっています";
        return {};
    }
    if (depth(bottom, level) - depth(bottom, level_above) < 0.0)
        return "土質常数の層の標高が上から順になっていません（上の層の標高は" + std::to_string(above_line) + "行目）";
    return {};
}

// What is wrong with the modulus of layer i (UTF-8), empty where nothing is: the K method
// (1 to 6, as the file writes it) 1 reads Kh, 5 reads E0, neither negative nor, below the top
// layer, absent (0); every other method computes from the N value or the cohesion C0, which are
// not both 0.
inline std::string modulus_fault(int side, int i, int k_method, double kh, int n_value, double c0) {
    char layer[64];
    std::snprintf(layer, sizeof layer, "(%s、第%d層)", side_name(side), i + 1);
    if (k_method == 1 && kh < 0.0) return std::string("横方向地盤反力係数kh") + layer + "が負の値です";
    if (k_method == 5 && kh < 0.0) return std::string("地盤の変形係数E0") + layer + "が負の値です";
    if (k_method == 1 || k_method == 5) {
        if (kh == 0.0 && i > 0)
            return "（土質常数）K値の計算法が[1.直接入力],[5.道路橋E→K値]でＥまたはK値のデータが入力されていません";
    } else if (n_value == 0 && c0 == 0.0) {
        return "（土質常数）K値の計算法が[1.直接入力],[5.道路橋E→K値]以外でＮ値,粘性土(c0,k)のデータが入力されていません";
    }
    return {};
}

// The lowest layer of a side (count layers) bears the pile's tip: its N value and cohesion are
// not both 0 (UTF-8, empty where they are not).
inline std::string bearing_fault(int side, int count, int n_value, double c0) {
    if (count > 0 && n_value == 0 && c0 == 0.0)
        return std::string("土質条件(") + side_name(side) + ")の支持層（第" + std::to_string(count) +
               "層）のＮ値、粘着力が0.0になっています";
    return {};
}

// A side without a layer marked as the bearing layer (skin-friction code 3).
inline std::string no_bearing_layer(int side) { return std::string("土質条件(") + side_name(side) + ")に支持層がありません"; }

// The refusal of pile p (0 front, 1 rear) that falls short of its side's bearing layer, whose
// top stands at layer_line (UTF-8): both lengths as the page types them, the embedment included.
inline std::string reach_fault(int p, double need_typed, double length, int layer_line) {
    char text[200];
    std::snprintf(text, sizeof text, "%sの杭長が支持層に届いていません（必要長さ:%1.3f  杭長:%1.3f、支持層の上限は%d行目）",
                  p == 0 ? "前杭" : "後杭", need_typed, length, layer_line);
    return text;
}

}  // namespace soil_layers
