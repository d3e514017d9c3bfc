// The start-up window, closed by the end of the start-up or by a key.
#include "frmSplash.h"

#include "Texts.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>

namespace qpx {

frmSplash::frmSplash(const QString& versionString) : QWidget(nullptr, Qt::SplashScreen) {
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(320, 200);  // the size of the window picture
    lblProductName = new vbui::Label(ProductTitle(), this);
    lblProductName->setObjectName(QStringLiteral("lblProductName"));
    QFont big = lblProductName->font();
    big.setPointSize(24);
    big.setBold(true);
    lblProductName->setFont(big);
    lblProductName->setGeometry(20, 50, 280, 50);
    lblVersion = new vbui::Label(VersionCaption(versionString), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(20, 130, 280, 24);
    for (vbui::Label* l : {lblProductName, lblVersion}) l->setForeColor(Qt::white);
}

void frmSplash::keyPressEvent(QKeyEvent*) { close(); }

void frmSplash::paintEvent(QPaintEvent*) {
    // The window picture: a plain sea-blue gradient.
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0, 64, 128));
    g.setColorAt(1, QColor(0, 128, 160));
    p.fillRect(rect(), g);
}

}  // namespace qpx
