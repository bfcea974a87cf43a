#pragma once
// Name, version text and copyright line of this build.

#include <QString>

namespace ravelo {

QString ProductName();
// The product version when it starts with a capital V, else "<product version> build <build>".
QString VersionText(const QString& productVersion, int fileVersionBuild);
// The version text of this build.
QString VersionText();
QString CopyrightLine();
// The key under which the program stores its settings and names its clipboard format; message
// boxes without a caption show it.
QString ProgramKey();

}  // namespace ravelo
