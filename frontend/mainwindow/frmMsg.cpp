#include "frmMsg.h"

#include <QVBoxLayout>

namespace qpx {

frmMsg::frmMsg(QWidget* mainWindow) : QDialog(mainWindow) {
    setObjectName(QStringLiteral("frmMsg"));
    setWindowTitle(QStringLiteral("ﾄﾞﾙﾐｱ"));
    setFixedSize(300, 90);
    auto* layout = new QVBoxLayout(this);
    Label1 = new vbui::Label(QStringLiteral("計  算  中"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont f = Label1->font();
    f.setPointSize(14);
    Label1->setFont(f);
    layout->addWidget(Label1);
    // Centre on the main window where it stands now, not on the screen.
    const QRect m = mainWindow->frameGeometry();
    move(m.x() + m.width() / 2 - width() / 2, m.y() + m.height() / 2 - height() / 2);
}

}  // namespace qpx
