// A pile head in the superstructure's concrete, judged whole: the head within the outline's ends,
// then the embedment and the effective heights within the concrete over it (pile_rules). The
// engine's reader and the check list's reader ask this one routine and refuse what it finds at
// the line of the value it names.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pile_head {

// The value a fault is refused at: the pile's position, its angle, its embedment, its push-in or
// its pull-out effective height.
enum class Item { position, angle, embedment, push, pull };

struct Fault {
    std::string text;   // UTF-8, after the pile's name, without the closing 。
    Item item;
};

// The head of a pile standing at abscissa pos (the origin corner's x plus its spacing) of the
// outline x, y over the bottom level, with its angle (degrees), embedment along the axis, vertical
// embedment embed_v (pile_rules::vertical_embedment) and effective heights (m).
std::optional<Fault> fault(const std::vector<double>& x, const std::vector<double>& y, double bottom, double pos,
                           double angle_deg, double embed, double embed_v, double push, double pull);

}  // namespace pile_head
