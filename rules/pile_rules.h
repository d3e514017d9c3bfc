// Where the two piles of a bent stand, how their heads sit in the superstructure, how they reach
// the ground and their bearing layer, and the sections a pile may have. The front end's input
// checks and the engine's reader both hold a design to these rules, so that they judge it alike
// to the last bit.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pile_rules {

// Degrees to radians as every program turns a pile's angle: the calculation's literal, which
// differs from pi / 180 in the last bits of a cosine, and so of a tip level.
constexpr double kDegRad = 0.01745329252;

// The pile's spring reduction for a rake is tabled from -30 to 30 degrees.
constexpr double kMaxRake = 30.0;

// Whether a rake (degrees) lies beyond the table: |angle| > 30.
bool rake_beyond(double angle_deg);

// The vertical embedment of a pile head as the engine computes it for the joint: the embedment
// measured along the axis, cos(angle) E, less the half-width the head loses when it is cut
// level (cut: the head is cut horizontally). diameter in m.
double vertical_embedment(double embed, double angle_deg, double diameter, bool cut);

// The highest elevation of the outline (points x, y in order, closed) over the abscissa at:
// the concrete above a pile head standing there. An abscissa the outline does not span gives
// the outline's highest point.
double outline_top_at(const std::vector<double>& x, const std::vector<double>& y, double at);

// The corner the piles' positions are measured from: the first of the leftmost corners at the
// bottom level (within the 0.00001 m the engine's reader finds the bottom with), which the
// engine turns into the outline's first point; -1 when no corner lies at the bottom. The
// spacing of the front pile is its distance from there, so a pile stands at that corner's x plus
// its spacing, in the engine, in the checks and in the section drawing alike.
int origin_corner(const std::vector<double>& x, const std::vector<double>& y, double bottom);

// Where the head of a pile stands: the axis runs up from the pile's abscissa at the bottom, pos,
// for the embedment along it; a positive angle leans the lower part seaward (to smaller x), so
// the head lies landward of pos by sin(angle) E.
double head_abscissa(double pos, double angle_deg, double embed);

// A pile's edge distance at the superstructure bottom (m): the front pile's from the outline's
// origin, the rear pile's from the far end of the bottom (width, outline_rule::bottom_width),
// each less its half diameter across the rake. pos is the pile's abscissa from the origin
// corner, diameter in m.
double edge_distance(bool rear, double pos, double diameter, double angle_deg, double width);

// Whether the joint of a pile head has no concrete beside it: the allowable-stress method
// takes the edge distance in mm, the limit-state method in m to two decimals.
bool edge_fault(double edge, bool limit_state);

// The concrete over a pile's head: the outline's top over the head (head_abscissa) less the
// superstructure bottom; nullopt when the head lies beyond the outline's ends, where no concrete
// holds it. pos is the pile's abscissa in the outline's coordinates (the origin corner's x plus
// the spacing).
std::optional<double> thickness_over_pile(const std::vector<double>& x, const std::vector<double>& y, double bottom,
                                          double pos, double angle_deg, double embed);

// The refusal of a head beyond the outline's ends (the text after the pile's name, UTF-8,
// without the closing 。).
constexpr const char* kHeadOutside = "の杭頭が上部工の外にあります（杭頭の位置が上部工構成点の範囲外です）";

// What is wrong with a pile head in the superstructure (the text after the pile's name, UTF-8,
// without the closing 。), nullptr when nothing is: the head and the push-in effective height
// above it fit in the concrete over the head (embed_v: the vertical embedment; the heights are
// vertical distances), and the pull-out effective height lies within the embedment as typed
// (embed: along the axis; the lowest stud of a raked pile is placed along it, and the
// fixtures' raked piles give it the embedment's length).
const char* head_fault(double embed, double embed_v, double push, double pull, double thickness);

// Piles along the line meet when their spacing is below the larger diameter (touching piles,
// spacing = diameter, still stand). Diameters in m.
bool meet_along_line(double spacing, double d_front, double d_rear);

// The rear pile meets the front one at the superstructure bottom when the row distance there is
// below the half sum of the diameters (which includes a rear pile at or seaward of the front one).
bool meet_in_row(double row_distance, double d_front, double d_rear);

// Whether two raked piles of a row come closer than their half sum of diameters between the
// superstructure bottom and the shallower tip (depths below the bottom). A positive angle leans
// a pile's lower part seaward.
bool axes_meet_below(double row_distance, double d_front, double d_rear, double angle_front, double angle_rear,
                     double depth_front_tip, double depth_rear_tip);

// The depth below the superstructure bottom of a point on a pile's axis that lies below_embed m
// along the axis below the embedment: cos(angle) below_embed. The tip lies length - embed below
// it, the change of the wall thickness its position less the embedment. Every depth the rules
// are fed along a raked pile is this one product, so that the front end, the check list and the
// calculation put the tip at the same level to the last bit.
double axis_depth(double below_embed, double angle_deg);

// The level of a pile's tip: the superstructure bottom less the tip's depth (axis_depth of the
// length less the embedment). Values as the calculation input holds them.
double tip_level(double bottom, double length, double embed, double angle_deg);

// Whether a pile ends above the seabed level (its tip_level higher than seabed): it stands in no
// ground at all, which is said before any rule about its parts. An embedment as long as the pile
// or longer is such a pile too; the readers name it as such first. Values as the calculation
// input holds them.
bool tip_above_seabed(double bottom, double seabed, double length, double embed, double angle_deg);

// The length along the axis, below the embedment, that a pile raked angle_deg needs to reach
// the top of its bearing layer depth below the superstructure bottom.
double reach_needed(double depth, double angle_deg);

// Whether a pile of that length along its axis below the embedment (length less embedment)
// falls short of its bearing layer.
bool short_of_bearing(double need, double length_below_embedment);

// The unit a project holds a wall thickness to (mm).
constexpr double kWallUnit = 0.001;

// Whether a wall thickness (mm) fits a pile of the diameter (mm): at least the wall unit once
// rounded to it (a thinner wall is 0 in the project and in the result files, which would then
// read as a pile with no lower wall) and at most its radius.
bool wall_fits(double thickness, double diameter);

// Why a wall thickness (mm) of a pile of the diameter (mm) does not fit, after the pile's and the
// wall's names (UTF-8, "の杭厚さ１..."), or nullptr where it fits: a wall thinner than the unit
// is named for the unit (the project holds walls to it), a thicker one than the radius for the
// diameter. which is "杭厚さ１" or "杭厚さ２".
std::string wall_fault(const char* which, double thickness, double diameter);

// Whether a change of wall thickness at pos (from the head, m; 0: no change, a negative one is
// refused by its range, cal_range::kChangePosition, before this is asked) leaves no
// section on the pile below it: the pile's stresses are checked 0.01 m below the change, so a
// change closer than that to the tip, or below it, has nothing to check. Values in whole mm, as
// the calculation input holds them.
bool change_off_pile(double pos, double length);
// The refusal of such a change, after the pile's name (UTF-8, "の杭厚変化位置..."); empty where
// the change leaves a section below it or there is none.
std::string change_fault(double pos, double length);

// The N values of the pile tip (page 6: the N at the tip and the mean N near it, of every
// driving method) are held to the magnitude of a layer's N: 0.0 to 999.9. The refusal of n for
// the item of pile p (0 front, 1 rear), UTF-8 without the closing 。; empty when n lies within.
constexpr double kTipNMax = 999.9;
std::string tip_n_fault(const char* item, int p, double n);

}  // namespace pile_rules
