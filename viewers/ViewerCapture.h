#pragma once

#include <QImage>
#include <QString>

class TViewerForm;

// What a viewer window shows, kept in files for tests and screenshots: with the
// environment variable TRX_VIEWER_CAPTURE set to a path prefix, the viewer refreshes twice
// a second apart (so that rates appear), writes PREFIX.txt (the window's text) and
// PREFIX.png (its picture) and ends: 0 when every read succeeded, 1 when one failed or no
// refresh ended within 30 s. Messages then go to the standard error output only.
namespace ViewerCapture {

QString PrefixFromEnvironment();

// The window as a picture, under a title bar with its caption (offscreen windows have
// no frame of their own).
QImage Picture(TViewerForm& form);

// Writes both files; false when either cannot be written.
bool Write(TViewerForm& form, const QString& prefix);

// Shows the window, waits for the refreshes, writes the files and returns the exit code.
int Run(TViewerForm& form, const QString& prefix);

} // namespace ViewerCapture
