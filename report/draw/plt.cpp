// Writing the plot file: dashed lines, texts, the outline, levels and soil, in plot units.
#include "plt.h"

#include "cfmt.h"
#include "cp932.h"
#include "readers.h"
#include "result_in.h"
#include "winmain.h"
#include "zm_hatch.h"
#include "zm_levels.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace {

constexpr double pi = 3.141592653589793;

struct LineStyle {
    double dash, gap;
    int code;
};

// Dash and gap in mm and the converter's line code, by the outline's line type.
const LineStyle styles[] = {{0, 0, 1}, {2, 1, 2}, {1, 1, 2}, {3, 1, 3}, {4, 1, 4}};

}  // namespace

namespace {

// The settings are held to their limits, so a coordinate past the range of a double comes from
// a value of the results out of all proportion: the run is refused for it, at its file and line.
// The converter must never read "inf" or "nan".
void finite_or_refuse(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v * 100)) refuse_non_finite_result();
}

}  // namespace

void Plot::line(Pt p, Pt q, double dash, double gap, int code) {
    finite_or_refuse({p.x, p.y, q.x, q.y, dash, gap});
    f.printf("DL%1.0f,%1.0f,%1.0f,%1.0f,%1.0f,%1.0f,%d,%d\n", p.x * 100, p.y * 100, q.x * 100, q.y * 100, dash * 100,
             gap * 100, code, 1);
}

void Plot::text(Pt p, const std::string& t) {
    finite_or_refuse({p.x, p.y, v});
    f.printf("VJ%1.0f,%1.0f,%1.0f,%1.0f,%1.0f,%d,%s\n", p.x * 100, p.y * 100, v * 100, v * 100, 0.0, 1, t.c_str());
}

void plt_outline(Plot& p, double ox, double oy) {
    for (const OutlineSeg& s : p.o.seg) {
        if (s.kind == 2) continue;
        const Pt a = p.o.node[static_cast<size_t>(s.from)], b = p.o.node[static_cast<size_t>(s.to)];
        const LineStyle st = s.type >= 0 && s.type < 5 ? styles[s.type] : styles[0];
        p.line({p.mm_x(a.x) + ox, p.mm_y(a.y) + oy}, {p.mm_x(b.x) + ox, p.mm_y(b.y) + oy}, st.dash, st.gap, st.code);
    }
}

void plt_mark(Plot& p, double x, double y, double angle) {
    const double v = p.v;
    const Stroke s[] = {{{0, 0}, {-0.4 * v, 0.6 * v}},         {{-0.4 * v, 0.6 * v}, {0.4 * v, 0.6 * v}},
                        {{0.4 * v, 0.6 * v}, {0, 0}},          {{-0.6 * v, -0.5}, {0.6 * v, -0.5}},
                        {{-0.4 * v, -1.0}, {0.4 * v, -1.0}},   {{-0.2 * v, -1.5}, {0.2 * v, -1.5}}};
    const Pt c{x, y};
    for (const Stroke& k : s) {
        Pt a, b;
        geo_transform({x + k.a.x, y + k.a.y}, c, std::cos(angle), std::sin(angle), 1, c, a);
        geo_transform({x + k.b.x, y + k.b.y}, c, std::cos(angle), std::sin(angle), 1, c, b);
        p.line(a, b);
    }
}

void plt_mark2(Plot& p, double x, double y, double angle) {
    const Pt c{x, y};
    auto turn = [&](Pt q) {
        Pt m, out;
        geo_transform({q.x, -q.y}, {x, -y}, std::cos(angle), std::sin(angle), 0.042, c, m);
        geo_transform(m, c, 0, 1, 1, c, out);
        return out;
    };
    for (const Stroke& s : zm_hatch_strokes(x, y)) p.line(turn(s.a), turn(s.b));
}

void plt_levels(Plot& p, double ox) {
    const double v = p.v;
    const double step = std::trunc(1.6 * v);
    double prev = 9999;
    for (const LevelEntry& e : zm_level_entries(p.c, 0)) {
        const double x0 = ox, y0 = p.mm_y(e.level), x1 = x0 - v / 2, x2 = x1 - v / 2;
        const double y2 = prev - y0 < step ? prev - step : y0;
        const double x3 = e.kind == 1 ? x2 - (v / 2) * 20 - 2 * v : x2 - (v / 2) * 10;
        prev = y2;
        if (y2 == y0) {
            p.line({x0, y0}, {x3, y2});
        } else {
            p.line({x0, y0}, {x1, y0});
            p.line({x1, y0}, {x2, y2});
            p.line({x2, y2}, {x3, y2});
        }
        p.text({x2 - (v / 2) * 18, y2 + std::trunc(0.2 * v)}, cfmt("%s %+8.3f", e.name.c_str(), e.level));
        if (e.kind == 1) plt_mark(p, x3 + v / 2 + v, y2, 0);
    }
    plt_mark2(p, ox + 10 + (p.a.xmax - p.a.xmin) * 1000 / p.a.s + 5 - 20, p.mm_y(p.c.ground_lv), -pi / 2);
}

void plt_soil(Plot& p, double xa, double xm) {
    const double v = p.v;
    const double xs[2] = {xa, xm + 3 * v};
    const double ends[2][2] = {{xa, xm - v / 2},
                               {xm + v / 2, xa + 5 + 13 * v + 10 + (p.a.xmax - p.a.xmin) * 1000 / p.a.s + 5}};
    for (int q = 0; q < 2; ++q) {
        const SoilSide& d = p.c.dst[static_cast<size_t>(q)];
        const int n = std::min<int>(d.n, static_cast<int>(d.lvl.size()));
        if (n <= 0) continue;
        double y = p.mm_y(d.lvl[0]);
        p.line({ends[q][0], y}, {ends[q][1], y});
        double prev = y;
        for (int j = 0; j < n; ++j) {
            const size_t jj = static_cast<size_t>(j);
            double m;
            if (j < n - 1) {
                y = p.mm_y(d.lvl[jj + 1]);
                p.line({ends[q][0], y}, {ends[q][1], y}, 1, 1, 2);
                p.text({xs[q] + v, y + 0.2 * v}, cfmt("%+8.3f", d.lvl[jj + 1]));
                m = (y + prev) / 2;
            } else {
                m = prev - 2 * v;
            }
            prev = y;
            const double c0 = jj < d.c0.size() ? d.c0[jj] : 0, k = jj < d.k.size() ? d.k[jj] : 0;
            const double nv = jj < d.nval.size() ? d.nval[jj] : 0;
            if (std::fabs(c0) < 0.0001) {
                p.text({xs[q] + 3 * v, m}, sj("砂質土"));
                p.text({xs[q] + 4 * v, m - 1.2 * v}, cfmt("N=%1.0f", nv));
            } else {
                p.text({xs[q] + 3 * v, m}, sj("粘性土"));
                p.text({xs[q] + 4 * v, m - 1.2 * v}, cfmt("C=%1.3f+%1.3fZ", c0, k));
            }
        }
    }
}

namespace {

// The settings' limits, generous beside any drawing yet well inside what the plot file and its
// converter hold (coordinates up to 10 km of paper in 0.01 mm): a scale from 1:1 to 1:1,000,000,
// which keeps a structure of a kilometre within the paper, and a character size from 0.1 mm,
// whose height the plot writes as at least 10 of its units, to 1 m, taller than any sheet needs.
struct Setting {
    const char* item;    // the setting's name in the words of the message
    const char* range;   // its limits, as the message gives them
    double low, high;
};
constexpr Setting kSettings[2] = {
    {"縮尺（1:n の n）", "1から1000000", 1, 1e6},
    {"文字の大きさ (mm)", "0.1から1000", 0.1, 1000},
};
// The longest line the settings are read from: the fixed buffer of 128 bytes with its NUL.
constexpr size_t kSettingLine = 127;

[[noreturn]] void refuse_setting(int line, const char* utf8_why) { malformed("MVQPLT.DAT", line, sj(utf8_why)); }

}  // namespace

PlotSettings plt_settings(const std::filesystem::path& dir) {
    LineReader in;
    in.open(dir, "MVQPLT.DAT", sj("報告書作成用ファイル(MVQPLT.DAT)が見つかりません。"));
    // The scale and the character size, each the one number of its line (blanks around it
    // allowed), within its limits. The file holds these two lines and nothing more: a third
    // value (a line doubled by hand) would otherwise shift what each line means unnoticed, so a
    // further line is refused unless it is blank. A byte-order mark or DOS's end mark that an
    // editor added is no content.
    const auto blank = [](std::string_view line) { return line.find_first_not_of(" \t") == std::string::npos; };
    double values[2] = {};
    for (int k = 0; k < 2; ++k) {
        std::string line;
        bool rest_blank = true;
        if (!in.next_cut(line, kSettingLine, &rest_blank)) refuse_setting(k + 1, "ファイルが途中で終わっています");
        // What stands past the line's room would be cut off unread.
        if (!rest_blank) refuse_setting(k + 1, "行が127バイトを超えています");
        // A line without its end was cut off, and its number may have lost digits ("3.5" cut to
        // "3"); an editor's end mark right after it ends the file as its writer meant.
        const bool end_marked = line.ends_with('\x1A');
        strip_edit_marks(line, in);
        if (!in.line_ended() && !end_marked) refuse_setting(k + 1, "行末の改行がありません");
        cut_nl(line, kSettingLine + 1);
        const size_t from = line.find_first_not_of(" \t");
        const size_t to = line.find_last_not_of(" \t");
        const Setting& s = kSettings[k];
        if (from == std::string::npos) refuse_setting(k + 1, cfmt("%sの値が足りません", s.item).c_str());
        const std::string word = line.substr(from, to - from + 1);
        // One number a line: a second word is left over, not part of a number.
        if (const size_t gap = word.find_first_of(" \t"); gap != std::string::npos) {
            const size_t next = word.find_first_not_of(" \t", gap);
            malformed("MVQPLT.DAT", k + 1,
                      value_words("余分な値[%s]があります", word.substr(next, word.find_first_of(" \t", next) - next)));
        }
        const std::optional<double> v = c_atof_whole(word);
        if (!v) malformed("MVQPLT.DAT", k + 1, value_words(cfmt("%sの値[%%s]が数値ではありません", s.item).c_str(), word));
        // Not (v within) rather than (v outside): an undefined value is refused too.
        if (!(*v >= s.low && *v <= s.high))
            malformed("MVQPLT.DAT", k + 1,
                      value_words(cfmt("%sの値[%%s]が%sの範囲にありません", s.item, s.range).c_str(), word));
        values[k] = *v;
    }
    for (std::string line; in.next(line);) {
        strip_edit_marks(line, in);
        if (blank(line)) continue;
        const size_t from = line.find_first_not_of(" \t");
        malformed("MVQPLT.DAT", in.line_no(),
                  value_words("データの終わりの後に値[%s]があります", line.substr(from, line.find_first_of(" \t", from) - from)));
    }
    in.close();
    return {values[0], values[1]};
}

void plt_main(const CwallTables& c, const Outline& o, const PlotSettings& settings, const std::filesystem::path& dir) {
    Plot p{c, o, {}, settings.v, {}};
    outline_box(o, 0, p.a);
    p.a.s = settings.s;
    const double v = p.v;
    p.f.open(dir, "MVQPLT.PLT");
    try {
        p.f.line("PS2,2,5");
        plt_outline(p, 13 * v + 20, 0);
        plt_levels(p, 13 * v + 10);
        const double mid = (c.kui_pos[0] + c.kui_pos[1]) / 2 + (c.sup_n > 0 ? c.sup_x[0] : 0) - p.a.xmin;
        plt_soil(p, 5, 13 * v + 20 + mid * 1000 / p.a.s);
        p.f.line("PL0,0,999");
    } catch (...) {
        remove_ci(dir, "MVQPLT.PLT");   // no half-written plot for the converter
        throw;
    }
    p.f.close();
}

void plt_main(const CwallTables& c, const Outline& o, const std::filesystem::path& dir) {
    plt_main(c, o, plt_settings(dir), dir);
}
