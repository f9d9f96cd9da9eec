#pragma once

#include <QRect>
#include <QSize>
#include <QString>

// Where things are on the 795 x 109 front picture of the TRX-5504L. The picture, its
// overlays and the front-panel window all place their parts from here, so that a lit
// connector lands exactly on the drawn one.
//
// Positions follow the LED status value: 1..24 are the copper ports 1..24; 25..32 are
// the combination ports, two positions each (25 port 25 copper, 26 port 25 fibre, ...,
// 31 port 28 copper, 32 port 28 fibre).
namespace FrontPanelGeometry {

constexpr int kPictureWidth = 795;
constexpr int kPictureHeight = 109;
constexpr QSize PictureSize() { return {kPictureWidth, kPictureHeight}; }

constexpr int kPositionCount = 32;
constexpr int kCopperPortCount = 24;
constexpr int kFrontPortCount = 28;
constexpr int kLedSize = 5;

enum class Lit { Green, Orange };

// The connector opening as drawn; an invalid rect outside 1..32.
QRect ConnectorRect(int position);
// The rect of the green or orange overlay picture of a position; for most positions the
// connector itself, for the orange pictures of ports 9 and 10 five rows taller.
QRect OverlayRect(int position, Lit colour);

bool IsFibre(int position);     // the SFP half of a combination port
bool IsUpperRow(int position);  // opening upwards (odd ports and 25/27 halves)
int FrontPort(int position);    // 1..28, the port number printed beside the connector

// Object names of the overlay pictures: Portgreen1 .. PortOrange24, CPortgreen25 .. CPortOrange32.
QString OverlayName(int position, Lit colour);

// LED panels (5 x 5). Port LEDs p = 1..28 sit in 7 columns of 4; the fibre LED of a
// combination port lies on top of that port's LED panel, at the same place.
QRect PowerLedRect();
QRect ConsoleLedRect();
QRect PortLedRect(int port);
QRect FibreLedRect(int port);  // ports 25..28

// PortNLedPanel, PortNLedPanelF, PowerLedPanel, ConsoleLedPanel.
QString PortLedName(int port);
QString FibreLedName(int port);

// The LED panel that ApplyPortStates shows or hides for a combination position 25..32:
// copper halves use the port's LED panel, fibre halves the fibre LED panel.
QString CombinationLedName(int position);

} // namespace FrontPanelGeometry
