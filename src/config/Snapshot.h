#pragma once

#include "snmp/SnmpVb.h"

#include <QString>
#include <vector>

class ConfigObjectSet;

// What a snapshot says about where it came from. Never a community, password or key.
struct SnapshotHeader {
    int format = 1;
    QString modelOid;        // sysObjectID
    QString modelText;       // sysDescr
    QString agent;           // address:port
    QString taken;           // UTC, ISO 8601
    QString moduleVersion;
    QString snmpVersion;     // "v1", "v2c", "v3"
    int absentTables = 0;    // tables and scalar groups the agent does not have
};

struct Snapshot {
    SnapshotHeader header;
    std::vector<SnmpVb> objects;   // sorted by OID, each once
};

// The snapshot file: a .snmprec data file (OID|TAG|VALUE, a trailing "x" on the tag for
// hexadecimal values), sorted by OID, whose comment lines ("#") carry the header, the
// place and label of each run of objects, and an end line. Simulators read past the
// comments and serve the file as a device.
//
//   # trx5500module configuration snapshot
//   # format: 1
//   # model: 1.3.6.1.4.1.32473.10.113.4 TRX-5504L ...
//   ...
//   # VLAN > Static VLAN | Name
//   1.3.6.1.2.1.17.7.1.4.3.1.1.1|4|default
//   # end: 812 objects
namespace SnapshotFile {

inline constexpr int kFormat = 1;

// The file's text, annotated from the object set.
QByteArray Format(const Snapshot& snapshot, const ConfigObjectSet& set);
// Writes through a temporary file beside the target that replaces it only when complete;
// false with a message naming the file otherwise (no partial file is left).
bool Write(const QString& path, const Snapshot& snapshot, const ConfigObjectSet& set, QString& error);

// Reads a snapshot; false with "FILE:LINE: what" for the first fault (a line that is not
// .snmprec, objects out of order or twice, an unknown format, a missing header line, a
// file that ends before its end line or whose count does not match).
bool Parse(const QByteArray& text, const QString& name, Snapshot& out, QString& error);
bool Read(const QString& path, Snapshot& out, QString& error);

// One value in .snmprec form ("4x|0a0b") and back; the tag is the wire type.
QString FormatValue(const SnmpVb& vb);
bool ParseValue(QStringView tag, QStringView value, SnmpVb& out, QString& error);

} // namespace SnapshotFile
