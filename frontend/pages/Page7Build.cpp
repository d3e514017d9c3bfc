// Page 7's controls on its two tab containers, placed in pixels (the layout's twips / 15). Both
// tabs are arranged alike: the grid on the left, on the right a frame with the copy button, the
// reference height and the legend of the K methods.
#include "Page7.h"
#include "SoilGrids.h"

#include "controls.h"

#include <QFontMetrics>

#include <algorithm>

namespace qpx::pages {

void Page7::build() {
    struct Side {
        const char* container;
        vbui::ControlArray<vbui::TextBox>& box;
        const char* copyCaption;
        int legend[6];  // lbl_gm17 indices of the legend lines, top down
    };
    const Side sides[] = {{"fra_gm10", txt_gm10, "後杭側土層コピー", {0, 1, 2, 3, 5, 6}},
                          {"fra_gm16", txt_gm16, "前杭側土層コピー", {12, 11, 10, 9, 8, 7}}};
    const QColor legendBlue(0, 0, 255);
    for (int16_t s = 0; s < 2; ++s) {
        const Side& side = sides[s];
        vbui::Frame& tab = host_.Container(side.container, 5);
        tab.setBorderless(true);
        // Controls are made in the order the Tab key visits them: the grid, then the frame.
        auto* grid = ZFLG_Doso.add(s, new vbui::ZorGrid(&tab));
        grid->move(30, 66);
        SetupSoilGrid(*grid, host_.GuidePanel());  // sized now, so that the frame can stand beside it

        // The frame stands clear of the grid's scroll bar.
        auto* right = new vbui::Frame(QString(), &tab);
        right->setGeometry(grid->x() + grid->width() + 10, 60, 200, 306);
        auto* copy = cmd_gm17.add(s, new vbui::CommandButton(QString::fromUtf8(side.copyCaption), right));
        copy->setGeometry(10, 16, 160, 31);
        auto* caption = new vbui::Label(QStringLiteral("粘着力基準高(m)"), right);
        caption->setGeometry(20, 54, 160, 18);
        auto* box = side.box.add(6, new vbui::TextBox(right));
        box->setGeometry(88, 74, 90, 22);
        box->setAlignment(Qt::AlignRight);

        auto* legend = new vbui::Frame(QStringLiteral("Kh値の計算方法"), right);
        legend->setGeometry(10, 104, 180, 192);
        QPalette blue = legend->palette();
        blue.setColor(QPalette::WindowText, legendBlue);
        legend->setPalette(blue);
        int top = 22;
        for (int k = 0; k < 6; ++k) {
            const QString line = QString::fromUtf8(KMethodLegend()[k]);
            auto* l = lbl_gm17.add(static_cast<int16_t>(side.legend[k]), new vbui::Label(line, legend));
            l->setForeColor(legendBlue);
            // A line with a source in parentheses shows the source on a second line: the label
            // is made just wide enough for the longer of the two parts, so that it wraps before
            // the parenthesis and nowhere else.
            const QFontMetrics fm(l->font());
            const qsizetype open = line.indexOf(QStringLiteral("（"));
            int width = 164, lines = 1;
            if (open > 0) {
                l->setWordWrap(true);
                width = std::max(fm.horizontalAdvance(line.left(open).trimmed()),
                                 fm.horizontalAdvance(line.mid(open))) + 6;
                lines = 2;
            }
            const int high = lines * fm.lineSpacing() + 2;
            l->setGeometry(12, top, width, high);
            top += high + 4;
        }
    }
}

}  // namespace qpx::pages
