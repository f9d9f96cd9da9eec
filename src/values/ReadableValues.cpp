/*
 * Turns hex octet text into a port list, a dotted IPv4 address or a colon-separated MAC address.
 * It also keeps the user's switch for showing these forms in an INI file under the generic
 * configuration directory. The file is read on the first call to ReadableValuesShown and the
 * result is cached in a function-local optional. SetReadableValuesShown updates the cache before
 * writing, and ReloadReadableValuesSetting clears it so the next read goes back to the file.
 */
#include "ReadableValues.h"

#include "PortBitmap.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <optional>

namespace {

const char* const kKey = "Lists/ReadableValues";

// Hex digits only (blanks between them allowed), a whole number of octets.
std::optional<QByteArray> Octets(const QString& hex)
{
    QString digits = hex;
    digits.remove(QLatin1Char(' '));
    // Only spaces are removed: "E 8" gives one octet, "E8 0" is refused for its odd count, and
    // tabs fail the hex check.
    if (digits.isEmpty() || digits.size() % 2 != 0)
        return std::nullopt;
    for (const QChar c : digits) {
        if (!isxdigit(c.toLatin1()))
            return std::nullopt;
    }
    return QByteArray::fromHex(digits.toLatin1());
}

std::optional<bool>& Cached()
{
    static std::optional<bool> shown;
    return shown;
}

} // namespace

QString ReadableText(ReadableForm form, const QString& hex)
{
    const std::optional<QByteArray> octets = Octets(hex);
    if (!octets)
        return QString();
    switch (form) {
    case ReadableForm::PortList: {
        // The octets are turned back into lower-case hex, and the port list's empty form "0" is
        // shown as "none".
        const QString list = BitmapToPortList(QString::fromLatin1(octets->toHex()), false);
        return list == QLatin1String("0") ? QStringLiteral("none") : list;
    }
    case ReadableForm::Ipv4: {
        if (octets->size() != 4)
            return QString();
        QStringList parts;
        for (const char c : *octets)
            parts << QString::number(quint8(c));
        return parts.join(QLatin1Char('.'));
    }
    case ReadableForm::Mac: {
        if (octets->size() != 6)
            return QString();
        return QString::fromLatin1(octets->toHex(':').toUpper());
    }
    case ReadableForm::None:
        break;
    }
    return QString();
}

QString ReadableValuesSettingsFile()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(dir).filePath(QStringLiteral("trx5500module/user.ini"));
}

bool ReadableValuesShown()
{
    std::optional<bool>& shown = Cached();
    if (!shown) {
        const QSettings settings(ReadableValuesSettingsFile(), QSettings::IniFormat);
        shown = settings.value(QLatin1String(kKey), false).toBool();
    }
    return *shown;
}

bool SetReadableValuesShown(bool shown)
{
    // The cache is set first, so the switch holds for this run even when writing fails.
    Cached() = shown;
    // The directory is created so that QSettings can create the file inside it.
    QDir().mkpath(QFileInfo(ReadableValuesSettingsFile()).absolutePath());
    QSettings settings(ReadableValuesSettingsFile(), QSettings::IniFormat);
    settings.setValue(QLatin1String(kKey), shown);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void ReloadReadableValuesSetting()
{
    Cached().reset();
}
