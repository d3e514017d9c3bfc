// The product title and the version caption that several windows show.
#include "Texts.h"

#include "UiPort.h"

namespace qpx {

QString ProductTitle() { return QString::fromUtf8(ProgramTitle.data(), static_cast<qsizetype>(ProgramTitle.size())); }

QString VersionCaption(const QString& versionString) { return QStringLiteral("ﾊﾞｰｼﾞｮﾝ ") + versionString; }

}  // namespace qpx
