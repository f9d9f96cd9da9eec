#pragma once

#include <QString>

// A port bitmap is an octet string held as hex text; the most significant bit of the
// first byte is port 1. Port list texts look like "1-3,5"; "0" is the empty list and
// "all" (input only) every port.

// "1-3,5", or "1-3,5[E8]" with appendHex.
QString BitmapToPortList(const QString& hex, bool appendHex);
// The text between the first "[" and the first "]".
QString HexOfPortListText(const QString& displayText);
// The bitmap of a port list, as lower-case hex of the reference's length; false (out
// unchanged) when an item is not a port or range within 4 x reference length ports, or
// is a unit:port item (no meaning on this device).
bool PortListToBitmap(const QString& portList, const QString& referenceHex, QString& outHex);
