#pragma once

#include <QString>

// A MAC address as its twelve hex digits (as typed, either case): from the bare form, six
// groups of two digits separated by one kind of "-", ":" or ".", or three groups of four
// separated by "."; a null string for any other text.
QString MacToDigits(const QString& text);
