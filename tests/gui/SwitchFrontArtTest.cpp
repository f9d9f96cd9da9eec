/*
 * Checks the switch front-panel art and the model icons. The panel picture must have the window's
 * size. Each numbered connector has a green and an orange overlay that, drawn at its place,
 * changes only that connector. Out-of-range positions give a null pixmap. Icons drawn for a device
 * pixel ratio of 2 must be real 64-pixel drawings, not the 32-pixel icon scaled up.
 */
#include "panel/ModelIconArt.h"
#include "panel/SwitchFrontArt.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace FrontPanelGeometry;

namespace {

// Converts both sides of every comparison to ARGB32, so images from pixmaps and from the scaler
// are compared by their pixels in one common format.
QImage Plain(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

TEST(SwitchFrontArt, PictureHasTheWindowSize)
{
    const QPixmap& front = SwitchFrontArt::Front();
    EXPECT_EQ(front.deviceIndependentSize().toSize(), PictureSize());
}

// Laid on the picture, each overlay changes the connector it covers and nothing else:
// it sits exactly on the drawn connector.
TEST(SwitchFrontArt, OverlaysCoverTheirConnectorExactly)
{
    // The unlit picture, rendered once, is the reference that every lit copy is compared against
    // pixel by pixel.
    const QImage front = Plain(SwitchFrontArt::Render());
    for (Lit colour : {Lit::Green, Lit::Orange}) {
        for (int position = 1; position <= kPositionCount; ++position) {
            const QRect place = OverlayRect(position, colour);
            const QPixmap& overlay = SwitchFrontArt::Overlay(position, colour);
            ASSERT_EQ(overlay.deviceIndependentSize().toSize(), place.size()) << position;
            QImage lit = front;
            {
                // The painter lives in its own block so it ends, and its drawing is finished,
                // before the pixels of the lit copy are read below.
                QPainter p(&lit);
                p.drawPixmap(place.topLeft(), overlay);
            }
            const QRect connector = ConnectorRect(position);
            int changedOutside = 0;
            int changedInside = 0;
            // Only the overlay's rectangle is scanned, since nothing outside it can change; each
            // changed pixel counts as inside or outside the connector's rectangle.
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x) {
                    const bool changed = lit.pixel(x, y) != front.pixel(x, y);
                    (connector.contains(x, y) ? changedInside : changedOutside) += changed ? 1 : 0;
                }
            EXPECT_EQ(changedOutside, 0) << "position " << position;
            // Over half the connector must change, so a nearly transparent overlay fails. A 10 by
            // 8 connector, for example, needs more than 40 changed pixels.
            EXPECT_GT(changedInside, connector.width() * connector.height() / 2) << "position " << position;
        }
    }
}

TEST(SwitchFrontArt, GreenAndOrangeDiffer)
{
    for (int position : {1, 10, 25, 26}) {
        const QImage green = SwitchFrontArt::Overlay(position, Lit::Green).toImage();
        // Orange is cropped to green's size, so a size difference alone cannot make the two images
        // unequal; they must differ in their pixels.
        const QImage orange =
            SwitchFrontArt::Overlay(position, Lit::Orange).toImage().copy(QRect(QPoint(0, 0), green.size()));
        EXPECT_NE(Plain(green), Plain(orange)) << position;
    }
}

TEST(SwitchFrontArt, OutOfRangePositionGivesNoPicture)
{
    // Positions run from 1 to kPositionCount, so 0 lies below that range, and 33 lies above it for
    // a panel of 32 positions.
    EXPECT_TRUE(SwitchFrontArt::Overlay(0, Lit::Green).isNull());
    EXPECT_TRUE(SwitchFrontArt::Overlay(33, Lit::Orange).isNull());
}

// On a HiDPI screen the model icons are painted for its ratio: as many more pixels,
// the same logical size, and finer than the 1x icon enlarged.
TEST(ModelIconArt, IconsAreDrawnForTheDevicePixelRatio)
{
    for (const QString& model : ModelIconArt::Models()) {
        const QPixmap one = ModelIconArt::Icon(model, 1);
        const QPixmap two = ModelIconArt::Icon(model, 2);
        EXPECT_EQ(one.size(), QSize(32, 32)) << model.toStdString();
        EXPECT_EQ(two.size(), QSize(64, 64)) << model.toStdString();
        EXPECT_EQ(two.devicePixelRatio(), 2.0);
        EXPECT_EQ(two.deviceIndependentSize().toSize(), QSize(32, 32));
        // The 1x icon blown up to 64 by 64 with nearest-pixel scaling; a 2x icon equal to it would
        // just be an enlargement.
        const QImage enlarged = Plain(one.toImage().scaled(64, 64, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        QImage drawn = Plain(two.toImage());
        // Sets the drawn image's ratio back to 1, like the enlarged image, so the two images are
        // compared by their pixels alone.
        drawn.setDevicePixelRatio(1);
        EXPECT_NE(drawn, enlarged) << model.toStdString();
    }
}

} // namespace
