// The curtain plate's section as the design methods take it (see curtain_design.h).
#include "curtain_design.h"

#include "line_ref.h"

#include <cmath>

namespace curtain_design {

std::optional<Fault> allowable_fault(double a, double cover, double pitch, double sa, int cover_line) {
    // A cover as deep as the section or a pitch of nothing leaves no section to design.
    if (!(a * 1000.0 - cover > 0.0))
        return Fault{Line::height, "カーテン版の有効高さ（寸法ａからかぶり厚" + line_ref(cover_line) + "を引いた高さ）が 0 以下です"};
    if (!(pitch > 0.0)) return Fault{Line::rebar, "カーテン版の鉄筋ピッチが 0 以下です"};
    // A plate with no bar in a metre is no reinforced plate: the limit states refuse it too.
    if (!(std::trunc(1000.0 / pitch) > 0.0))
        return Fault{Line::rebar, "カーテン版の鉄筋ピッチが 1m を超えています（1m あたりの鉄筋の本数が 0 になります）"};
    // No bar carries a stress under an allowance of nothing.
    if (!(sa > 0.0)) return Fault{Line::rebar, "カーテン版の鉄筋の許容応力度が 0 以下です"};
    return std::nullopt;
}

std::optional<Fault> limit_fault(double a, double cover, double pitch, double fck, double fy, int cover_line) {
    const std::string cannot = "カーテンウオールの断面計算ができません：";
    // Fewer than one bar per metre leaves no steel to design with.
    if (!((pitch > 0.0 ? std::trunc(1000.0 / pitch) : 0.0) > 0.0))
        return Fault{Line::rebar, cannot + "カーテン版の鉄筋ピッチから求めた 1m あたりの鉄筋の本数が 0 以下です"};
    if (!(fck > 0.0)) return Fault{Line::concrete, cannot + "カーテン版のコンクリート基準強度が 0 以下です"};
    if (!(fy > 0.0)) return Fault{Line::yield, cannot + "鉄筋の引張降伏強度が 0 以下です"};
    // The depth to the centre of the smallest bar, in cm as the design takes it.
    const double d = a * 100.0 - (std::floor(kFirstBarDiameter / 20.0) + cover / 10.0 + 1.0);
    if (!(d > 0.0))
        return Fault{Line::height, cannot + "カーテン版の有効高さ（寸法ａからかぶり" + line_ref(cover_line) +
                                       "と鉄筋を引いた高さ）が 0 以下です"};
    return std::nullopt;
}

}  // namespace curtain_design
