/*
 * Builds the module's folders from build-time relative paths. Each path is given a trailing '/'
 * and then prefixed with ExecutableDir(). Only the data folder decides whether this is an
 * installation.
 */
#include "InstallLayout.h"

#include "Paths.h"

#include <QDir>

// Set by the build from the install folders it was configured with.
#ifndef TRX_VIEWER_DIR_FROM_BIN
#define TRX_VIEWER_DIR_FROM_BIN "../lib/trx5500module"
#endif
#ifndef TRX_DATA_DIR_FROM_BIN
#define TRX_DATA_DIR_FROM_BIN "../share/trx5500module"
#endif
#ifndef TRX_CONFIG_DIR_FROM_BIN
#define TRX_CONFIG_DIR_FROM_BIN "../etc"
#endif

namespace {

QString WithSlash(const char* dir)
{
    QString d = QString::fromUtf8(dir);
    // An empty path stays empty, so the joined result is the executable's folder itself; "../etc"
    // becomes "../etc/".
    return d.isEmpty() || d.endsWith(QLatin1Char('/')) ? d : d + QLatin1Char('/');
}

} // namespace

namespace InstallLayout {

QString ViewerDirFromBin()
{
    return WithSlash(TRX_VIEWER_DIR_FROM_BIN);
}

QString DataDirFromBin()
{
    return WithSlash(TRX_DATA_DIR_FROM_BIN);
}

QString ConfigDirFromBin()
{
    return WithSlash(TRX_CONFIG_DIR_FROM_BIN);
}

QString ViewerDir()
{
    return ExecutableDir() + ViewerDirFromBin();
}

QString DataDir()
{
    return ExecutableDir() + DataDirFromBin();
}

bool IsInstalled()
{
    return QDir(DataDir()).exists();
}

} // namespace InstallLayout
