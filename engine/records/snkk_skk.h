// snkk_skk: the piece list of one decomposed block: rectangles with horizontal and vertical
// sides and triangles, as point indices into xy. Filled by bun_snkk, read by set_whm and
// set_brk_edges.
#pragma once

#include <array>
#include <vector>

// Pieces of one block: the self-weight record and the report hold at most this many.
constexpr int kPieceRoom = 100;

struct snkk_skk {
    int n;                               // number of pieces
    std::vector<int> pm;                 // 1 the weight is added, 2 subtracted
    std::vector<int> type;               // 1 triangle, 2 rectangle
    std::vector<std::array<int, 4>> poi; // rectangle: bottom-left, top-left, top-right,
                                         // bottom-right; triangle: p, q, r and -1
};
