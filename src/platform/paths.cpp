#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace zelvan::platform {

std::filesystem::path userFolder()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return std::filesystem::path(base.toStdString()) / "Vivivu Zuza";
}

std::filesystem::path programFolder()
{
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

} // namespace zelvan::platform
