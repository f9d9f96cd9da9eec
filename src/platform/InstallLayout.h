#pragma once

#include <QString>

// Where an installed module finds its parts, relative to the folder of its executables
// (bin/), so that an installation works wherever its prefix is: the viewer programs in
// the module's own library folder, help pages and the device profile in its data folder,
// the settings store in the system's configuration folder. In the build tree everything
// lies beside the executables instead; callers look there first.
namespace InstallLayout {

// "../lib/trx5500module/" for the usual prefixes; always with a trailing "/".
QString ViewerDirFromBin();
// "../share/trx5500module/".
QString DataDirFromBin();
// "../../etc/" for the prefix /usr, "../etc/" for /usr/local.
QString ConfigDirFromBin();

// ExecutableDir() joined with the above.
QString ViewerDir();
QString DataDir();

// True when the executable runs from an installation (its data folder exists).
bool IsInstalled();

} // namespace InstallLayout
