// Page 8's controls, placed in pixels: the frames of the two times one above the other, the
// picture of the signs to their right. Controls are made in the order the Tab key visits them,
// txt_gm11(0) to (9).
#include "Page8.h"
#include "Page8Sketch.h"

#include "File_io.h"
#include "Strtool.h"

#include "controls.h"

namespace qpx::pages {

namespace {

constexpr int kRow = 22;

vbui::Label* label(QWidget* parent, const char* caption, int x, int y, int w) {
    auto* l = new vbui::Label(QString::fromUtf8(caption), parent);
    l->setGeometry(x, y, w, kRow);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

}  // namespace

void Page8::build() {
    // The page's own container: the frames fra_gm11(0) to (7) stand inside it.
    vbui::Frame& page = host_.Container("fra_gm11", 8);
    page.setBorderless(true);
    struct Time { const char* caption; const char* name; int top; };
    const Time times[] = {{"波圧時", "名   称 ", 6}, {"地震時", "名   称", 186}};
    struct Force { const char* caption; const char* quantity[2]; const char* unit[2]; };
    const Force forces[] = {{"鉛直力", {"作用力", "作用位置 X"}, {"(kN/m)", "(m)"}},
                            {"水平力", {"作用力", "作用位置 Y"}, {"(kN/m)", "(m)"}}};
    for (int s = 0; s < 2; ++s) {
        auto* time = new vbui::Frame(QString::fromUtf8(times[s].caption), &page);
        time->setGeometry(8, times[s].top, 450, 172);
        auto* nameRow = new vbui::Frame(QString(), time);
        nameRow->setGeometry(10, 20, 430, 42);
        label(nameRow, times[s].name, 10, 11, 64);
        auto* name = txt_gm11.add(static_cast<int16_t>(5 * s), new vbui::TextBox(nameRow));
        name->setGeometry(80, 11, 170, kRow);
        // Typing stops at the room of the engine's name; a longer name from a file stays whole.
        name->setMaxLength(File_io::kExtForceNameRoom,
                           [](const QString& t) { return Strtool::AnsiLenB(t.toStdString()); });
        for (int f = 0; f < 2; ++f) {
            auto* sub = new vbui::Frame(QString::fromUtf8(forces[f].caption), time);
            sub->setGeometry(10 + 220 * f, 68, 210, 94);
            for (int q = 0; q < 2; ++q) {
                const int y = 24 + 32 * q;
                label(sub, forces[f].quantity[q], 8, y, 76);
                auto* box = txt_gm11.add(static_cast<int16_t>(5 * s + 1 + 2 * f + q), new vbui::TextBox(sub));
                box->setGeometry(84, y, 72, kRow);
                box->setAlignment(Qt::AlignRight);
                label(sub, forces[f].unit[q], 160, y, 48);
            }
        }
    }
    Img_gm11 = new vbui::Image(&page);
    Img_gm11->setObjectName(QStringLiteral("Img_gm11_0"));
    Img_gm11->setPicture(DrawPage8Sketch(286, 352));
    Img_gm11->move(466, 6);
}

}  // namespace qpx::pages
