// Renders the registered pictures and windows to PNG files, offscreen.
//   screenshots [--out DIR] [--list] [name ...]     (no names: all of them)
#include "Screenshot.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    // The platform is set only when the caller chose none, and it has to be set before
    // QApplication is built because the platform is picked then.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QString outDir = QStringLiteral("screenshots");
    QStringList names;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        // A trailing "--out" with no directory after it falls to the "--" branch below and ends
        // with the usage message.
        if (args[i] == QLatin1String("--out") && i + 1 < args.size()) {
            outDir = args[++i];
        } else if (args[i] == QLatin1String("--list")) {
            // --list prints and exits at once, so names and options given with it are ignored.
            for (const Screenshot& s : ScreenshotRegistry::All())
                std::printf("%-24s %s\n", qPrintable(s.name), qPrintable(s.description));
            return 0;
        } else if (args[i].startsWith(QLatin1String("--"))) {
            std::fprintf(stderr, "usage: screenshots [--out DIR] [--list] [name ...]\n");
            return 2;
        } else {
            names << args[i];
        }
    }
    // Every name is checked before anything is rendered, so a mistyped name stops the run before
    // any file is written.
    for (const QString& name : names) {
        const auto& all = ScreenshotRegistry::All();
        if (std::none_of(all.begin(), all.end(), [&](const Screenshot& s) { return s.name == name; })) {
            std::fprintf(stderr, "unknown picture \"%s\" (see --list)\n", qPrintable(name));
            return 2;
        }
    }
    // Pictures that start the module change the working directory (its boot counter).
    outDir = QDir(outDir).absolutePath();
    // mkpath also succeeds when the directory already exists.
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(outDir));
        return 1;
    }
    int failures = 0;
    // Pictures come out in registry order, not in the order the names were given, and a name given
    // twice is rendered once.
    for (const Screenshot& s : ScreenshotRegistry::All()) {
        if (!names.isEmpty() && !names.contains(s.name))
            continue;
        const QString file = QDir(outDir).filePath(s.name + QStringLiteral(".png"));
        const QImage image = s.render();
        // A null image, such as a viewer picture when the simulator did not start, counts as a
        // failure without stopping the remaining pictures.
        if (image.isNull() || !image.save(file)) {
            std::fprintf(stderr, "%s: could not render or save\n", qPrintable(s.name));
            ++failures;
            continue;
        }
        std::printf("%s (%dx%d)\n", qPrintable(file), image.width(), image.height());
    }
    return failures ? 1 : 0;
}
