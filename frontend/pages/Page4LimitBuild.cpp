// The controls of page 4's tab "波条件〔限界状態用〕", placed from twips, made in the order the
// Tab key visits them: the two grids, then the frames on the right from the top down.
#include "Page4.h"
#include "PageBuild.h"

#include "screen.h"
#include "zorgrid.h"

#include <QFontMetrics>

namespace qpx::pages {

namespace {

int px(int twips) { return vbui::twipsToPixels(twips); }

// The frames stand to the right of the fatigue grid and its scroll bar.
constexpr int kFramesLeft = 592;
constexpr int kFrameWidth = 168;

// A unit caption whose blank after "m" carries a raised exponent label of its own.
void unitCaption(vbui::ControlArray<vbui::Label>& labels, int captionIndex, int exponentIndex, const char* caption,
                 const char* exponent, QWidget* parent, int y) {
    vbui::Label* c = labels.add(static_cast<int16_t>(captionIndex), label(parent, caption, 10, y, 80));
    const QString text = QString::fromUtf8(caption);
    const int blank = static_cast<int>(text.lastIndexOf(QLatin1Char(' ')));
    const int x = 10 + QFontMetrics(c->font()).horizontalAdvance(text.left(blank));
    auto* e = labels.add(static_cast<int16_t>(exponentIndex), new vbui::Label(QString::fromUtf8(exponent), parent));
    QFont small = e->font();
    small.setPointSizeF(small.pointSizeF() * 0.7);
    e->setFont(small);
    e->setGeometry(x + 1, y + 1, 8, 10);
}

}  // namespace

void Page4::buildLimitWaveTab() {
    vbui::Frame& tab = host_.Container("fra_gm15", 0);
    // Left: the serviceability grid, and below it the fatigue grid with its fifteen ranks in
    // view. Positions follow the twips of the form, closed up so that both grids fit the tab.
    lbl_gm14.add(19, label(&tab, "波条件〔使用限界用〕", px(240), 0, 160));
    ZFLG_CWsg = new vbui::ZorGrid(&tab);
    ZFLG_CWsg->setObjectName(QStringLiteral("ZFLG_CWsg"));
    ZFLG_CWsg->move(px(240), 20);
    lbl_gm14.add(20, label(&tab, "波条件〔疲労限界用〕", px(240), 138, 160));
    vbui::Label* note = lbl_gm14.add(18, label(&tab, "※ 最高波高ランクから設定して下さい。", px(2100), 138, 260));
    note->setForeColor(QColor(0, 0, 255));
    ZFLG_CWhg = new vbui::ZorGrid(&tab);
    ZFLG_CWhg->setObjectName(QStringLiteral("ZFLG_CWhg"));
    ZFLG_CWhg->move(px(240), 158);

    // Right: the frames from the top down.
    vbui::Frame* crack = frame(&tab, "曲げひび割れの検討方法", kFramesLeft, 4, kFrameWidth, 74);
    option(opt_gm15, 4, "平成8年制定示方書", crack, 12, 22, kFrameWidth - 16);
    option(opt_gm15, 5, "2002年制定示方書", crack, 12, 46, kFrameWidth - 16);

    vbui::Frame* chloride = frame(&tab, "塩化物イオン濃度の検討", kFramesLeft, 86, kFrameWidth, 154);
    option(opt_gm15, 7, "する", chloride, 12, 22, 60);
    option(opt_gm15, 6, "しない", chloride, 84, 22, 70);
    struct Input { int box, caption, exponent; const char* text; const char* power; };
    const Input inputs[] = {
        {6, 16, 9, "Clim (kg/m )", "3"},
        {7, 17, 20, "Co   (kg/m )", "3"},
        {8, 18, 21, "Dk  (cm /年)", "2"},
        {9, 19, 22, "Do  (cm /年)", "2"},
    };
    int y = 50;
    for (const Input& in : inputs) {
        unitCaption(lbl_gm15, in.caption, in.exponent, in.text, in.power, chloride, y);
        numberBox(txt_gm15, in.box, chloride, 92, y, 68)->setMaxLength(10);
        y += 24;
    }

    vbui::Frame* factors = frame(&tab, "波圧の補正係数〔共通項目〕", kFramesLeft, 248, kFrameWidth, 78);
    const char* captions[] = {"λ1", "λ2"};
    for (int k = 0; k < 2; ++k) {
        lbl_gm14.add(static_cast<int16_t>(16 + k), label(factors, captions[k], 24, 22 + 26 * k, 40));
        numberBox(txt_gm14, 7 + k, factors, 80, 22 + 26 * k, 80)->setMaxLength(10);
    }
    vbui::Frame* tide = frame(&tab, "検討潮位〔共通項目〕", kFramesLeft, 334, kFrameWidth, 52);
    numberBox(txt_gm14, 9, tide, 80, 22, 80)->setMaxLength(10);
}

}  // namespace qpx::pages
