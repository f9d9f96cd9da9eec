// The help window on a few of its pages.
#include "Screenshot.h"

#include "platform/Dialogs.h"
#include "platform/HelpViewer.h"
#include "platform/Paths.h"

#include <QFileInfo>
#include <QPainter>
#include <QTextBrowser>
#include <QUrl>

namespace {

// The copy beside the program, or the pages in the source tree.
QString HelpFile()
{
    const QString beside = ExecutableDir() + HelpFileName();
    if (QFileInfo::exists(beside))
        return beside;
    return QStringLiteral(TRX_SOURCE_DIR "/resources/help/") + HelpFileName();
}

QImage HelpPage(const QString& page)
{
    HelpViewer* viewer = ShowHelpContents(HelpFile(), nullptr);
    if (!viewer)
        return {};
    if (!page.isEmpty())
        viewer->Browser()->setSource(
            QUrl::fromLocalFile(QFileInfo(HelpFile()).absolutePath() + QStringLiteral("/TRX-5500-04L-help/") + page));
    QImage image = GrabWindow(*viewer);
    viewer->close();
    return image;
}

} // namespace

TRX_SCREENSHOT("help", "Help window, contents page", [] { return HelpPage({}); });
TRX_SCREENSHOT("help-front-panel", "Help window, front panel page", [] { return HelpPage("front-panel.html"); });
TRX_SCREENSHOT("help-troubleshooting", "Help window, troubleshooting page",
               [] { return HelpPage("troubleshooting.html"); });
TRX_SCREENSHOT("help-missing", "What Help shows when the file is missing", [] {
    // The box goes through the dialog functions; answer it and draw its text instead.
    QString seen;
    const DialogAnswerer previous = SetDialogAnswerer([&](const DialogRequest& r) {
        seen = r.title + QStringLiteral(": ") + r.text;
        return DialogButton::Ok;
    });
    ShowHelpContents(QStringLiteral("/nonexistent/TRX-5500-04L 1-2 20100115.hlp"), nullptr);
    SetDialogAnswerer(previous);
    QImage image(640, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawText(image.rect().adjusted(8, 0, -8, 0), Qt::AlignVCenter, seen);
    return image;
});
