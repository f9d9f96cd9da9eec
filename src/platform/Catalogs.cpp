/*
 * Holds the built-in message tables, the Catalog objects that serve them, and the code that maps
 * engine and agent result codes to numbered messages. A Catalog answers from its built-in table
 * until LoadCatalog replaces it with the lines of a file, read the way a C reader with a
 * 1,024-byte fgets buffer would see them; ResetToBuiltIn returns it to the table. LookupError
 * picks the catalog and line from the range a result code falls in and returns a derived error
 * code with the text. RaiseKvError and RaiseCommonError throw a catalog line as a KvException.
 */
#include "Catalogs.h"

#include "KvException.h"

#include <QFile>

namespace {

// Line n of each table is line n of its catalog; the bracketed placeholders are kept as text for
// callers to fill, for instance with ReplacePlaceholder.
const char* const kCommon[] = {
    " Ok!",
    " Bad logic operand!",
    " Bad format specifier of edit's constraint!",
    " Empty value is not allowed!",
    " Please enter a string whose length is less than [MAXLEN]!",
    " Please enter a string whose length is [LEN]!",
    " Please enter a hex string whose length is less than [MAXLEN]!",
    " Please enter a hex string whose length is [LEN]!",
    " Please enter a number between [MIN] and [MAX]!",
    " Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,the count of the number is less than [MAXCOUNT]!",
    " Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,the count of the number is equal to [COUNT]!",
    " Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,each number is between [MIN] and [MAX]!",
    " Out of range at index of array or list!",
    " Destination buffer is undersize!",
    " The source to dncrypt is not encrypted!",
    " Fail to read data from file([FILENAME])!",
    " Fail to write data to file([FILENAME])!",
    " Fail to write value in ini file([FILENAME])!",
    " Fail to read option data from file([FILENAME])!",
    " Please enter a valid IP address!",
    " Please enter a valid multicast IP address!",
    " Please enter a valid IPV6 address!",
    " Please enter a valid multicast IPV6 address!",
    " Please enter a valid MAC address!",
    " Please enter a valid multicast MAC address!",
    " Please enter a valid unicast MAC address!",
};

const char* const kSnmp[] = {
    "(SNMP) Response PDU Too Big!",
    "(SNMP) Variable does not exist!",
    "(SNMP) Cannot modify variable: Bad Value!",
    "(SNMP) Cannot modify object, Read Only!",
    "(SNMP) Cannot perform operation, General Error!",
    "(SNMP) Cannot access variable, No Access!",
    "(SNMP) Cannot create/modify variable, Wrong Type!",
    "(SNMP) Cannot create/set variable, Wrong Length!",
    "(SNMP) Cannot create/set variable, Wrong Encoding!",
    "(SNMP) Cannot create/set variable, Wrong Value!",
    "(SNMP) Cannot create variable, Creation Not Allowed!",
    "(SNMP) Cannot create/set variable, Inconsistent Value!",
    "(SNMP) Cannot create/set variable, Resource Unavailable!",
    "(SNMP) Cannot create/set variable, Commit Failed!",
    "(SNMP) Cannot create/set variable, Undo Failed!",
    "(SNMP) Cannot perform operation, Authorization Error!",
    "(SNMP) Cannot create/set variable, Not Writable!",
    "(SNMP) Cannot create variable, Inconsistent Name!",
};

// Indexed by -1402 - r for results r from -1402 down to -1418, which gives 17 lines.
const char* const kSnmpV3[] = {
    "(SNMPv3) Unsupported Security Model!",
    "(SNMPv3) Message not in Time Window!",
    "(SNMPv3) Received same Message twice!",
    "(SNMPv3) Invalid Message!",
    "(SNMPv3) Invalid EngineID!",
    "(SNMPv3) v3MP not initialized!",
    "(SNMPv3) Parse Error!",
    "(SNMPv3) Received Message with unknown MsgID!",
    "(SNMPv3) Message does not match known message!",
    "(SNMPv3) Community format error!",
    "(SNMPv3) Unknown UserName!",
    "(SNMPv3) Build error!",
    "(SNMPv3) USM: error!",
    "(SNMPv3) Unknown pdu handlers!",
    "(SNMPv3) Unavailable Context!",
    "(SNMPv3) Unknown Context!",
    "(SNMPv3) Report sent!",
};

// Indexed by r - 1401 for results 1401 to 1414, which gives 14 lines.
const char* const kUsm[] = {
    "(SNMPv3USM) error!",
    "(SNMPv3USM) Configfile write error!",
    "(SNMPv3USM) Unsupported SecurityLevel!",
    "(SNMPv3USM) Unknown SecurityName!",
    "(SNMPv3USM) Encryption error!",
    "(SNMPv3USM) Decryption error!",
    "(SNMPv3USM) Authentication error!",
    "(SNMPv3USM) Authentication failure!",
    "(SNMPv3USM) Parse error!",
    "(SNMPv3USM) Unknown EngineID!",
    "(SNMPv3USM) Message not in TimeWindow!",
    "(SNMPv3USM) Unsupported AuthProtocol!",
    "(SNMPv3USM) Unsupported PrivProtocol!",
    "(SNMPv3USM) Address error!",
};

// Indexed by -1 - r for results -1 down to -23, which gives 23 lines.
const char* const kSnmpClass[] = {
    "(SNMPClass) Operation failed!",
    "(SNMPClass) Resource unavailable!",
    "(SNMPClass) Internal error!",
    "(SNMPClass) Unsupported function!",
    "(SNMPClass) SNMP request timed out!",
    "(SNMPClass) Received SNMP Response!",
    "(SNMPClass) Received SNMP Notification (trap or inform)!",
    "(SNMPClass) Closing session with outstanding requests!",
    "(SNMPClass)Unknown error code!",
    "(SNMPClass) Class not valid!",
    "(SNMPClass) Invalid Pdu!",
    "(SNMPClass) Invalid Target!",
    "(SNMPClass) Invalid (null) Callback Function!",
    "(SNMPClass) Invalid Request Id!",
    "(SNMPClass) Invalid Notification Id!",
    "(SNMPClass) SNMP Operation not supported on specified Target!",
    "(SNMPClass) Invalid Object Identifier!",
    "(SNMPClass) Invalid Address!",
    "(SNMPClass) Agent indicates error in SNMP request!",
    "(SNMP Class) Transport is not supported!",
    "(SNMPClass) Transport is in use!",
    "(SNMPClass) Transport operation failed!",
    "(SNMPClass) Blocked Mode Shutdown!",
};

const char* const kKvSnmp[] = {
    "Ok!",
    "Fail to read SNMP variables from file([FILENAME])!",
    "Bad format at line([LINENO])in SNMP variables file([FILENAME])!",
    "Bad item type at line([LINENO])in SNMP variables file([FILENAME])!",
    "Bad syntax at line([LINENO])in SNMP variables file([FILENAME])!",
    "Bad access type at line([LINENO])in SNMP variables file([FILENAME])!",
    "Cannot create the global KvSNMP++ session!",
    "Error when loading SNMP engine boots counter!",
    "Error when saving SNMP engine boots counter!",
    "Invalid IP Address or DNS name!",
    "Can't send get-next command for a SNMP variable list with single value!",
    "Bad SNMP syntax!",
    "Null value in the expression!",
    "Bad SNMP syntax in the expression!",
    "Bad key count of SNMP variable list!",
    "Bad item type of SNMP variable list!",
    "Bad item type of associated SNMP variable list!",
    "Bad syntax of the associated SNMP variable's (partial) data!",
    "Bad value of the associated SNMP variable's (partial) data!",
    "Out of range for the bit(byte) index of the associated SNMP variable's (partial) data!",
    "No reference option list for a SNMP variable's (partial) data associating with a optional visual control!",
    "Bad type of the associated visual control!",
    "Count of the associated visual controls is not enough!",
    "No system start time for the time whose data source is the SNMP variable's (partial) data with syntax timeticks!",
    "Count of the value items for the chart's history data is not enough!",
    "Log database is not connected!",
    "Log database field not found!",
    "Bad syntax for the history chart of log!",
    "Unknown error code!",
    // Ours: an agent whose get-next answer does not lie past what was asked.
    "OID not increasing!",
};

const char* const kMessages[] = {
    "Get: [ERROR] Request:[VARLIST]. Receive at [TIME].",
    "Set: [ERROR] Request:[VARLIST]. Receive at [TIME].",
};

// Gives a table's element count as an int, so a line added to a table is counted without touching
// the Catalog definitions.
template <std::size_t N>
constexpr int CountOf(const char* const (&)[N]) { return int(N); }

// fgets() with a 1,024-byte buffer: pieces of at most 1,023 bytes, each ending after a
// line feed when one fits; a zero byte ends the C string of the piece.
QList<QByteArray> ReadPieces(const QByteArray& data)
{
    QList<QByteArray> pieces;
    qsizetype pos = 0;
    while (pos < data.size()) {
        qsizetype end = pos;
        // A piece also stops after 1,023 bytes with no line feed yet: a 2,000-byte line without
        // one becomes pieces of 1,023 and 977 bytes, each a catalog line of its own.
        while (end < data.size() && end - pos < 1023) {
            // The line feed stays in the piece; LoadCatalog strips it later.
            if (data[end++] == '\n')
                break;
        }
        QByteArray piece = data.mid(pos, end - pos);
        const qsizetype nul = piece.indexOf('\0');
        // Only the text before a zero byte is kept, but the read position still moves past the
        // whole piece.
        if (nul >= 0)
            piece.truncate(nul);
        pieces.append(piece);
        pos = end;
    }
    return pieces;
}

bool IsBlank(const QByteArray& piece)
{
    for (char c : piece) {
        // Every byte up to and including the space counts as blank, so control characters and a
        // bare line end make a piece blank, while bytes of 0x80 and up do not.
        if (static_cast<unsigned char>(c) > ' ')
            return false;
    }
    return true;
}

} // namespace

// Each catalog keeps a pointer to its table, which lives for the whole program.
Catalog CommonCatalog(kCommon, CountOf(kCommon));
Catalog SnmpCatalog(kSnmp, CountOf(kSnmp));
Catalog SnmpV3Catalog(kSnmpV3, CountOf(kSnmpV3));
Catalog UsmCatalog(kUsm, CountOf(kUsm));
Catalog SnmpClassCatalog(kSnmpClass, CountOf(kSnmpClass));
Catalog KvSnmpCatalog(kKvSnmp, CountOf(kKvSnmp));
Catalog MessageCatalog(kMessages, CountOf(kMessages));

Catalog::Catalog(const char* const* builtin, int builtinCount)
    : m_builtin(builtin), m_builtinCount(builtinCount)
{
}

QString Catalog::Line(int n) const
{
    // A loaded catalog answers by position among the file's non-blank pieces, not by line number
    // in the file.
    if (m_loaded && n >= 0 && n < m_lines.size())
        return m_lines[n];
    // A replacement file shorter than the built-in table keeps the built-in text of the
    // lines it lacks, so no caller ever gets an empty message.
    if (n >= 0 && n < m_builtinCount)
        return QString::fromUtf8(m_builtin[n]);
    // For a negative n, or one beyond both the file's lines and the built-in table, the text is
    // empty.
    return QString();
}

int Catalog::Count() const
{
    // After loading, the count is the file's line count, which may be smaller or larger than the
    // built-in table.
    return m_loaded ? int(m_lines.size()) : m_builtinCount;
}

void Catalog::Replace(QStringList lines)
{
    m_lines = std::move(lines);
    m_loaded = true;
}

void Catalog::ResetToBuiltIn()
{
    m_lines.clear();
    m_loaded = false;
}

bool LoadCatalog(Catalog& catalog, const QString& fileName)
{
    QFile file(fileName);
    // Each failure returns false before Replace is called, so the catalog keeps whatever it had.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;

    QStringList lines;
    for (QByteArray piece : ReadPieces(data)) {
        // Blank pieces are dropped, so a blank line in the file does not shift the numbering of
        // the lines after it.
        if (IsBlank(piece))
            continue;
        // Only a line end is taken off: a "\r" followed by anything else is text.
        if (piece.endsWith("\r\n"))
            piece.chop(2);
        else if (piece.endsWith('\n'))
            piece.chop(1);
        lines.append(QString::fromUtf8(piece));
    }
    // A file with only blank lines counts as a failure and leaves the catalog unchanged.
    if (lines.isEmpty())
        return false;
    catalog.Replace(std::move(lines));
    return true;
}

std::pair<int, QString> LookupError(int r)
{
    if (r == 0 || r == 1400 || r == -1401)
        return {0, KvSnmpCatalog.Line(0)};
    if (r >= 1 && r <= 18)
        return {-100 - r, SnmpCatalog.Line(r - 1)};
    if (r >= 1401 && r <= 1414)
        return {1100 - r, UsmCatalog.Line(r - 1401)};
    if (r >= -1418 && r <= -1402)
        return {r + 1201, SnmpV3Catalog.Line(-1402 - r)};
    if (r >= -23 && r <= -1)
        return {r - 400, SnmpClassCatalog.Line(-1 - r)};
    // Any other code gives -528, the same code that RaiseKvError(28) carries for the same line.
    return {-528, KvSnmpCatalog.Line(28)};
}

void RaiseKvError(int line)
{
    throw KvException(KvSnmpCatalog.Line(line), -500 - line);
}

void RaiseCommonError(int line, int helpContext)
{
    throw KvException(CommonCatalog.Line(line), helpContext);
}

QString ReplacePlaceholder(QString text, const QString& placeholder, const QString& value)
{
    // The text is taken by value, so replace works on the copy and the caller's string is left as
    // it was.
    return text.replace(placeholder, value);
}
