// Texts that several windows show.
#pragma once

#include <QString>

namespace qpx {

// The program's title, "ﾄﾞﾙﾐｱ２".
QString ProductTitle();
// "ﾊﾞｰｼﾞｮﾝ " followed by the version string.
QString VersionCaption(const QString& versionString);

}  // namespace qpx
