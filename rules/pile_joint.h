// The joint of a pile head in the superstructure needs concrete around the head: the vertical
// embedment (the embedment along the axis turned vertical, less what a level cut takes off a
// raked head, pile_rules::vertical_embedment) must be more than 0. A raked pile with a short
// embedment and a level cut may have none left; the calculation's joint check cannot be made
// then, and the front end refuses the design before a run by the same rule.
#pragma once

#include "pile_rules.h"

namespace pile_joint {

// Whether the head of the pile keeps no vertical embedment to join (embed along the axis and
// diameter in m, the angle in degrees, cut: the head is cut level).
inline bool nothing_to_join(double embed, double angle_deg, double diameter, bool cut) {
    return pile_rules::vertical_embedment(embed, angle_deg, diameter, cut) * 1000.0 <= 0.0;
}

}  // namespace pile_joint
