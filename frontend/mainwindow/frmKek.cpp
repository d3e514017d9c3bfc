// The result window's pages: the summary table of each load case, failing values in red.
#include "frmKek.h"

#include "VbNumber.h"
#include "relation.h"

#include "msgbox.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace qpx {

namespace {

const QColor kNgColour(255, 0, 0);
const QColor kOkColour(0, 0, 255);

// The side a cell shows for the file's verdict ng of value against limit: over it when NG,
// else equal to it or below it as the numbers read (a value the file writes equal reads equal).
Side side_shown(bool ng, double value, double limit) {
    return ng ? Side::greater : value < limit ? Side::less : Side::equal;
}

QString fmt(double v, const char* pattern) { return QString::fromStdString(FormatPattern(v, pattern)); }

// The height of one line of the table, the same on every page: a cell never grows with what it
// shows, so the rows stand still while the pages are turned.
int lineHeight(const QWidget* w) { return w->fontMetrics().height() + 6; }

vbui::Label* cell(QGridLayout* g, int row, int col, const QString& text = {}, int lines = 1) {
    auto* l = new vbui::Label(text);
    l->setFrameShape(QFrame::Box);
    l->setFixedHeight(lines * lineHeight(l));
    g->addWidget(l, row, col);
    return l;
}

}  // namespace

QStringList KekOutLines(const QStringList& checks, const QFontMetrics& fm, int width) {
    // The pieces the line may break after: every word of a check with the blank that follows it
    // inside the check, the last word with the "、" before the next check.
    QStringList pieces = {QStringLiteral("報告書で "), QStringLiteral("OUT "), QStringLiteral("の照査：")};
    for (int i = 0; i < checks.size(); ++i) {
        const QStringList words = checks[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (int j = 0; j < words.size(); ++j) {
            QString w = words[j];
            if (j + 1 < words.size()) w += QLatin1Char(' ');
            else if (i + 1 < checks.size()) w += QStringLiteral("、");
            pieces << w;
        }
    }
    QStringList lines;
    QString line;
    for (const QString& piece : pieces) {
        const QString longer = line + piece;
        if (!line.isEmpty() && fm.horizontalAdvance(longer.trimmed()) > width) {
            lines << line;
            line = piece;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

frmKek::frmKek(const std::string& dir, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmKek"));
    setWindowTitle(QStringLiteral("計算結果"));
    buildTable();
    file_ = ReadKekFile(dir);
    if (file_.badLine > 0)
        vbui::MsgBox(QStringLiteral("計算結果ファイル(CW_KEKKA.DAT)の%1行目：%2")
                         .arg(file_.badLine)
                         .arg(QString::fromStdString(file_.badReason)),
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
    const int h = lineHeight(this);
    struct Row {
        const char* head;
        const char* pile;
    };
    const Row rows[] = {{"応力度", "前  杭"}, {"", "後  杭"}, {"変位量", "杭  頭"}, {"支持力", "前  杭"}, {"", "後  杭"}};
    for (int r = 0; r < 5; ++r) {
        const int lines = r >= 3 ? 2 : 1;  // the bearing rows hold Ra above R
        cell(g, r + 1, 0, QString::fromUtf8(rows[r].head), lines);
        cell(g, r + 1, 1, QString::fromUtf8(rows[r].pile), lines);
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
        lbl_val[9 + 4 * p] = cell(g, 4 + p, 2, {}, 2);
        auto* two = new QVBoxLayout;
        two->setSpacing(0);
        auto* upper = new QHBoxLayout;
        upper->setSpacing(6);  // the table's cells stand close; the sign keeps a blank from Ra
        lbl_val[10 + 4 * p] = new vbui::Label;
        lbl_val[12 + 4 * p] = new vbui::Label;
        lbl_val[11 + 4 * p] = new vbui::Label;
        for (int i : {10, 11, 12}) lbl_val[std::size_t(i + 4 * p)]->setFixedHeight(h);
        upper->addWidget(lbl_val[10 + 4 * p]);
        upper->addWidget(lbl_val[12 + 4 * p]);
        upper->addStretch();
        two->addLayout(upper);
        two->addWidget(lbl_val[11 + 4 * p]);
        g->addLayout(two, 4 + p, 3, 1, 3);
        lbl_unit[1 + p] = cell(g, 4 + p, 6, QStringLiteral("（kN）"), 2);
    }
    // The failing checks, broken into lines by the window itself (KekOutLines) so that no word
    // of the report is cut; the line never widens the window, and the space it does not take
    // stays below it, so the table keeps its place and its rows their height.
    lblOut = new vbui::Label;
    lblOut->setWordWrap(false);
    lblOut->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblOut->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    // The report's symbols read as they print: a face whose l, I and 1 differ ("照査 l 1.318").
    QFont mono = lblOut->font();
    mono.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono CJK JP")});
    mono.setStyleHint(QFont::TypeWriter);
    lblOut->setFont(mono);
    lblOut->setForeColor(kNgColour);
    lblOut->setVisible(false);
    outer->addWidget(lblOut);
    outer->addStretch(1);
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
    outs_.clear();
    lblOut->setCaption({});
    lblOut->setVisible(false);
    txtPage->setText(QStringLiteral("0/0"));
}

void frmKek::showStress(const KekPage& p, int k) {
    const bool tension = p.tension[k] != 0;
    const double value = tension ? p.tensValue[k] : p.compValue[k];
    const double limit = tension ? p.tensLimit[k] : p.compLimit[k];
    // The verdict is the file's; the value shows its side of the limit: more decimals where the
    // cell's would print it like the limit (1.0001 ＞ 1.000 for 1.000073), as the pages print it.
    const bool ng = p.stressNg[k];
    const Relation rel = relate(value, limit, Bound::at_most, tension ? 1 : 3, tension ? 1 : 3, 0, 0, side_shown(ng, value, limit));
    lbl_val[4 * k]->setCaption(tension ? QStringLiteral("引張") : QStringLiteral("圧縮"));
    lbl_val[4 * k + 1]->setCaption(QString::fromStdString(rel.value));
    lbl_val[4 * k + 2]->setCaption(QString::fromStdString(rel.limit));
    lbl_unit[3 + k]->setVisible(tension);
    lbl_val[4 * k + 3]->setCaption(ng ? QStringLiteral("＞") : QStringLiteral("≦"));
    lbl_val[4 * k + 1]->setForeColor(ng ? kNgColour : kOkColour);
}

void frmKek::showBearing(const KekPage& p, int k) {
    lbl_val[9 + 4 * k]->setCaption(p.bearingKind[k] == 0 ? QStringLiteral("押込み") : QStringLiteral("引抜き"));
    const bool ng = p.bearingNg[k];
    const Relation rel = relate(p.r[k], p.ra[k], Bound::at_most, 3, 3, 0, 0, side_shown(ng, p.r[k], p.ra[k]));
    lbl_val[10 + 4 * k]->setCaption(QStringLiteral("Ra = ") + QString::fromStdString(rel.limit));
    lbl_val[11 + 4 * k]->setCaption(QStringLiteral("R = ") + QString::fromStdString(rel.value));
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
    outs_.clear();
    for (const std::string& o : p.outs) outs_ << QString::fromStdString(o);
    lblOut->setVisible(!outs_.isEmpty());
    wrapOut();
    for (int k = 0; k < 2; ++k) showStress(p, k);
    lbl_val[8]->setCaption(fmt(p.displacement[0], "0.000"));
    for (int k = 0; k < 2; ++k) showBearing(p, k);
}

void frmKek::wrapOut() {
    if (outs_.isEmpty()) {
        lblOut->setCaption({});
        return;
    }
    // The width the layout gives the line: the window's, less the layout's margins.
    const QMargins m = layout()->contentsMargins();
    const int width = std::max(1, this->width() - m.left() - m.right() - 2 * lblOut->margin());
    lblOut->setCaption(KekOutLines(outs_, lblOut->fontMetrics(), width).join(QLatin1Char('\n')));
}

void frmKek::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    wrapOut();
}

void frmKek::Cmd_P_Click(int index) {
    if (file_.pages.empty()) return;
    page_ = index == 0 ? std::min(page_ + 1, PageCount() - 1) : std::max(page_ - 1, 0);
    ShowResultPage();
}

}  // namespace qpx
