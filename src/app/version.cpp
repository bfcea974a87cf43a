/*
 * Turns the build's constants into texts; the program key is the product name.
 */
#include "app/version.h"

namespace ravelo {

QString ProductName() { return RAVELO_PRODUCT_NAME; }

QString VersionText(const QString& productVersion, int fileVersionBuild) {
    if (productVersion.startsWith(u'V')) return productVersion;
    // Only the low 16 bits of the build are shown: "2.1" with build 70000 gives "2.1 build 4464".
    return QString("%1 build %2").arg(productVersion).arg(fileVersionBuild & 0xFFFF);
}

QString VersionText() { return VersionText(RAVELO_PRODUCT_VERSION, RAVELO_FILE_VERSION_BUILD); }

QString CopyrightLine() { return RAVELO_COPYRIGHT; }

QString ProgramKey() { return RAVELO_PRODUCT_NAME; }

}  // namespace ravelo
