// The results summary "CW_KEKKA.DAT" as the result window reads it: one page per load case.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qpx {

struct KekPage {
    std::string title;  // the case's caption line (UTF-8)
    double level = 0;
    std::int16_t kind = 0;  // 0 wave-pressure case, else seismic
    std::int16_t side = 0;  // 1 crest / seaward side, else trough / harbour side
    // Per pile: [0] front, [1] rear.
    std::array<std::int16_t, 3> tension{};  // 0 compression, else tension
    std::array<double, 3> compValue{}, compLimit{}, tensValue{}, tensLimit{};
    std::array<double, 3> displacement{};
    std::array<std::int16_t, 3> bearingKind{};  // 0 push-in, else pull-out
    std::array<double, 3> ra{}, r{};
    // The verdicts of the cells, as the file carries them (see ReadKekFile): the stress the page
    // shows (the tension's when the tension flag is set) over its limit, the force R over Ra.
    std::array<bool, 3> stressNg{}, bearingNg{};
    // From the note section after the last case: an uplift acts in the case, and every check of
    // the report that fails in the case and is not on the page, in the report's words (UTF-8).
    bool uplift = false;
    std::vector<std::string> outs;
};

inline constexpr int kKekRoom = 11;
inline constexpr int kKekNoteRoom = 64;  // failing checks of one case

struct KekFile {
    std::vector<KekPage> pages;  // every case of the file, at most kKekRoom; none unless complete
    bool complete = false;       // false: missing or malformed
    int badLine = 0;             // malformed: the line (from 1) where reading failed; 0 otherwise
    std::string badReason;       // malformed: what is wrong there, in the words of the readers (UTF-8)
};

// Reads "CW_KEKKA.DAT" of dir (its name matched without regard to case). The file is the result
// generator's, so it is read to the letter: a head line of the case count (0 to kKekRoom) and the
// pile count 2, then per case a separator, the caption, the case line (level, kind 0 or 1, side
// 1 or 2), two stress lines (flag 0 or 1 and four values), two displacement lines and two bearing
// lines (flag 0 or 1 and six values), each with exactly its tokens, every number one whole
// finite token, and a caption that keeps the text rule (text_fault). After the last case either
// nothing (a file of an older generator) or the note section, whole: "NOTE" and the case count,
// then per case "uplift(0 or 1) m" and m non-empty lines of failing checks (m at most
// kKekNoteRoom); then nothing. A file that is present but not read whole gives no page at all:
// a page half filled would show zeros as results, and a page without its notes could look all
// clear.
// The verdict of each cell is the one the report gave the computed value: the file writes each
// value with the digits that keep it on the side of its limit that verdict gives it (a value
// equal to its limit, also a sum equal to it in its terms' decimals, with the limit's digits), and
// a value is NG when its text lies above its limit's as decimals. The doubles the texts convert
// to are copies that could fall together; the window shows, it never judges them again.
KekFile ReadKekFile(const std::string& dir);


}  // namespace qpx
