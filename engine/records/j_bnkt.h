// j_bnkt: the division lines of one decomposed block group (the piece sides that are not part
// of the block's outline), for the report's figure of the divided superstructure.
#pragma once

// Lines of one record: the room of the result file's reader.
constexpr int kBnktRoom = 100;

struct j_bnkt {
    int n;                     // number of lines, 0 to kBnktRoom
    double x[kBnktRoom][2];    // x of the start and the end of each line, m
    double y[kBnktRoom][2];    // elevation of the start and the end of each line, m
};
