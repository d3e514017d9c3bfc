// The about window: the product, its version and the contact lines.
#include "frmAbout.h"

#include "Texts.h"

#include "services.h"
#include "shell.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QStyle>

namespace qpx {

namespace {

// The contact lines: placeholders of the project's own, naming no real company.
struct ContactLine {
    const char* label;
    const char* value;
};
// The order matters: the constructor puts entry i into Text[i + 1], and the last entry lands in
// Text[4], whose text is opened as a link when clicked.
constexpr ContactLine kContacts[] = {
    {"TEL：", "000-0000-0000"},
    {"FAX：", "000-0000-0001"},
    {"E-Mail：", "support@example.com"},
    {"URL：", "https://www.example.com/"},
};
constexpr const char* kAboutLine = "ご質問はサポート窓口までお寄せください。";

}  // namespace

frmAbout::frmAbout(const QString& versionString, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(ProductTitle() + QStringLiteral("のﾊﾞｰｼﾞｮﾝ情報"));
    auto* grid = new QGridLayout(this);

    picIcon = new vbui::Image(this);
    picIcon->setPicture(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    grid->addWidget(picIcon, 0, 0, 3, 1, Qt::AlignTop);
    lblTitle[0] = new vbui::Label(ProductTitle(), this);
    lblTitle[1] = new vbui::Label(QStringLiteral("for Windows"), this);
    lblVersion = new vbui::Label(VersionCaption(versionString), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    grid->addWidget(lblTitle[0], 0, 1, 1, 2);
    grid->addWidget(lblTitle[1], 1, 1, 1, 2);
    grid->addWidget(lblVersion, 2, 1, 1, 2);

    // Text[0] is left for the closing line below, so labels and boxes are one apart: i = 3 gives
    // Label[3], named "Label4", beside Text[4], named "Text5", in grid row 6. The bound has to
    // match both kContacts and the size of Label.
    for (int i = 0; i < 4; ++i) {
        Label[i] = new vbui::Label(QString::fromUtf8(kContacts[i].label), this);
        Label[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        Text[i + 1] = new vbui::TextBox(this);
        Text[i + 1]->setObjectName(QStringLiteral("Text%1").arg(i + 2));
        Text[i + 1]->setText(QString::fromUtf8(kContacts[i].value));
        Text[i + 1]->setReadOnly(true);
        grid->addWidget(Label[i], 3 + i, 1);
        grid->addWidget(Text[i + 1], 3 + i, 2);
    }
    Text[0] = new vbui::TextBox(this);
    Text[0]->setObjectName(QStringLiteral("Text1"));
    Text[0]->setText(QString::fromUtf8(kAboutLine));
    Text[0]->setReadOnly(true);
    grid->addWidget(Text[0], 7, 1, 1, 2);
    // Each line is read whole: a box never scrolls its text out of sight.
    for (vbui::TextBox* t : Text) {
        // Runs after all five boxes have their text, because the minimum width is measured from
        // that text in the box's own font.
        t->setCursorPosition(0);
        t->setMinimumWidth(t->fontMetrics().horizontalAdvance(t->Text()) + 16);
    }
    // The box has no click handler of its own here; the filter lets this window see its mouse
    // events and turn a release into Text5_Click.
    Text[4]->installEventFilter(this);
    Text[4]->setCursor(Qt::PointingHandCursor);

    cmdOk = new vbui::CommandButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    grid->addWidget(cmdOk, 8, 2, Qt::AlignRight);
    cmdOk->setDefault(true);
    cmdOk->setFocus();  // not a contact line: its text would show selected
    connect(cmdOk, &vbui::CommandButton::Click, this, &QDialog::accept);
}

// Recolours a copy of the box's palette and sets it back, then opens whatever the box shows, so
// the address is kept only in kContacts. Nothing resets the colour while the window lives.
void frmAbout::Text5_Click() {
    QPalette p = Text[4]->palette();
    p.setColor(QPalette::Text, QColor(128, 0, 128));  // the colour of a visited link
    Text[4]->setPalette(p);
    vbui::service<vbui::ShellService>().openUrl(Text[4]->Text());
}

// Acts on the release, not the press, and still passes the event to the base class, so the box
// goes on handling its own mouse input.
bool frmAbout::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Text[4] && e->type() == QEvent::MouseButtonRelease) Text5_Click();
    return QDialog::eventFilter(watched, e);
}

}  // namespace qpx
