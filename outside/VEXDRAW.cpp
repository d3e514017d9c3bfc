// Stand-in for the outside converter that turns the plot file into a drawing-exchange file at
// the end of a calculation run. It reads its order from DXF_CONV.TMP (four lines: input file,
// output file, x offset, y offset), and writes an ASCII DXF with one LINE entity per line record
// ("DL") of the plot file, in millimetres. Exit codes as the run expects them: 0 done, 1 when
// the order or the input is missing, -1 (255) when the output cannot be written.
#include "cfmt.h"
#include "files.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Line { double x1, y1, x2, y2; };

// "DLx1,y1,x2,y2,dash,gap,code,1" in 0.01 mm.
bool parse_dl(const std::string& rec, Line& out) {
    if (rec.rfind("DL", 0) != 0) return false;
    std::vector<double> v;
    size_t pos = 2;
    while (pos <= rec.size() && v.size() < 4) {
        const size_t comma = rec.find(',', pos);
        v.push_back(c_atof(rec.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos)));
        if (comma == std::string::npos) break;
        pos = comma + 1;
    }
    if (v.size() < 4) return false;
    out = {v[0] / 100.0, v[1] / 100.0, v[2] / 100.0, v[3] / 100.0};
    return true;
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
    TextWriter dxf;
    if (!dxf.try_open(".", output)) {
        std::fprintf(stderr, "VEXDRAW: cannot create %s\n", output.c_str());
        return -1;
    }
    dxf.put("0\nSECTION\n2\nENTITIES\n");
    std::string rec;
    Line l;
    while (plot.next(rec)) {
        if (!parse_dl(rec, l)) continue;
        dxf.printf("0\nLINE\n8\n0\n10\n%.2f\n20\n%.2f\n11\n%.2f\n21\n%.2f\n",
                   l.x1 + ox, l.y1 + oy, l.x2 + ox, l.y2 + oy);
    }
    dxf.put("0\nENDSEC\n0\nEOF\n");
    dxf.close();
    return 0;
}
