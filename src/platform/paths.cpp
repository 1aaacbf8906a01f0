/*
 * Finds the per-user data folder from XDG_DATA_HOME or the home folder, and the program folder
 * from the executable's directory.
 */
#include "platform/paths.h"

#include "core/files/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace zelvan::platform {

std::filesystem::path userFolder()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset, empty or relative XDG_DATA_HOME falls back to ~/.local/share.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return std::filesystem::path(base.toStdString()) / "Vivivu Zuza";
}

std::optional<std::filesystem::path> programFolder()
{
    return programFolderOf(QCoreApplication::applicationDirPath().toStdString());
}

} // namespace zelvan::platform
