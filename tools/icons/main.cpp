// Renders the module's SVG icon into the PNG sizes of the hicolor icon theme:
//   trx-icon-render SVG OUTDIR SIZE...   writes OUTDIR/<SIZE>x<SIZE>/apps/<name of SVG>.png
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv)
{
    // Offscreen lets it run without a display, unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // It needs SVG, OUTDIR and at least one size. Usage errors exit 2 and read or write errors
    // exit 1.
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: trx-icon-render SVG OUTDIR SIZE...\n");
        return 2;
    }
    QSvgRenderer svg(args[0]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "trx-icon-render: cannot read %s\n", qPrintable(args[0]));
        return 1;
    }
    // completeBaseName keeps all but the last suffix, so "a.b.svg" gives "a.b.png".
    const QString name = QFileInfo(args[0]).completeBaseName() + QStringLiteral(".png");
    for (const QString& sizeText : args.mid(2)) {
        bool ok = false;
        const int size = sizeText.toInt(&ok);
        // Sizes must be 1 to 1024. A bad size stops the run, leaving earlier sizes already
        // written.
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "trx-icon-render: not a size: %s\n", qPrintable(sizeText));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            svg.render(&p, QRectF(0, 0, size, size));
        }
        // For OUTDIR "out" and size 48, this gives "out/48x48/apps".
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(args[1]).arg(size);
        if (!QDir().mkpath(dir) || !image.save(dir + QLatin1Char('/') + name)) {
            std::fprintf(stderr, "trx-icon-render: cannot write %s/%s\n", qPrintable(dir), qPrintable(name));
            return 1;
        }
    }
    return 0;
}
