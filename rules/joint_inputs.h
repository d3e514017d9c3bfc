// The typed values of the pile head joint in the superstructure and of the joint of a pile's two
// walls, as the calculation takes them: a value the joint checks divide by, or scale an
// allowance by, that would leave them no strength, no height or no allowance. The engine's
// reader, the check list's reader and the front end's check before a run hold the values to
// these rules when they are read, so that a design the joint checks cannot compute is refused
// at the value's line before any result is written. Each rule returns its fault (UTF-8, the text
// after the pile's name where a pile is named) or nothing.
#pragma once

#include <string>

namespace joint_inputs {

// The superstructure's concrete design strength (N/mm2): the allowable-stress method tables
// allowable stresses from 18 to 40; the limit-state method takes any positive strength.
std::string concrete_fault(bool limit_state, double fck);

// Whether the punching shear of a pile head is checked: always by the allowable-stress method,
// by the limit-state method where the first joint check (punching shear) is chosen.
bool punching_checked(bool limit_state, int punching_switch);

// A pile's effective footing height for push-in (push) or pull-out, in m, where the punching
// shear is checked: a negative one is no height, refused when read
// ("の押込み有効厚が 0 以下なので押抜きせん断の照査ができません"). A height of 0 is taken: the
// calculation needs it only where a force acts in its direction, which its results decide, and
// refuses it there in the same words.
std::string height_fault(bool checked, bool push, double h);

// A pile's rebar ratio at push-in (push) or pull-out for the limit-state punching shear: a
// negative one is refused when read ("の押し込み時の鉄筋比が 0 以下なので押抜きせん断耐力が 0
// 以下になります"); 0, as a height of 0, only by the calculation where a force acts.
std::string rebar_ratio_fault(bool checked, bool push, double ratio);

// The member factor of a chosen joint check of the limit-state method divides its capacity; it
// is held to the partial factors' bounds (limit_factors::kMaxFactor).
std::string member_factor_fault(bool limit_state, int check_switch, double v);

// The reduction of the allowable stresses at a pile's joint (%; 100 keeps them): above 100 it
// would raise them; at 0 or below a pile with a joint (a change of its wall) keeps no allowance
// there.
std::string reduction_fault(double rate, bool a_pile_has_a_joint);

}  // namespace joint_inputs
