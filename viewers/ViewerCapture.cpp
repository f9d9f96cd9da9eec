/*
 * Produces the capture files of a viewer window. Run shows the form with a short interval and runs
 * a local event loop until two refreshes have finished or the time limit fires, then calls Write.
 * Write stores the form's Describe text and the picture built by Picture, which puts a title bar
 * above the grabbed window. The exit code is 0 only when every refresh succeeded and both files
 * were written.
 */
#include "ViewerCapture.h"

#include "ViewerForm.h"

#include <QEventLoop>
#include <QPainter>
#include <QSaveFile>
#include <QTimer>

namespace ViewerCapture {

namespace {

constexpr int kRefreshes = 2;
constexpr int kLimitMs = 30000;

} // namespace

QString PrefixFromEnvironment()
{
    return qEnvironmentVariable("TRX_VIEWER_CAPTURE");
}

QImage Picture(TViewerForm& form)
{
    const QImage client = form.grab().toImage();
    // The added bar is one text line tall plus 10 pixels of padding.
    const int bar = form.fontMetrics().height() + 10;
    QImage image(client.width(), client.height() + bar, QImage::Format_ARGB32_Premultiplied);
    image.fill(form.palette().color(QPalette::Window));
    QPainter p(&image);
    p.fillRect(0, 0, image.width(), bar, form.palette().color(QPalette::Highlight));
    p.setPen(form.palette().color(QPalette::HighlightedText));
    p.setFont(form.font());
    p.drawText(QRect(8, 0, image.width() - 16, bar), Qt::AlignLeft | Qt::AlignVCenter, form.windowTitle());
    p.drawImage(0, bar, client);
    return image;
}

bool Write(TViewerForm& form, const QString& prefix)
{
    // QSaveFile replaces the text file only on commit; when the text cannot be written, no picture
    // is saved either.
    QSaveFile text(prefix + QStringLiteral(".txt"));
    if (!text.open(QIODevice::WriteOnly))
        return false;
    text.write((form.Describe().join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    if (!text.commit())
        return false;
    return Picture(form).save(prefix + QStringLiteral(".png"));
}

int Run(TViewerForm& form, const QString& prefix)
{
    QEventLoop loop;
    bool allOk = true;
    int refreshes = 0;
    // Any failed refresh turns the result into 1, while the loop still waits for the second
    // refresh.
    QObject::connect(&form, &TViewerForm::RefreshFinished, &loop, [&](bool ok) {
        allOk = allOk && ok;
        if (++refreshes == kRefreshes)
            loop.exit(allOk ? 0 : 1);
    });
    // After the time limit the loop ends with 1 even if no refresh has finished.
    QTimer::singleShot(kLimitMs, &loop, [&] { loop.exit(1); });
    // The short interval makes the second refresh follow soon after the first, so counters have a
    // previous reading to compute rates from.
    form.SetInterval(1);
    form.show();
    const int code = loop.exec();
    // The files are written even after a timeout or a failed read; a write failure overrides the
    // loop's code.
    if (!Write(form, prefix))
        return 1;
    return code;
}

} // namespace ViewerCapture
