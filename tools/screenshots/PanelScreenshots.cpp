// Pictures of the front-panel art.
#include "Screenshot.h"

#include "panel/SwitchFrontArt.h"

#include <QPainter>

using namespace FrontPanelGeometry;

TRX_SCREENSHOT("front", "The switch front, all ports dark", [] { return SwitchFrontArt::Front().toImage(); });

TRX_SCREENSHOT("front-sample", "The front with overlay pictures and LEDs as the panel shows them",
               [] { return SwitchFrontArt::Sample(); });

// Every overlay in place, green then orange, enlarged three times so that a misplaced
// picture shows as a seam.
TRX_SCREENSHOT("front-overlays", "All green, then all orange overlays, 3x", [] {
    const int scale = 3;
    QImage sheet(kPictureWidth * scale, kPictureHeight * scale * 2, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::black);
    QPainter p(&sheet);
    int row = 0;
    // Row 0 of the sheet is the green set, row 1 the orange one; each starts from a fresh dark
    // front.
    for (Lit colour : {Lit::Green, Lit::Orange}) {
        QImage picture = SwitchFrontArt::Front().toImage();
        {
            // This painter is scoped to the braces so it ends before the picture is scaled and
            // drawn into the sheet.
            QPainter q(&picture);
            // Positions run from 1 to kPositionCount inclusive.
            for (int position = 1; position <= kPositionCount; ++position)
                q.drawPixmap(OverlayRect(position, colour).topLeft(), SwitchFrontArt::Overlay(position, colour));
        }
        picture.setDevicePixelRatio(1);
        // With scale 3 each row is kPictureHeight * 3 pixels tall, so the orange row starts at y =
        // kPictureHeight * 3.
        p.drawImage(QRect(0, row * kPictureHeight * scale, kPictureWidth * scale, kPictureHeight * scale),
                    picture.scaled(kPictureWidth * scale, kPictureHeight * scale));
        ++row;
    }
    return sheet;
});
