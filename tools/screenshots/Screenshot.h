#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

// One picture the screenshots program can render: a name for the command line and the
// PNG file, a line of description, and the function that draws it.
struct Screenshot {
    QString name;
    QString description;
    std::function<QImage()> render;
};

class ScreenshotRegistry {
public:
    static bool Add(Screenshot shot);
    // Pictures known only at run time (one per registered dedicated window): the provider
    // runs once, when All() is first asked.
    static bool AddProvider(std::function<std::vector<Screenshot>()> provider);
    static const std::vector<Screenshot>& All();
};

// Shows the window offscreen, lets it lay out and paint, and returns what it shows with
// its frame left out (offscreen windows have none).
QImage GrabWindow(QWidget& window);

// A plain title strip with the caption above a grab: offscreen windows have no frame of
// their own, and the caption (the agent's address) is part of what a window shows.
QImage WithCaption(const QImage& client, const QString& caption);

// Registers a picture from any source file of this folder:
//   TRX_SCREENSHOT("about", "About box", [] { TAboutForm f; return GrabWindow(f); });
#define TRX_SCREENSHOT_CAT2(a, b) a##b
#define TRX_SCREENSHOT_CAT(a, b) TRX_SCREENSHOT_CAT2(a, b)
#define TRX_SCREENSHOT(name, description, ...)                                                      \
    static const bool TRX_SCREENSHOT_CAT(trxScreenshot_, __LINE__) =                                \
        ScreenshotRegistry::Add(Screenshot{QStringLiteral(name), QStringLiteral(description), __VA_ARGS__})
