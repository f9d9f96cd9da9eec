#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// The SNMP DateAndTime value (11 octets) and its text form "2010-1-19,8:5:0.0[,+h:m]".
class KvDateTime {
public:
    // The current local date and time, deci-seconds 0, direction '+', offset 0:0.
    KvDateTime();
    // Parsed from text; fields the text does not give are 0.
    explicit KvDateTime(const QString& text);

    // From the octet string (year high byte first); missing octets count as 0.
    static KvDateTime FromOctets(const QByteArray& octets);
    QByteArray ToOctets() const;
    // Swaps the year between host and network byte order.
    void SwapYear();
    QString ToText() const;

    std::uint16_t year = 0;
    std::uint8_t month = 0;
    std::uint8_t day = 0;
    std::uint8_t hour = 0;
    std::uint8_t minutes = 0;
    std::uint8_t seconds = 0;
    std::uint8_t deciSeconds = 0;
    char direction = '+';
    std::uint8_t utcHours = 0;
    std::uint8_t utcMinutes = 0;

private:
    struct Zero {};
    explicit KvDateTime(Zero) {}
};
