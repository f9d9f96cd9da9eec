/*
 * Tests FrontPanelGeometry, the pixel layout of a front-panel picture with connector positions 1
 * to kPositionCount. Positions outside that range give an empty rectangle. Positions 25 to 32 pair
 * up on front ports 25 to 28, one copper and one fibre connector each, as the row cases show.
 * Green and orange overlay rectangles and their names are checked, and so is a separate LED block
 * of power, console and per-port LEDs at fixed coordinates.
 */
#include "panel/FrontPanelGeometry.h"

#include <gtest/gtest.h>

using namespace FrontPanelGeometry;

namespace {

TEST(FrontPanelGeometry, ConnectorsSitWhereThePictureHasThem)
{
    const struct {
        int position;
        QRect rect;
    } cases[] = {
        {1, {265, 39, 28, 12}},  {2, {265, 60, 28, 12}},  {3, {296, 39, 28, 12}},  {9, {392, 39, 28, 12}},
        {14, {457, 60, 28, 12}}, {23, {616, 39, 28, 12}}, {24, {616, 60, 28, 12}}, {25, {688, 38, 26, 13}},
        {26, {651, 39, 28, 12}}, {27, {688, 60, 26, 12}}, {28, {651, 60, 28, 12}}, {29, {719, 38, 26, 13}},
        {30, {754, 39, 28, 12}}, {31, {719, 60, 26, 12}}, {32, {754, 60, 28, 12}}, {0, {}},
        {33, {}},
    };
    // Upper connectors sit at y 39 and lower ones at y 60, all 28 by 12. The exception is the
    // connectors at x 688 and 719, which are 26 wide and, in the upper row, start at y 38 with a
    // height of 13.
    for (const auto& c : cases)
        EXPECT_EQ(ConnectorRect(c.position), c.rect) << c.position;
}

TEST(FrontPanelGeometry, OnlyTheOrangePicturesOfPorts9And10AreTaller)
{
    for (int position = 1; position <= kPositionCount; ++position) {
        // A green overlay covers exactly its connector. An orange one shares its top-left corner,
        // and also its height except at positions 9 and 10, where the height is 17.
        EXPECT_EQ(OverlayRect(position, Lit::Green), ConnectorRect(position)) << position;
        const int height = position == 9 || position == 10 ? 17 : ConnectorRect(position).height();
        EXPECT_EQ(OverlayRect(position, Lit::Orange).height(), height) << position;
        EXPECT_EQ(OverlayRect(position, Lit::Orange).topLeft(), ConnectorRect(position).topLeft()) << position;
        // Every overlay stays on the picture and clear of every other connector.
        const QRect picture(QPoint(0, 0), PictureSize());
        EXPECT_TRUE(picture.contains(OverlayRect(position, Lit::Orange))) << position;
        for (int other = 1; other <= kPositionCount; ++other) {
            if (other != position) {
                EXPECT_FALSE(OverlayRect(position, Lit::Orange).intersects(ConnectorRect(other)))
                    << position << " / " << other;
            }
        }
    }
}

TEST(FrontPanelGeometry, RowsPortsAndNames)
{
    const struct {
        int position;
        bool upper;
        bool fibre;
        int port;
        const char* green;
        const char* orange;
        const char* led;
    } cases[] = {
        {1, true, false, 1, "Portgreen1", "PortOrange1", ""},
        {24, false, false, 24, "Portgreen24", "PortOrange24", ""},
        {25, true, false, 25, "CPortgreen25", "CPortOrange25", "Port25LedPanel"},
        {26, true, true, 25, "CPortgreen26", "CPortOrange26", "Port25LedPanelF"},
        {27, false, false, 26, "CPortgreen27", "CPortOrange27", "Port26LedPanel"},
        {30, true, true, 27, "CPortgreen30", "CPortOrange30", "Port27LedPanelF"},
        {32, false, true, 28, "CPortgreen32", "CPortOrange32", "Port28LedPanelF"},
    };
    // Positions 25 and 26 both give front port 25, and only the fibre one carries the F-suffixed
    // LED name. Copper positions 1 to 24 have no combination LED name.
    for (const auto& c : cases) {
        EXPECT_EQ(IsUpperRow(c.position), c.upper) << c.position;
        EXPECT_EQ(IsFibre(c.position), c.fibre) << c.position;
        EXPECT_EQ(FrontPort(c.position), c.port) << c.position;
        EXPECT_EQ(OverlayName(c.position, Lit::Green), c.green);
        EXPECT_EQ(OverlayName(c.position, Lit::Orange), c.orange);
        EXPECT_EQ(CombinationLedName(c.position), c.led);
    }
}

TEST(FrontPanelGeometry, LedBlockIsSevenColumnsOfFour)
{
    // The power and console LEDs share the column at x 44, and every LED is a 5 by 5 square.
    EXPECT_EQ(PowerLedRect(), QRect(44, 60, 5, 5));
    EXPECT_EQ(ConsoleLedRect(), QRect(44, 75, 5, 5));
    const struct {
        int port;
        QPoint at;
    } cases[] = {{1, {95, 37}},  {2, {95, 53}},   {4, {95, 86}},   {5, {107, 37}},  {8, {107, 86}},
                 {9, {121, 37}}, {14, {134, 53}}, {19, {147, 70}}, {24, {160, 86}}, {25, {173, 37}},
                 {28, {173, 86}}};
    // Port n lies in column (n-1)/4 and row (n-1)%4, with rows at y 37, 53, 70 and 86. For port 14
    // that gives column 3 at x 134 and row 1 at y 53.
    for (const auto& c : cases)
        EXPECT_EQ(PortLedRect(c.port), QRect(c.at, QSize(5, 5))) << c.port;
    // Only ports 25 to 28 have a fibre LED, at the same spot as the port LED. Port 24's fibre LED
    // and port 29's port LED are invalid rectangles.
    for (int port = 25; port <= 28; ++port)
        EXPECT_EQ(FibreLedRect(port), PortLedRect(port));
    EXPECT_FALSE(FibreLedRect(24).isValid());
    EXPECT_FALSE(PortLedRect(29).isValid());
    EXPECT_EQ(PortLedName(7), "Port7LedPanel");
    EXPECT_EQ(FibreLedName(26), "Port26LedPanelF");
}

} // namespace
