#include "Screenshot.h"

#include "platform/Application.h"

#include <QPainter>
#include <QThread>
#include <QWidget>

namespace {

std::vector<Screenshot>& Shots()
{
    static std::vector<Screenshot> shots;
    return shots;
}

std::vector<std::function<std::vector<Screenshot>()>>& Providers()
{
    static std::vector<std::function<std::vector<Screenshot>()>> providers;
    return providers;
}

} // namespace

bool ScreenshotRegistry::Add(Screenshot shot)
{
    Shots().push_back(std::move(shot));
    return true;
}

bool ScreenshotRegistry::AddProvider(std::function<std::vector<Screenshot>()> provider)
{
    Providers().push_back(std::move(provider));
    return true;
}

const std::vector<Screenshot>& ScreenshotRegistry::All()
{
    for (const auto& provider : Providers()) {
        for (Screenshot& shot : provider())
            Shots().push_back(std::move(shot));
    }
    Providers().clear();
    return Shots();
}

QImage GrabWindow(QWidget& window)
{
    window.show();
    // A few rounds of the event loop: layouts, polish, posted show and timer events.
    for (int i = 0; i < 10; ++i) {
        ProcessMessages();
        QThread::msleep(5);
    }
    QImage image = window.grab().toImage();
    window.hide();
    return image;
}

QImage WithCaption(const QImage& client, const QString& caption)
{
    // In the grab's logical pixels, at its ratio: at QT_SCALE_FACTOR=2 the picture has
    // twice the pixels, as a HiDPI screen shows the window.
    const int strip = 24;
    const qreal ratio = client.devicePixelRatio();
    const QSize logical = client.deviceIndependentSize().toSize();
    QImage image(QSize(logical.width(), logical.height() + strip) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(0x2b, 0x57, 0x97));
    QPainter p(&image);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(8, 0, logical.width() - 16, strip), Qt::AlignVCenter | Qt::AlignLeft, caption);
    p.drawImage(QPoint(0, strip), client);
    return image;
}
