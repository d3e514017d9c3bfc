// The pressure drawings: a pressure distribution beside the structure outline, on a page read
// a quarter turn round (texts turned 90 degrees, elevations along x), with its caption and its
// line in the section list being written.
#pragma once

#include <filesystem>

class ListWriter;
struct Report;

// Kinds of pressure drawing, and the file each writes ("%1d" the caller's number).
enum ZmHatKind : int {
    kWaveOnSuperstructure = 0,   // ZM_HATJ%1d.PZK, a wave case's pressure on the superstructure
    kWaveOnCurtainWall = 1,      // ZM_HATC%1d.PZK, the same on the curtain wall
    kDynOnSuperstructure = 2,    // ZM_DSAJ%1d.PZK, the dynamic water pressure on the superstructure
    kDynOnCurtainWall = 3,       // ZM_DSAC%1d.PZK, the same on the curtain wall
};

// Writes the caption and drawing lines into the list, then the drawing file into dir. number
// is the wave case index for the wave kinds; side 0 is the seaward side, 1 the harbour side
// (the wave figures are always drawn from the seaward side). When no pressure scale can be
// formed (no positive pressure in any wave case, or no water depth for the dynamic pressure)
// the figure keeps its frame, outline, levels and captions and draws no pressure.
void zm_hat(ListWriter& list, Report& r, const std::filesystem::path& dir, int number, int kind, int side);
