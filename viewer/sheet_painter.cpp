#include "sheet_painter.h"

#include "pdf_update.h"
#include "superscript.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRawFont>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace viewer {

namespace {

const char* const kFace = "Noto Sans Mono CJK JP";

// Dash patterns in millimetres for line types 1 to 3.
QVector<qreal> dashes(int type, double pen_mm) {
    QVector<qreal> mm;
    switch (type) {
    case 1: mm = {2, 1}; break;
    case 2: mm = {1, 1}; break;
    case 3: mm = {3, 0.6, 0.4, 0.6}; break;
    default: return {};
    }
    for (qreal& v : mm) v /= pen_mm;   // QPen counts dashes in pen widths
    return mm;
}

QPen pen_for(int pen, int type) {
    const int p = std::clamp(pen, 1, 9);
    const double mm = 0.1 * p;
    QPen q(Qt::black, mm * geom::kUnitsPerMm);
    q.setCapStyle(Qt::FlatCap);
    const QVector<qreal> d = dashes(type, mm);
    if (!d.isEmpty()) q.setDashPattern(d);
    return q;
}

QFont face(int px, bool bold) {
    QFont f(kFace);
    f.setPixelSize(std::max(1, px));
    f.setBold(bold);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The face at a size as raw glyphs, kept: a report draws thousands of runs in a few sizes.
const QRawFont& raw_face(int px, bool bold) {
    static std::map<std::pair<int, bool>, QRawFont> faces;
    auto it = faces.find({px, bold});
    if (it == faces.end()) it = faces.emplace(std::pair{px, bold}, QRawFont::fromFont(face(px, bold))).first;
    return it->second;
}

// Raised text is drawn in a twin of the face: another region's face of the same family, whose
// glyphs for the characters that have superscript characters are the face's own, outline for
// outline. The PDF writer keeps each face as a font of its own, so the twin's text alone can be
// read as superscript characters (superscript.h) while the page looks as it did. A twin is taken
// only when its outlines are the face's; without one raised text reads as written.
const char* const kTwins[] = {"Noto Sans Mono CJK KR", "Noto Sans Mono CJK SC", "Noto Sans Mono CJK TC",
                              "Noto Sans Mono CJK HK"};

QFont twin_font(const char* family, int px, bool bold) {
    QFont f = face(px, bold);
    f.setFamily(QString::fromLatin1(family));
    return f;
}

// The family of the twin of the face (regular or bold); "" when none draws alike.
QString twin_family(bool bold) {
    static std::map<bool, QString> found;
    if (const auto it = found.find(bold); it != found.end()) return it->second;
    QString chars;
    for (const auto& [c, up] : superscripts()) chars += QChar(static_cast<char16_t>(c));
    const QRawFont main = QRawFont::fromFont(face(100, bold));
    QString family;
    for (const char* twin : kTwins) {
        const QRawFont other = QRawFont::fromFont(twin_font(twin, 100, bold));
        if (!main.isValid() || !other.isValid() || other.familyName() != QLatin1String(twin) ||
            other.familyName() == main.familyName() || other.style() != main.style() || other.weight() != main.weight())
            continue;
        const QList<quint32> a = main.glyphIndexesForString(chars), b = other.glyphIndexesForString(chars);
        bool alike = a.size() == chars.size() && b.size() == chars.size();
        for (qsizetype k = 0; alike && k < a.size(); ++k)
            alike = a[k] != 0 && b[k] != 0 && main.pathForGlyph(a[k]) == other.pathForGlyph(b[k]) &&
                    main.advancesForGlyphIndexes({a[k]}) == other.advancesForGlyphIndexes({b[k]});
        if (alike) {
            family = QString::fromLatin1(twin);
            break;
        }
    }
    return found.emplace(bold, family).first->second;
}

const QRawFont& raw_twin(int px, bool bold) {
    static std::map<std::pair<int, bool>, QRawFont> faces;
    auto it = faces.find({px, bold});
    if (it == faces.end())
        it = faces.emplace(std::pair{px, bold}, QRawFont::fromFont(twin_font(twin_family(bold).toLatin1().constData(), px, bold)))
                 .first;
    return it->second;
}

// The PostScript name of a face (name 6 of its naming table), as a PDF names the font.
std::string postscript_name(const QRawFont& raw) {
    const QByteArray t = raw.fontTable("name");
    auto u16 = [&](qsizetype at) {
        return at + 1 < t.size() ? static_cast<unsigned>(static_cast<unsigned char>(t[at]) << 8 | static_cast<unsigned char>(t[at + 1]))
                                 : 0u;
    };
    const unsigned count = u16(2), strings = u16(4);
    for (unsigned k = 0; k < count; ++k) {
        const qsizetype rec = 6 + 12 * static_cast<qsizetype>(k);
        if (rec + 12 > t.size() || u16(rec + 6) != 6) continue;
        const unsigned platform = u16(rec), length = u16(rec + 8), offset = u16(rec + 10);
        const qsizetype at = static_cast<qsizetype>(strings + offset);
        if (at + length > t.size()) continue;
        std::string name;
        if (platform == 1) {
            name = t.mid(at, length).toStdString();
        } else if (platform == 3 || platform == 0) {
            for (unsigned i = 0; i + 1 < length; i += 2) name += static_cast<char>(u16(at + i) & 0x7F);
        }
        if (!name.empty()) return name;
    }
    return {};
}

// One run in one glyph run, each glyph in its cell. The face is monospaced (a half-width glyph
// advances half an em, a double-byte one a whole em), and the run is stretched across so that
// an em is exactly a double-byte cell: the glyphs then fill their cells edge to edge, as the
// font's own advances say, and a PDF reader sees the run's characters as the words they make
// instead of letters standing apart. A character the face lacks is drawn on its own in its
// cell, with whatever face the system substitutes.
void draw_run(QPainter& painter, const TextRun& r) {
    const QFont f = face(r.h, r.bold);
    const bool twin = r.raised && superscript_text(r.text) && !twin_family(r.bold).isEmpty();
    const QRawFont& raw = twin ? raw_twin(std::max(1, r.h), r.bold) : raw_face(std::max(1, r.h), r.bold);
    painter.save();
    painter.translate(r.x, r.y);
    painter.rotate(-r.angle);
    const double sx = static_cast<double>(r.w) / std::max(1, r.h);
    painter.scale(sx, 1.0);
    const double base = -0.12 * r.h;   // the baseline stands 0.12 em above the box's lower edge
    const QString s = QString::fromUtf8(r.text.data(), static_cast<qsizetype>(r.text.size()));
    QList<quint32> glyphs;
    QList<QPointF> positions;
    QList<double> cells;   // the width of each glyph's cell
    QList<std::pair<QString, QPointF>> lacking;
    const QList<quint32> all = raw.isValid() ? raw.glyphIndexesForString(s) : QList<quint32>();
    double at = 0;
    size_t k = 0;
    for (qsizetype i = 0; i < s.size(); ++k) {
        const qsizetype n = s.at(i).isHighSurrogate() && i + 1 < s.size() ? 2 : 1;
        quint32 g = 0;
        if (all.size() == s.size()) {
            g = all[i];
        } else if (raw.isValid()) {   // a surrogate pair on the way: look this character up alone
            const QList<quint32> one = raw.glyphIndexesForString(s.mid(i, n));
            g = one.size() == 1 ? one[0] : 0;
        }
        if (g != 0) {
            glyphs.push_back(g);
            positions.push_back(QPointF(at, base));
            cells.push_back((k < r.cols.size() ? r.cols[k] : 1) * r.h / 2.0);
        } else {
            lacking.push_back({s.mid(i, n), QPointF(at, base)});
        }
        i += n;
        const int cols = k < r.cols.size() ? r.cols[k] : 1;
        at += cols * r.h / 2.0;   // the cell in the stretched run: half an em per column
    }
    if (!glyphs.isEmpty()) {
        // A glyph narrower than its cell (the face's Greek letters are half an em wide, cp932
        // gives them two columns) stands in the middle of the cell.
        const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
        for (qsizetype g = 0; g < glyphs.size() && g < advances.size(); ++g)
            positions[g].rx() += std::max(0.0, (cells[g] - advances[g].x()) / 2);
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    painter.setFont(f);
    for (const auto& [ch, pos] : lacking) painter.drawText(pos, ch);
    painter.restore();
}

// The code points the sheets draw (those of the Basic Multilingual Plane, the ones a text
// layer names), by the face they are drawn in: regular or bold.
std::array<std::set<unsigned>, 2> drawn_code_points(const Report& report) {
    std::array<std::set<unsigned>, 2> out;
    for (const Sheet& sheet : report.sheets)
        for (const TextRun& r : sheet.texts) {
            const QString s = QString::fromUtf8(r.text.data(), static_cast<qsizetype>(r.text.size()));
            for (const QChar c : s)
                if (!c.isSurrogate()) out[r.bold ? 1 : 0].insert(c.unicode());
        }
    return out;
}

// The PDF writer names each glyph in the text layer by the lowest code point that the face maps
// to it. A face maps many code points to one glyph: 入 and the radical U+2F0A, ・ (U+30FB) and
// U+2027, ／ (U+FF0F) and U+2215, ～ (U+FF5E) and U+301C, the full-width signs and their
// half-width twins (￠ and U+00A2). For every character the sheets draw whose glyph another,
// lower code point shares, that lower one is to be read as the character drawn. A lower code
// point that is drawn itself keeps its name: the glyph then stands for both, and the text layer
// can name only one of them.
std::map<unsigned, unsigned> text_layer_fixes(const Report& report) {
    std::map<unsigned, unsigned> out;
    const std::array<std::set<unsigned>, 2> drawn = drawn_code_points(report);
    std::set<unsigned> any = drawn[0];
    any.insert(drawn[1].begin(), drawn[1].end());
    for (const bool bold : {false, true}) {
        const std::set<unsigned>& chars = drawn[bold ? 1 : 0];
        if (chars.empty()) continue;
        const QRawFont raw = QRawFont::fromFont(face(100, bold));
        if (!raw.isValid()) continue;
        QString all;   // every code point of the plane but the surrogates, in order
        std::vector<unsigned> code;
        for (unsigned c = 1; c <= 0xFFFF; ++c)
            if (c < 0xD800 || c > 0xDFFF) all += QChar(static_cast<char16_t>(c)), code.push_back(c);
        const QList<quint32> glyphs = raw.glyphIndexesForString(all);
        if (glyphs.size() != all.size()) continue;
        std::map<quint32, unsigned> lowest, glyph_of;
        for (qsizetype k = 0; k < glyphs.size(); ++k) {
            const unsigned c = code[static_cast<size_t>(k)];
            if (glyphs[k] == 0) continue;
            lowest.emplace(glyphs[k], c);   // the first, so the lowest
            if (chars.count(c)) glyph_of[c] = glyphs[k];
        }
        for (const unsigned c : chars) {   // ascending: of two drawn characters the lower wins
            const auto g = glyph_of.find(c);
            if (g == glyph_of.end()) continue;
            const unsigned low = lowest[g->second];
            if (low != c && !any.count(low)) out.emplace(low, c);
        }
    }
    return out;
}

}  // namespace

void paint_sheet(QPainter& painter, const Sheet& sheet, double scale) {
    painter.save();
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const LineItem& l : sheet.lines) {
        painter.setPen(pen_for(l.pen, l.type));
        painter.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    }
    for (const ArcItem& a : sheet.arcs) {
        painter.setPen(pen_for(a.pen, 0));
        painter.setBrush(Qt::NoBrush);
        const QRectF box(a.cx - a.r, a.cy - a.r, 2.0 * a.r, 2.0 * a.r);
        if (a.span >= 360) painter.drawEllipse(box);
        else painter.drawArc(box, static_cast<int>(std::lround(a.start * 16)), static_cast<int>(std::lround(a.span * 16)));
    }
    painter.setBrush(Qt::black);
    for (const PolygonItem& g : sheet.polygons) {
        painter.setPen(pen_for(1, 0));
        QPolygonF poly;
        for (const auto& [x, y] : g.points) poly << QPointF(x, y);
        painter.drawPolygon(poly);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::black);
    for (const TextRun& t : sheet.texts) draw_run(painter, t);
    painter.restore();
}

void paint_sheets(QPagedPaintDevice& device, const Report& report, const std::vector<int>& sheets) {
    QPainter painter(&device);
    const double scale = device.width() / static_cast<double>(geom::kSheetW);
    bool first = true;
    for (const int s : sheets) {
        if (s < 0 || s >= static_cast<int>(report.sheets.size())) continue;
        if (!first) device.newPage();
        first = false;
        paint_sheet(painter, report.sheets[static_cast<size_t>(s)], scale);
    }
}

bool write_pdf(const Report& report, const QString& file, std::string& error, std::vector<int> sheets) {
    if (sheets.empty())
        for (int s = 0; s < static_cast<int>(report.sheets.size()); ++s) sheets.push_back(s);
    std::erase_if(sheets, [&](int s) { return s < 0 || s >= static_cast<int>(report.sheets.size()); });
    {
        // Opened here first, so that a file that cannot be made is said in the viewer's words
        // alone (the PDF writer's painter would add a warning of its own on standard error).
        QFile target(file);
        if (!target.open(QIODevice::WriteOnly)) {
            error = "ファイル[" + file.toStdString() + "]を作成できません";
            return false;
        }
        target.close();
        QPdfWriter pdf(file);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        pdf.setResolution(1200);
        pdf.setTitle(QString::fromStdString(report.title));
        pdf.setCreator("VIEWZOR2");
        QPainter painter;
        if (!painter.begin(&pdf)) {
            error = "ファイル[" + file.toStdString() + "]を作成できません";
            return false;
        }
        const double scale = pdf.width() / static_cast<double>(geom::kSheetW);
        for (size_t k = 0; k < sheets.size(); ++k) {
            if (k > 0) pdf.newPage();
            paint_sheet(painter, report.sheets[static_cast<size_t>(sheets[k])], scale);
        }
        if (!painter.end()) {
            error = "ファイル[" + file.toStdString() + "]に書き込めません";
            return false;
        }
    }
    if (!fix_pdf_unicode(file.toStdString(), text_layer_fixes(report), error)) return false;
    std::set<std::string> twins;
    for (const bool bold : {false, true})
        if (!twin_family(bold).isEmpty()) twins.insert(postscript_name(raw_twin(100, bold)));
    twins.erase(std::string());
    if (!fix_pdf_font_unicode(file.toStdString(), twins, superscripts(), error)) return false;
    std::vector<OutlineEntry> outline;
    for (const Heading& h : report.headings) {
        const auto page = std::find(sheets.begin(), sheets.end(), h.sheet);
        if (page == sheets.end()) continue;
        // PDF points from the bottom of the A4 page.
        const double top = (geom::kSheetH - h.y) / static_cast<double>(geom::kUnitsPerMm) * 72.0 / 25.4;
        outline.push_back({h.level, h.text, static_cast<int>(page - sheets.begin()), top});
    }
    return add_pdf_outline(file.toStdString(), outline, error);
}

}  // namespace viewer
