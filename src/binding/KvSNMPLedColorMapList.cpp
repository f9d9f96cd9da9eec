/*
 * Converts the device's packed colours to QColor and keeps an LED's value-to-colour entries,
 * filled from -1-terminated tables and searched in order.
 */
#include "KvSNMPLedColorMapList.h"

QColor LedQColor(std::int32_t colour)
{
    const auto c = std::uint32_t(colour);
    // LedRgb(255, 0, 0) packs to 0xFF, which comes back here as QColor(255, 0, 0).
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

KvSNMPLedColorMapList::KvSNMPLedColorMapList(const LedColorRow* table, std::uint8_t mask_, std::uint8_t blinkMask_,
                                             std::int32_t defaultColour_, std::int32_t missingColour_)
    : mask(mask_), blinkMask(blinkMask_), defaultColour(defaultColour_), missingColour(missingColour_)
{
    AddEntries(table);
}

void KvSNMPLedColorMapList::AddEntries(const LedColorRow* table)
{
    if (!table)
        return;
    // The terminating row is not stored, and each value is cut to its low byte.
    for (const LedColorRow* row = table; row->colour != -1; ++row)
        m_entries.push_back({std::uint8_t(row->value), row->colour});
}

std::int32_t KvSNMPLedColorMapList::LookUp(std::uint8_t maskedValue) const
{
    for (const LedColorEntry& e : m_entries) {
        if (e.value == maskedValue)
            return e.colour;
    }
    return 0;
}
