// Stand-in for the outside converter that turns the plot file into a drawing-exchange file at
// the end of a calculation run. It reads its order from DXF_CONV.TMP (four lines: input file,
// output file, x offset, y offset) and writes an ASCII DXF (release 12, code page ANSI_932 so
// that CAD programs read the cp932 texts) in millimetres: one LINE entity per line record ("DL")
// with a line type for each dash pattern of the plot, and one TEXT entity per text record
// ("VJ") at its lower left corner with its height, width and angle.
// Exit codes as the run expects them: 0 done, 1 when the order or the input is missing or a
// record of the plot file does not parse (nothing is written then), -1 (255) when the output
// cannot be written.
#include "cfmt.h"
#include "files.h"

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// "DLx1,y1,x2,y2,dash,gap,code,1": coordinates in 0.01 mm, dash and gap in 0.01 mm.
struct Line {
    double x1, y1, x2, y2;
    long dash, gap;
};
// "VJx,y,height,width,angle,1,text": lower left corner and sizes in 0.01 mm, angle in degrees.
struct Text {
    double x, y, h, w, angle;
    std::string text;   // cp932, may hold commas
};

// The first n comma-separated numbers after the two-letter code; rest gets what follows them.
std::optional<std::vector<double>> numbers(const std::string& rec, size_t n, std::string* rest) {
    std::vector<double> v;
    size_t pos = 2;
    while (v.size() < n) {
        const size_t comma = rec.find(',', pos);
        const std::string field = rec.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        if (field.find_first_of("0123456789") == std::string::npos) return std::nullopt;
        v.push_back(c_atof(field));
        if (comma == std::string::npos) {
            if (v.size() < n || rest) return std::nullopt;
            break;
        }
        pos = comma + 1;
    }
    if (rest) *rest = rec.substr(pos);
    return v;
}

std::string ltype_name(long dash, long gap) {
    return dash == 0 && gap == 0 ? std::string("CONTINUOUS") : cfmt("DASH%ld_%ld", dash, gap);
}

}  // namespace

int main() {
    LineReader order;
    if (!order.try_open(".", "DXF_CONV.TMP")) {
        std::fprintf(stderr, "VEXDRAW: DXF_CONV.TMP not found\n");
        return 1;
    }
    std::string input, output, ox_text, oy_text;
    if (!order.next(input) || !order.next(output)) {
        std::fprintf(stderr, "VEXDRAW: DXF_CONV.TMP is incomplete\n");
        return 1;
    }
    order.next(ox_text);
    order.next(oy_text);
    const double ox = c_atof(ox_text), oy = c_atof(oy_text);

    LineReader plot;
    if (!plot.try_open(".", input)) {
        std::fprintf(stderr, "VEXDRAW: %s not found\n", input.c_str());
        return 1;
    }
    std::vector<Line> lines;
    std::vector<Text> texts;
    std::map<std::pair<long, long>, bool> patterns{{{0, 0}, true}};
    std::string rec;
    while (plot.next(rec)) {
        const std::string code = rec.substr(0, 2);
        if (code == "DL") {
            const auto v = numbers(rec, 8, nullptr);
            if (v) {
                const Line l{(*v)[0] / 100 + ox, (*v)[1] / 100 + oy, (*v)[2] / 100 + ox, (*v)[3] / 100 + oy,
                             static_cast<long>((*v)[4]), static_cast<long>((*v)[5])};
                lines.push_back(l);
                patterns[{l.dash, l.gap}] = true;
                continue;
            }
        } else if (code == "VJ") {
            std::string text;
            const auto v = numbers(rec, 6, &text);
            if (v && (*v)[2] > 0) {
                texts.push_back({(*v)[0] / 100 + ox, (*v)[1] / 100 + oy, (*v)[2] / 100, (*v)[3] / 100, (*v)[4], text});
                continue;
            }
        } else if (code == "PS" || code == "PL" || rec.empty()) {
            continue;
        }
        std::fprintf(stderr, "VEXDRAW: %s line %d: record does not parse\n", input.c_str(), plot.line_no());
        return 1;
    }

    TextWriter dxf;
    if (!dxf.try_open(".", output)) {
        std::fprintf(stderr, "VEXDRAW: cannot create %s\n", output.c_str());
        return -1;
    }
    dxf.put("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n9\n$DWGCODEPAGE\n3\nANSI_932\n0\nENDSEC\n");
    dxf.printf("0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLTYPE\n70\n%zu\n", patterns.size());
    for (const auto& [p, used] : patterns) {
        const auto [dash, gap] = p;
        dxf.printf("0\nLTYPE\n2\n%s\n70\n0\n3\n\n72\n65\n", ltype_name(dash, gap).c_str());
        if (dash == 0 && gap == 0) {
            dxf.put("73\n0\n40\n0.0\n");
        } else {
            dxf.printf("73\n2\n40\n%.2f\n49\n%.2f\n49\n%.2f\n", (dash + gap) / 100.0, dash / 100.0, -gap / 100.0);
        }
    }
    dxf.put("0\nENDTAB\n0\nENDSEC\n");
    dxf.put("0\nSECTION\n2\nENTITIES\n");
    for (const Line& l : lines) {
        dxf.printf("0\nLINE\n8\n0\n6\n%s\n10\n%.2f\n20\n%.2f\n11\n%.2f\n21\n%.2f\n", ltype_name(l.dash, l.gap).c_str(),
                   l.x1, l.y1, l.x2, l.y2);
    }
    for (const Text& t : texts) {
        dxf.printf("0\nTEXT\n8\n0\n10\n%.2f\n20\n%.2f\n40\n%.2f\n1\n", t.x, t.y, t.h);
        dxf.put(t.text);
        dxf.printf("\n50\n%.2f\n41\n%.4f\n", t.angle, t.w > 0 ? t.w / t.h : 1.0);
    }
    dxf.put("0\nENDSEC\n0\nEOF\n");
    dxf.close();
    return 0;
}
