// Painting sheets with their fonts and pens, and writing them whole to a PDF.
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

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string_view>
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

namespace {

// Qt's PDF writer does not report a write that failed: a PDF is whole when it ends with its
// end-of-file mark. With sync, its bytes must also have reached the disk. errno tells why not
// (0 when the mark is missing).
bool whole_on_disk(const std::string& path, bool sync) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    char tail[16] = {};
    const off_t size = ::lseek(fd, 0, SEEK_END);
    const off_t from = size > static_cast<off_t>(sizeof tail) ? size - static_cast<off_t>(sizeof tail) : 0;
    const ssize_t n = size > 0 ? ::pread(fd, tail, static_cast<size_t>(size - from), from) : 0;
    const std::string_view end(tail, n > 0 ? static_cast<size_t>(n) : 0);
    errno = 0;
    bool ok = end.find("%%EOF") != std::string_view::npos && (!sync || ::fsync(fd) == 0);
    const int err = errno;
    if (::close(fd) != 0) ok = false;
    else errno = err;
    return ok;
}

// Paints the sheets into the PDF at path and mends it (text layer, outline).
bool paint_pdf(const Report& report, const QString& path, std::string& error, std::vector<int> sheets) {
    const QString& file = path;
    if (sheets.empty())
        for (int s = 0; s < static_cast<int>(report.sheets.size()); ++s) sheets.push_back(s);
    std::erase_if(sheets, [&](int s) { return s < 0 || s >= static_cast<int>(report.sheets.size()); });
    {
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
    // A PDF cut short is a failed write, not a PDF of another structure for the mends below.
    if (!whole_on_disk(QFile::encodeName(file).toStdString(), false)) {
        error = "ファイル[" + file.toStdString() + "]に書き込めません";
        return false;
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

}  // namespace

namespace {

// Why a file could not be made or written in its folder, from errno: the cases a user can mend.
std::string reason(int err) {
    switch (err) {
    case ENOSPC:
    case EDQUOT: return "（ディスクの空きがありません）";
    case EROFS: return "（フォルダーが読み取り専用です）";
    case EACCES:
    case EPERM: return "（フォルダーに書き込む権限がありません）";
    default: return "";
    }
}

// Whether the file system of folder has (almost) no room left: a write that failed there failed
// for the full disk.
bool disk_full(const std::string& folder) {
    struct statvfs st {};
    if (::statvfs(folder.c_str(), &st) != 0) return false;
    return static_cast<unsigned long long>(st.f_bavail) * st.f_frsize < 256 * 1024;
}

}  // namespace

// The PDF is written under a temporary name in the target's folder and renamed over the target
// only when it is whole: a write that fails (a full disk, a folder made read-only) leaves an
// earlier PDF of that name as it was, and no part of a PDF.
bool write_pdf(const Report& report, const QString& file, std::string& error, std::vector<int> sheets) {
    const std::string target = QFile::encodeName(file).toStdString();
    const std::string shown = file.toStdString();
    const std::filesystem::path where(target);
    const std::string folder = where.has_parent_path() ? where.parent_path().string() : ".";
    std::error_code ec;
    // A folder of that name is no file to make; a file the user made read-only stays so.
    if (std::filesystem::is_directory(where, ec)) {
        error = "ファイル[" + shown + "]を作成できません";
        return false;
    }
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) {
        error = "ファイル[" + shown + "]に書き込めません" + reason(errno);
        return false;
    }
    std::string temp = (std::filesystem::path(folder) / ("." + where.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = "ファイル[" + shown + "]を作成できません" + reason(errno);
        return false;
    }
    // mkstemp makes the file for its owner alone; the PDF gets the mode of any new file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    ::close(fd);
    std::string failed;   // the message of a step that failed
    int err = 0;          // errno of a write or rename that failed
    bool ok = paint_pdf(report, QFile::decodeName(temp.c_str()), failed, std::move(sheets));
    if (ok && !whole_on_disk(temp, true)) ok = false, err = errno;
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) ok = false, err = errno;
    if (ok) return true;
    const bool full = err == ENOSPC || err == EDQUOT || disk_full(folder);
    ::unlink(temp.c_str());
    if (full) {
        error = "ファイル[" + shown + "]に書き込めません" + reason(ENOSPC);
        return false;
    }
    // The step's own message, naming the file the user chose rather than the temporary one.
    const std::string temp_shown = QFile::decodeName(temp.c_str()).toStdString();
    error = failed.empty() ? "ファイル[" + shown + "]に書き込めません" + reason(err) : failed;
    for (size_t at; (at = error.find(temp_shown)) != std::string::npos;) error.replace(at, temp_shown.size(), shown);
    return false;
}

}  // namespace viewer
