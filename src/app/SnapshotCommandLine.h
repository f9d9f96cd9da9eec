#pragma once

#include <QStringList>

// The module's snapshot command line, beside the host's own switches:
//   trx5500module /I... --snapshot FILE        writes a snapshot, no window
//   trx5500module /I... --compare FILE [FILE2] prints the differences (device or FILE2)
//   trx5500module /I... --restore FILE --yes   applies a snapshot
// Exit status 0 success, 1 differences found, 2 an error; progress and errors go to
// standard error, differences to standard output.
bool IsSnapshotCommandLine(const QStringList& arguments);
int RunSnapshotCommandLine(const QStringList& arguments);
