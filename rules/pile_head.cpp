// A pile head in the superstructure's concrete (see pile_head.h).
#include "pile_head.h"

#include "pile_rules.h"

#include <string_view>

namespace pile_head {

std::optional<Fault> fault(const std::vector<double>& x, const std::vector<double>& y, double bottom, double pos,
                           double angle_deg, double embed, double embed_v, double push, double pull) {
    const std::optional<double> thickness = pile_rules::thickness_over_pile(x, y, bottom, pos, angle_deg, embed);
    if (!thickness) {
        // Beyond the ends already at the bottom: the position is wrong; else the rake takes it out.
        const bool placed_out = !pile_rules::thickness_over_pile(x, y, bottom, pos, 0.0, 0.0);
        return Fault{pile_rules::kHeadOutside, placed_out ? Item::position : Item::angle};
    }
    const char* f = pile_rules::head_fault(embed, embed_v, push, pull, *thickness);
    if (!f) return std::nullopt;
    const std::string_view text = f;
    const Item item = text.find("引抜き") != std::string_view::npos        ? Item::pull
                      : text.find("押込み有効厚が") != std::string_view::npos ? Item::push
                                                                               : Item::embedment;
    return Fault{std::string(text), item};
}

}  // namespace pile_head
