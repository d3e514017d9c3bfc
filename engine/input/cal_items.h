// The lines of TZN_WIN.CAL that hold the input items a later step of the calculation may still
// refuse (a value that only some load, some case or some check cannot take), so that such a
// refusal names the item and its line as the reader's refusals do. The reader fills the record.
#pragma once

#include "cw_hirou.h"
#include "fsk_tbl.h"

#include <string>
#include <vector>

struct cal_item_lines {
    std::string file;         // "" when nothing was read (a step run on its own)
    int top = 0;              // superstructure top
    int mound = 0, bed = 0;   // mound top and seabed levels
    int cw_btm = 0;           // curtain-plate bottom level
    int tide[4] = {};         // the four tide levels (H.H.W.L., H.W.L., L.W.L., the arbitrary one)
    int study = 0;            // the study pattern of the tide levels
    int beta = 0;             // wave angles
    int wave_h = 0;           // design wave heights
    int outline = 0;          // the count of the superstructure outline's points
    int fck = 0;              // concrete strengths of the superstructure and the curtain plate
    int cw_height = 0;        // curtain-plate dimension a (the height of its section)
    int cw_slope = 0;         // curtain-plate dimension n
    int cw_rebar = 0;         // curtain-plate rebar: pitch, allowable stress, cover
    int pos = 0;              // pile positions
    int len = 0;              // pile lengths
    int ume = 0;              // embedments
    int dia = 0;              // pile diameters
    int ang = 0;              // pile angles
    int t_change = 0;         // positions of the wall-thickness change
    int tip = 0;              // the first line of the tip values (N values, strengths)
    int push = 0, pull = 0;   // the joint's effective heights
    int factors[10] = {};     // material (concrete, steel), five load, two member, structure factors
    int joint[4] = {};        // the pile-head joint checks and their member factors
    int rebar_push = 0, rebar_pull = 0;   // the joint's rebar ratios
    int fy_fu = 0;            // rebar yield and tensile strength
    int joint_red = 0;        // allowance at a pile joint (%)
    int chloride[4] = {};     // Clim, C0, diffusion coefficient, crack constant
    int hirou[kHirouRoom] = {};   // fatigue wave rows
    int siyou[4] = {};        // serviceability wave rows, per tide level
    int fsk[2][kFskRoom] = {};   // corrosion ranges of each pile side
    int fsk_count[2] = {};       // the count of each side's corrosion ranges
    int qu_div = 0;           // the divisor X of qu = N / X
    // The external force of the wave cases (0) and of the seismic cases (1): its line when its V
    // or H is not 0, else 0, and its name (cp932). A pile bent too far names the load of its case.
    int force[2] = {};
    std::string force_name[2];
    int kh_alpha = 0;         // the factors alpha of the subgrade reaction (N, E0)
    int coh_ref[2] = {};      // the cohesion's reference level of each pile side
    // The lines of PROGSW.DAT that gave the two limits of the embedment length, 0 for a default
    // (no file): a limit the soil cannot reach is refused at the line it came from.
    int progsw[2] = {};
    // GbKju.kj, when read: for each load group (the loads of the case of its index) the line of
    // its strongest intensity, or of its count when it has no loads, and the resultant of its
    // loads by depth (kN/m); the line of the final level, which ends the dynamic water pressure
    // of the seismic cases, and that pressure's resultant down to it (kN/m, both faces).
    struct gbkju_group_line {
        int line;
        double resultant;
    };
    std::vector<gbkju_group_line> gbkju_group;
    double gbkju_dynamic = 0.0;
    int gbkju_lv = 0;
    // JIJYU.DAT, when its unit weights were taken: the line of the one that makes its piece
    // heavier than the calculation input's unit weight would, by the largest factor (0: none
    // does). A pile bent too far under that superstructure is refused at that line.
    int jijyu_heavier = 0;
};

extern cal_item_lines cal_items;

// Fatal refusal of an input item (the text UTF-8): "入力データファイル[file]のN行目：text", or the
// text alone when the item was not read from a file.
[[noreturn]] void refuse_item(int line, const std::string& utf8_text);

// The same for a value of one of the engine's optional inputs: "入力データファイル[file]のN行目：text".
[[noreturn]] void refuse_opt_item(const char* file, int line, const std::string& utf8_text);
