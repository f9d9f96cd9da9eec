#pragma once

#include <QByteArray>
#include <QString>

// The byte forms of values bound to controls: a control may show a part of an octet
// string (a byte range, single bits) with a type of its own, so values are taken apart
// and put together as bytes. Numbers are stored least significant byte first, except the
// two-byte types 196 to 198, which are most significant first.
//
// Errors are raised as KvException with the catalog's text: -511 a type not handled,
// -518 bytes or a text that do not make a value of the type, -519 a part beyond the
// bytes.

// The bytes of a display text by type. "(NULL)", "(NOTDONE)" and the empty text give no
// bytes.
QByteArray TextToBytes(const QString& text, int type);

// The bytes of the type's width from the part offset (the rest of the string for the
// string-like types); -519 when the bytes end too soon.
QByteArray ExtractPart(const QByteArray& bytes, int part, int type);

// The display text of the bytes by type. No bytes give "(NULL)", except for the display
// string and the hexadecimal types (3, 4, 68, 73, 77, 78), which give the empty text as
// an empty octet string reads. Fewer bytes than the type needs give -518.
QString BytesToText(const QByteArray& bytes, int type);

// How many bytes ExtractPart takes for the type from a string of the given length: the
// fixed width, or -1 for the rest of the string; -511 for an unknown type.
int PartWidth(int type, int stringLength);
