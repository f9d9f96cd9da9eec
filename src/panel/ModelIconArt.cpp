/*
 * Paints small model icons in code: a shaded chassis, an accent colour chosen by the model's place
 * in Models(), rows of jacks with link lights, and the model number. Models for which the
 * port-count lookup gives at least 26 ports also get SFP cages. The image is made at the requested
 * pixel ratio and keeps a logical size of 32 x 32.
 */
#include "ModelIconArt.h"

#include "PortUitFormUnit.h"

#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// One accent per model, so that icons side by side are told apart at a glance.
QColor Accent(const QString& model)
{
    static const QColor accents[] = {QColor(0x3d, 0x9b, 0xe9), QColor(0x2f, 0xb5, 0x8a), QColor(0x8b, 0x6c, 0xe0),
                                     QColor(0x4f, 0xb3, 0xe8), QColor(0xe0, 0x8a, 0x2c)};
    // The five accents follow the five Models() entries by index; a name not in the list gets
    // grey.
    const qsizetype i = ModelIconArt::Models().indexOf(model);
    return i >= 0 ? accents[i] : QColor(0x90, 0x96, 0x9e);
}

} // namespace

const QStringList& ModelIconArt::Models()
{
    static const QStringList models = {"TRX-5501", "TRX-5502", "TRX-5503", "TRX-5504L", "TRX-5505"};
    return models;
}

QPixmap ModelIconArt::Icon(const QString& model, qreal ratio)
{
    // A ratio of 0 or below takes the application's device pixel ratio, never less than 1.
    if (ratio <= 0)
        ratio = std::max<qreal>(1.0, qGuiApp->devicePixelRatio());
    // The physical size is 32 times the ratio, e.g. 64 x 64 at 2.0; setting the ratio lets
    // painting use 32 x 32 logical coordinates.
    QImage image(QSize(32, 32) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);

    // The chassis in a slight top view: lid, front and a shadow below.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRoundedRect(QRectF(2.5, 21.5, 28, 2), 1, 1);
    QPainterPath lid;
    lid.moveTo(4.5, 3.5);
    lid.lineTo(27.5, 3.5);
    lid.lineTo(30.5, 8.5);
    lid.lineTo(1.5, 8.5);
    lid.closeSubpath();
    QLinearGradient lidShade(0, 3, 0, 9);
    lidShade.setColorAt(0, QColor(0xdc, 0xe0, 0xe5));
    lidShade.setColorAt(1, QColor(0xa6, 0xac, 0xb4));
    p.setBrush(lidShade);
    p.setPen(QPen(QColor(0x5b, 0x61, 0x69), 0.8));
    p.drawPath(lid);
    QLinearGradient faceShade(0, 8, 0, 22);
    faceShade.setColorAt(0, QColor(0x46, 0x4c, 0x56));
    faceShade.setColorAt(1, QColor(0x2a, 0x2e, 0x35));
    p.setBrush(faceShade);
    p.drawRoundedRect(QRectF(1.5, 8.5, 29, 13), 1, 1);

    // Accent stripe at the left, then two rows of jacks with their link lights; the
    // family's larger models end in a pair of SFP cages.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Antialiasing is off from here, so the one-unit stripe, jacks and lights fill whole pixels.
    const QColor accent = Accent(model);
    p.fillRect(QRect(3, 10, 2, 10), accent);
    const bool sfp = TPortUitForm::ModelPortCount(model) >= 26;
    // With cages the jacks take four columns instead of five, which leaves x 24..28 free for the
    // cages.
    const int columns = sfp ? 4 : 5;
    for (int col = 0; col < columns; ++col) {
        for (int row = 0; row < 2; ++row) {
            const QRect jack(7 + col * 4, row == 0 ? 11 : 16, 3, 4);
            p.fillRect(jack, QColor(0x0d, 0x0e, 0x10));
            // Lights follow a fixed pattern: (col*2 + row) % 3 == 2 is dark, e.g. column 1 in row
            // 0, and the rest get the lit colour. Each light sits one pixel above an upper jack or
            // one pixel below a lower jack.
            const bool up = (col * 2 + row) % 3 != 2;
            p.fillRect(QRect(jack.left(), row == 0 ? jack.top() - 1 : jack.bottom() + 1, 1, 1),
                       up ? QColor(0x3c, 0xe8, 0x6a) : QColor(0x60, 0x66, 0x6e));
        }
    }
    if (sfp) {
        for (int row = 0; row < 2; ++row) {
            const QRect cage(24, row == 0 ? 11 : 16, 5, 4);
            p.fillRect(cage, QColor(0xc9, 0xce, 0xd4));
            p.fillRect(cage.adjusted(1, 1, -1, -1), QColor(0x0d, 0x0e, 0x10));
        }
    }

    // The model number.
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(8);
    f.setBold(true);
    p.setFont(f);
    p.setPen(accent.darker(135));
    QString number = model;
    // "TRX-5504L" becomes "5504L"; a name that is only "TRX-", or empty, shows "?".
    number.remove(QStringLiteral("TRX-"));
    p.drawText(QRect(0, 23, 32, 9), Qt::AlignCenter, number.isEmpty() ? QStringLiteral("?") : number);
    // The painter must end before the image is converted.
    p.end();
    return QPixmap::fromImage(image);
}
