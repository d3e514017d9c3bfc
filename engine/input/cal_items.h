// The lines of TZN_WIN.CAL that hold the input items a later step of the calculation may still
// refuse (a value that only some load, some case or some check cannot take), so that such a
// refusal names the item and its line as the reader's refusals do. The reader fills the record.
#pragma once

#include "cw_hirou.h"

#include <string>

struct cal_item_lines {
    std::string file;         // "" when nothing was read (a step run on its own)
    int top = 0;              // superstructure top
    int fck = 0;              // concrete strengths of the superstructure and the curtain plate
    int cw_height = 0;        // curtain-plate dimension a (the height of its section)
    int cw_rebar = 0;         // curtain-plate rebar: pitch, allowable stress, cover
    int pos = 0;              // pile positions
    int len = 0;              // pile lengths
    int ume = 0;              // embedments
    int dia = 0;              // pile diameters
    int push = 0, pull = 0;   // the joint's effective heights
    int factors[10] = {};     // material (concrete, steel), five load, two member, structure factors
    int joint[4] = {};        // the pile-head joint checks and their member factors
    int rebar_push = 0, rebar_pull = 0;   // the joint's rebar ratios
    int fy_fu = 0;            // rebar yield and tensile strength
    int joint_red = 0;        // allowance at a pile joint (%)
    int chloride[4] = {};     // Clim, C0, diffusion coefficient, crack constant
    int hirou[kHirouRoom] = {};   // fatigue wave rows
    int siyou[4] = {};        // serviceability wave rows, per tide level
};

extern cal_item_lines cal_items;

// Fatal refusal of an input item (the text UTF-8): "入力データファイル[file]のN行目：text", or the
// text alone when the item was not read from a file.
[[noreturn]] void refuse_item(int line, const std::string& utf8_text);
