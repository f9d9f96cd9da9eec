#pragma once

#include "values/ReadableValues.h"

#include <QString>

// Which columns and fields of the descriptor tables hold a port bitmap, an IPv4 address
// or a MAC address in an octet string that is shown as hex. Declared here, beside the
// tables, by column OID; every MacAddress column counts as a MAC address.
ReadableForm ReadableFormOf(const QString& oid, int type);
