// Page 3's controls on its tab, placed in pixels, in the order the Tab key visits them: the
// point grid, then γ and γ’. The preview stands to the right.
#include "Page3.h"

#include "screen.h"
#include "zorgrid.h"

namespace qpx::pages {

namespace {
constexpr int kRow = 22;  // height of a box or a one-line label
}  // namespace

void Page3::build(QWidget& tab) {
    auto* points = new vbui::Frame(QStringLiteral("構成点座標  "), &tab);
    auto* note = lbl_gm6.add(6, new vbui::Label(QStringLiteral("  〔右回りで入力〕 "), points));
    note->setGeometry(10, 18, 160, kRow);
    ZFLG_Jbk = new vbui::ZorGrid(points);
    ZFLG_Jbk->setObjectName(QStringLiteral("ZFLG_Jbk"));
    ZFLG_Jbk->move(10, 42);
    // The grid is laid out here once, so that the frame fits it before the page is first shown.
    SetupPointGrid(*ZFLG_Jbk, host_.GuidePanel());
    points->setGeometry(8, 4, ZFLG_Jbk->width() + 20, 42 + ZFLG_Jbk->height() + 10);

    const int weightsLeft = points->geometry().right() + 8;
    auto* weights = new vbui::Frame(QStringLiteral("単位体積重量 (kN/m3)"), &tab);
    const char* captions[] = {"γ", "γ’"};
    for (int k = 0; k < 2; ++k) {
        auto* l = new vbui::Label(QString::fromUtf8(captions[k]), weights);
        l->setGeometry(12, 26 + 30 * k, 24, kRow);
        auto* t = txt_gm6.add(static_cast<int16_t>(2 + k), new vbui::TextBox(weights));
        t->setAlignment(Qt::AlignRight);
        t->setGeometry(40, 26 + 30 * k, 80, kRow);
    }
    weights->setGeometry(weightsLeft, 4, 136, 92);

    auto* pic = pic_gm6.add(0, new vbui::PictureBox(&tab));
    pic->setGeometry(weights->geometry().right() + 8, 8, vbui::twipsToPixels(6360), vbui::twipsToPixels(5910));
    pic->canvas().setBackColor(0);
    pic->canvas().Cls();
}

}  // namespace qpx::pages
