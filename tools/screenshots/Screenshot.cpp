#include "Screenshot.h"

#include "platform/Application.h"

#include <QThread>
#include <QWidget>

namespace {

std::vector<Screenshot>& Shots()
{
    static std::vector<Screenshot> shots;
    return shots;
}

} // namespace

bool ScreenshotRegistry::Add(Screenshot shot)
{
    Shots().push_back(std::move(shot));
    return true;
}

const std::vector<Screenshot>& ScreenshotRegistry::All()
{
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
