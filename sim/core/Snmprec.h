#pragma once

#include "Value.h"

#include <map>
#include <string>
#include <string_view>

namespace trxsim {

using ObjectMap = std::map<OidVec, Value, OidLess>;

// The .snmprec data format: one object per line, "OID|TAG|VALUE". TAG is the numeric BER
// tag (2 INTEGER, 4 OCTET STRING, 5 NULL, 6 OBJECT IDENTIFIER, 64 IpAddress, 65 Counter32,
// 66 Gauge32, 67 TimeTicks, 68 Opaque, 70 Counter64); a trailing "x" says the value is
// written in hexadecimal. Empty lines and lines starting with "#" are skipped.
namespace Snmprec {

// Parses the value part for a tag text such as "4x"; false with a message on error.
bool ParseValue(std::string_view tagText, std::string_view valueText, Value& out, std::string& error);
// One line; false with a message on error. Blank and comment lines give `skip`.
bool ParseLine(std::string_view line, OidVec& oid, Value& value, bool& skip, std::string& error);

// Loads a file into `objects`, later lines and files replacing earlier ones. Every bad
// line is reported as "FILE:LINE: message" in `errors` (one per line of text); the
// function returns false when there was any.
bool LoadFile(const std::string& path, ObjectMap& objects, std::string& errors);

// The line for one object, printable values as text, others in hexadecimal.
std::string FormatLine(const OidVec& oid, const Value& value);
std::string Hex(std::string_view bytes);

} // namespace Snmprec

} // namespace trxsim
