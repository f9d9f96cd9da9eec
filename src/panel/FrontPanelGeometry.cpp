/*
 * Gives the pixel places on the front picture of each connector, overlay and LED panel, and maps
 * LED status positions to front port numbers, fibre halves and object names. Copper positions come
 * from a table of pair x positions and two row heights. Combination positions come from a fixed
 * rect per position, and LEDs from a grid of 7 columns by 4 rows.
 */
#include "FrontPanelGeometry.h"

#include <array>

namespace FrontPanelGeometry {

namespace {

// The x of each copper pair; pair i holds positions 2i+1 in the upper row and 2i+2 in the lower
// row.
constexpr std::array<int, 12> kPairX = {265, 296, 329, 360, 392, 424, 457, 488, 521, 552, 585, 616};
constexpr int kUpperY = 39;
constexpr int kLowerY = 60;
constexpr int kCopperWidth = 28;
constexpr int kConnectorHeight = 12;
// The orange pictures of ports 9 and 10 reach five rows further down.
constexpr int kTallOrangeHeight = 17;

struct Combination {
    int x;
    int y;
    int width;
    int height;
};

// Positions 25..32: copper halves 26 wide (the upper ones one row taller, down to the
// bottom edge of the copper row), SFP cages 28 x 12.
constexpr std::array<Combination, 8> kCombination = {{
    {688, 38, 26, 13}, // 25: port 25 copper
    {651, 39, 28, 12}, // 26: port 25 fibre
    {688, 60, 26, 12}, // 27: port 26 copper
    {651, 60, 28, 12}, // 28: port 26 fibre
    {719, 38, 26, 13}, // 29: port 27 copper
    {754, 39, 28, 12}, // 30: port 27 fibre
    {719, 60, 26, 12}, // 31: port 28 copper
    {754, 60, 28, 12}, // 32: port 28 fibre
}};

constexpr std::array<int, 7> kLedX = {95, 107, 121, 134, 147, 160, 173};
constexpr std::array<int, 4> kLedY = {37, 53, 70, 86};

bool ValidPosition(int position) { return position >= 1 && position <= kPositionCount; }

} // namespace

QRect ConnectorRect(int position)
{
    if (!ValidPosition(position))
        return {};
    // Example: position 7 is pair (7-1)/2 = 3, so x is 360; it is odd, so y is 39, giving 360, 39,
    // 28 x 12.
    if (position <= kCopperPortCount) {
        const int x = kPairX[std::size_t((position - 1) / 2)];
        const int y = position % 2 == 1 ? kUpperY : kLowerY;
        return {x, y, kCopperWidth, kConnectorHeight};
    }
    // Positions 25..32 index kCombination from 0.
    const Combination& c = kCombination[std::size_t(position - 25)];
    return {c.x, c.y, c.width, c.height};
}

QRect OverlayRect(int position, Lit colour)
{
    QRect r = ConnectorRect(position);
    if (colour == Lit::Orange && (position == 9 || position == 10))
        r.setHeight(kTallOrangeHeight);
    return r;
}

bool IsFibre(int position)
{
    return position > kCopperPortCount && position <= kPositionCount && position % 2 == 0;
}

bool IsUpperRow(int position)
{
    if (!ValidPosition(position))
        return false;
    // Copper upper openings sit at y 39 and combination upper halves at 38 or 39, all below
    // kLowerY 60, so this test splits the two rows.
    return ConnectorRect(position).y() < kLowerY;
}

int FrontPort(int position)
{
    if (!ValidPosition(position))
        return 0;
    if (position <= kCopperPortCount)
        return position;
    // Two positions a port: position 30 gives 25 + 5/2 = 27.
    return 25 + (position - 25) / 2;
}

QString OverlayName(int position, Lit colour)
{
    const QString prefix = position > kCopperPortCount ? QStringLiteral("CPort") : QStringLiteral("Port");
    // The different letter cases of the two tints are part of the names the overlay pictures
    // carry.
    const QString tint = colour == Lit::Green ? QStringLiteral("green") : QStringLiteral("Orange");
    return prefix + tint + QString::number(position);
}

QRect PowerLedRect() { return {44, 60, kLedSize, kLedSize}; }
QRect ConsoleLedRect() { return {44, 75, kLedSize, kLedSize}; }

QRect PortLedRect(int port)
{
    if (port < 1 || port > kFrontPortCount)
        return {};
    // Port 10: column 9/4 = 2 and row 9%4 = 1, so x is 121 and y is 53.
    const int c = (port - 1) / 4;
    const int r = (port - 1) % 4;
    return {kLedX[std::size_t(c)], kLedY[std::size_t(r)], kLedSize, kLedSize};
}

QRect FibreLedRect(int port)
{
    if (port < 25 || port > kFrontPortCount)
        return {};
    // The same rect as the port's own LED panel.
    return PortLedRect(port);
}

QString PortLedName(int port) { return QStringLiteral("Port%1LedPanel").arg(port); }
QString FibreLedName(int port) { return QStringLiteral("Port%1LedPanelF").arg(port); }

QString CombinationLedName(int position)
{
    // Empty for copper positions and for anything past 32.
    if (position <= kCopperPortCount || position > kPositionCount)
        return {};
    const int port = FrontPort(position);
    return IsFibre(position) ? FibreLedName(port) : PortLedName(port);
}

} // namespace FrontPanelGeometry
