#include "frmKek.h"

#include "VbNumber.h"

#include "msgbox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace qpx {

namespace {

const QColor kNgColour(255, 0, 0);
const QColor kOkColour(0, 0, 255);

QString fmt(double v, const char* pattern) { return QString::fromStdString(FormatPattern(v, pattern)); }

vbui::Label* cell(QGridLayout* g, int row, int col, const QString& text = {}) {
    auto* l = new vbui::Label(text);
    l->setFrameShape(QFrame::Box);
    g->addWidget(l, row, col);
    return l;
}

}  // namespace

frmKek::frmKek(const std::string& dir, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmKek"));
    setWindowTitle(QStringLiteral("計算結果"));
    buildTable();
    file_ = ReadKekFile(dir);
    if (file_.badLine > 0)
        vbui::MsgBox(QStringLiteral("計算結果ファイル(CW_KEKKA.DAT)の内容が不正です。(%1行目)").arg(file_.badLine),
                     vbui::vbOKOnly, QStringLiteral("Error"));
    else if (!file_.complete)
        vbui::MsgBox(QStringLiteral("計算結果ファイルが見つかりません。"), vbui::vbOKOnly, QStringLiteral("Error"));
    page_ = 0;
    ShowResultPage();
}

void frmKek::buildTable() {
    auto* outer = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    g->setSpacing(0);
    outer->addLayout(g);
    lblTitle = cell(g, 0, 0);
    g->addWidget(lblTitle, 0, 0, 1, 7);
    struct Row {
        const char* head;
        const char* pile;
    };
    const Row rows[] = {{"応力度", "前  杭"}, {"", "後  杭"}, {"変位量", "杭  頭"}, {"支持力", "前  杭"}, {"", "後  杭"}};
    for (int r = 0; r < 5; ++r) {
        cell(g, r + 1, 0, QString::fromUtf8(rows[r].head));
        cell(g, r + 1, 1, QString::fromUtf8(rows[r].pile));
    }
    for (int p = 0; p < 2; ++p) {  // stress: kind, value, sign, limit, unit
        lbl_val[4 * p] = cell(g, 1 + p, 2);
        lbl_val[4 * p + 1] = cell(g, 1 + p, 3);
        lbl_val[4 * p + 3] = cell(g, 1 + p, 4);
        lbl_val[4 * p + 2] = cell(g, 1 + p, 5);
        lbl_unit[3 + p] = cell(g, 1 + p, 6, QStringLiteral("（N/mm2）"));
    }
    lbl_val[8] = cell(g, 3, 3);
    lbl_unit[0] = cell(g, 3, 6, QStringLiteral("（cm）"));
    for (int p = 0; p < 2; ++p) {  // bearing: kind, Ra and the sign above, R below
        lbl_val[9 + 4 * p] = cell(g, 4 + p, 2);
        auto* two = new QVBoxLayout;
        auto* upper = new QHBoxLayout;
        upper->setSpacing(6);  // the table's cells stand close; the sign keeps a blank from Ra
        lbl_val[10 + 4 * p] = new vbui::Label;
        lbl_val[12 + 4 * p] = new vbui::Label;
        lbl_val[11 + 4 * p] = new vbui::Label;
        upper->addWidget(lbl_val[10 + 4 * p]);
        upper->addWidget(lbl_val[12 + 4 * p]);
        upper->addStretch();
        two->addLayout(upper);
        two->addWidget(lbl_val[11 + 4 * p]);
        g->addLayout(two, 4 + p, 3, 1, 3);
        lbl_unit[1 + p] = cell(g, 4 + p, 6, QStringLiteral("（kN）"));
    }
    lblOut = new vbui::Label;
    lblOut->setWordWrap(true);
    lblOut->setForeColor(kNgColour);
    lblOut->setVisible(false);
    outer->addWidget(lblOut);
    auto* foot = new QHBoxLayout;
    outer->addLayout(foot);
    foot->addWidget(new vbui::Label(QStringLiteral("Page")));
    txtPage = new vbui::TextBox;
    txtPage->setReadOnly(true);
    foot->addWidget(txtPage);
    Cmd_P[1] = new vbui::CommandButton(QStringLiteral("<"));
    Cmd_P[0] = new vbui::CommandButton(QStringLiteral(">"));
    foot->addWidget(Cmd_P[1]);
    foot->addWidget(Cmd_P[0]);
    Cmd_Kek = new vbui::CommandButton(QStringLiteral("OK"));
    foot->addWidget(Cmd_Kek);
    for (int i = 0; i < 2; ++i) connect(Cmd_P[i], &QPushButton::clicked, this, [this, i] { Cmd_P_Click(i); });
    connect(Cmd_Kek, &QPushButton::clicked, this, &QDialog::accept);
}

void frmKek::showEmpty() {
    for (vbui::Label* l : lbl_val) l->setCaption({});
    for (vbui::Label* l : lbl_unit) l->setCaption({});
    lblTitle->setCaption({});
    lblOut->setCaption({});
    lblOut->setVisible(false);
    txtPage->setText(QStringLiteral("0/0"));
}

void frmKek::showStress(const KekPage& p, int k) {
    const bool tension = p.tension[k] != 0;
    const double value = tension ? p.tensValue[k] : p.compValue[k];
    const double limit = tension ? p.tensLimit[k] : p.compLimit[k];
    const char* pattern = tension ? "0.0" : "0.000";
    lbl_val[4 * k]->setCaption(tension ? QStringLiteral("引張") : QStringLiteral("圧縮"));
    lbl_val[4 * k + 1]->setCaption(fmt(value, pattern));
    lbl_val[4 * k + 2]->setCaption(fmt(limit, pattern));
    lbl_unit[3 + k]->setVisible(tension);
    const bool ng = IsNg(value, limit);
    lbl_val[4 * k + 3]->setCaption(ng ? QStringLiteral("＞") : QStringLiteral("≦"));
    lbl_val[4 * k + 1]->setForeColor(ng ? kNgColour : kOkColour);
}

void frmKek::showBearing(const KekPage& p, int k) {
    lbl_val[9 + 4 * k]->setCaption(p.bearingKind[k] == 0 ? QStringLiteral("押込み") : QStringLiteral("引抜き"));
    lbl_val[10 + 4 * k]->setCaption(QStringLiteral("Ra = ") + fmt(p.ra[k], "0.000"));
    lbl_val[11 + 4 * k]->setCaption(QStringLiteral("R = ") + fmt(p.r[k], "0.000"));
    const bool ng = IsNg(p.r[k], p.ra[k]);
    lbl_val[12 + 4 * k]->setCaption(ng ? QStringLiteral("＜") : QStringLiteral("≧"));
    lbl_val[11 + 4 * k]->setForeColor(ng ? kNgColour : kOkColour);
}

void frmKek::ShowResultPage() {
    if (file_.pages.empty()) {
        showEmpty();
        return;
    }
    const KekPage& p = file_.pages[std::size_t(page_)];
    txtPage->setText(QStringLiteral("%1/%2").arg(page_ + 1).arg(PageCount()));
    QString title = QString::fromStdString(p.title);
    if (p.kind == 0)
        title += QStringLiteral("  波圧作用時") + (p.side == 1 ? QStringLiteral("  波の山") : QStringLiteral("  波の谷")) +
                 QStringLiteral("が作用");
    else
        title += QStringLiteral("  地震時") + (p.side == 1 ? QStringLiteral("  港外側") : QStringLiteral("  港内側")) +
                 QStringLiteral("から作用");
    if (p.uplift) title += QStringLiteral("（揚圧力が作用）");
    lblTitle->setCaption(title);
    QStringList outs;
    for (const std::string& o : p.outs) outs << QString::fromStdString(o);
    lblOut->setCaption(outs.isEmpty() ? QString() : QStringLiteral("報告書で OUT の照査：") + outs.join(QStringLiteral("、")));
    lblOut->setVisible(!outs.isEmpty());
    for (int k = 0; k < 2; ++k) showStress(p, k);
    lbl_val[8]->setCaption(fmt(p.displacement[0], "0.000"));
    for (int k = 0; k < 2; ++k) showBearing(p, k);
}

void frmKek::Cmd_P_Click(int index) {
    if (file_.pages.empty()) return;
    page_ = index == 0 ? std::min(page_ + 1, PageCount() - 1) : std::max(page_ - 1, 0);
    ShowResultPage();
}

}  // namespace qpx
