// The pile head joint's typed values and the allowance at a pile's joint (see joint_inputs.h).
#include "joint_inputs.h"

#include "cfmt.h"
#include "concrete_strength.h"
#include "limit_factors.h"

namespace joint_inputs {

std::string concrete_fault(bool limit_state, double fck) {
    if (limit_state) return fck > 0.0 ? "" : "上部工のコンクリート基準強度が 0 以下です";
    // below_table gives a null pointer where it finds no fault. It is tested before it is
    // returned, as a std::string cannot be made from null.
    if (const char* f = concrete_strength::below_table(fck)) return f;
    if (fck > concrete_strength::kMaxJointConcrete) return "コンクリート基準強度が 40(N/mm2) よりも大きい";
    return "";
}

bool punching_checked(bool limit_state, int punching_switch) { return !limit_state || punching_switch == 1; }

std::string height_fault(bool checked, bool push, double h) {
    if (!checked || !(h < 0.0)) return "";
    return push ? "の押込み有効厚が 0 以下なので押抜きせん断の照査ができません"
                : "の引抜き有効厚が 0 以下なので押抜きせん断の照査ができません";
}

std::string rebar_ratio_fault(bool checked, bool push, double ratio) {
    if (!checked || !(ratio < 0.0)) return "";
    return push ? "の押し込み時の鉄筋比が 0 以下なので押抜きせん断耐力が 0 以下になります"
                : "の引き抜き時の鉄筋比が 0 以下なので押抜きせん断耐力が 0 以下になります";
}

std::string member_factor_fault(bool limit_state, int check_switch, double v) {
    if (!limit_state || check_switch != 1) return "";
    // Written as a negated comparison so that a NaN, which compares false with everything, is
    // refused too. A factor of exactly kMaxFactor passes.
    if (!(v > 0.0)) return "杭頭部の結合計算の部材係数が 0 以下です";
    if (v > limit_factors::kMaxFactor) return "杭頭部の結合計算の部材係数が 3 を超えています";
    return "";
}

std::string reduction_fault(double rate, bool a_pile_has_a_joint) {
    if (rate > 100.0) return "継手位置での許容応力度の低減率が100%を超えています";
    // A joint matters only at the lower end: a rate of 0 runs where no pile has a joint and is
    // refused where one has, while 100.5 is refused either way.
    if (a_pile_has_a_joint && !(rate > 0.0))
        return cfmt("継手位置での許容応力度の低減率が %g%% なので継手位置の許容応力度が 0 になります（100 で低減なし）", rate);
    return "";
}

}  // namespace joint_inputs
