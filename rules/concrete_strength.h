// The design strengths of concrete the calculation has allowable stresses for. The front end's
// checks before a run and the engine's allowable-stress routines hold a strength to these ends.
#pragma once

namespace concrete_strength {

// The allowable stresses of concrete are tabled from this design strength up (N/mm2); the pile
// head joint of the allowable-stress method takes none above kMaxJointConcrete.
constexpr double kMinConcrete = 18.0;
constexpr double kMaxJointConcrete = 40.0;

// The refusal of a strength below the table (UTF-8), or nullptr: the allowable-stress method
// looks up both concretes, the superstructure's and the curtain plate's, in it.
inline const char* below_table(double fck) {
    return fck >= kMinConcrete ? nullptr : "コンクリート基準強度が 18(N/mm2) よりも小さい";
}

}  // namespace concrete_strength
