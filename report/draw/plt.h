// The plot file MVQPLT.PLT: a scaled cross-section for the outside drawing converter, in
// 0.01 mm plot units with y upwards.
#pragma once

#include "files.h"
#include "outline.h"
#include "rep_tables.h"

#include <filesystem>

struct Plot {
    const CwallTables& c;
    const Outline& o;
    ZmArea a;        // extents of the outline; s holds the scale denominator
    double v = 0;    // character size, mm
    TextWriter f;

    double mm_x(double x) const { return (x - a.xmin) * 1000 / a.s; }
    double mm_y(double y) const { return (y - a.ymin) * 1000 / a.s; }
    void line(Pt p, Pt q, double dash = 0, double gap = 0, int code = 1);
    void text(Pt p, const std::string& t);
};

// The plot settings of MVQPLT.DAT: the scale denominator and the character size in mm.
struct PlotSettings {
    double s = 0, v = 0;
};

// Reads and judges MVQPLT.DAT of dir; a setting out of its limits, a missing or malformed file
// ends the run naming the file (and the line). The report reads it before it writes anything,
// so a setting it refuses stops the run before a page of it is written.
PlotSettings plt_settings(const std::filesystem::path& dir);
// Writes MVQPLT.PLT in dir with the settings read before.
void plt_main(const CwallTables& c, const Outline& o, const PlotSettings& settings, const std::filesystem::path& dir);
// Both: reads MVQPLT.DAT of dir and writes MVQPLT.PLT there.
void plt_main(const CwallTables& c, const Outline& o, const std::filesystem::path& dir);
void plt_outline(Plot& p, double ox, double oy);
void plt_levels(Plot& p, double ox);
void plt_mark(Plot& p, double x, double y, double angle);
void plt_mark2(Plot& p, double x, double y, double angle);
void plt_soil(Plot& p, double xa, double xm);
