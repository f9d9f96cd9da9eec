#pragma once

#include <QColor>
#include <cstdint>
#include <vector>

// Colours as the device maps are written: blue in the third byte, green in the second,
// red in the lowest.
constexpr std::int32_t LedRgb(int red, int green, int blue)
{
    return std::int32_t((blue & 0xFF) << 16 | (green & 0xFF) << 8 | (red & 0xFF));
}
QColor LedQColor(std::int32_t colour);

struct LedColorEntry {
    std::uint8_t value;
    std::int32_t colour;
};

// A static table of {value, colour} rows ends with a row whose colour is -1.
struct LedColorRow {
    int value;
    std::int32_t colour;
};

// Maps the state byte of an LED to its colour: the byte ANDed with the mask is looked up;
// any bit of the blink mask makes the LED blink.
class KvSNMPLedColorMapList {
public:
    // missingColour -1: an absent state byte is an error.
    KvSNMPLedColorMapList(const LedColorRow* table, std::uint8_t mask, std::uint8_t blinkMask,
                          std::int32_t defaultColour, std::int32_t missingColour);

    void AddEntries(const LedColorRow* table);

    // The colour of the first entry with the value, 0 (black) when there is none.
    std::int32_t LookUp(std::uint8_t maskedValue) const;

    int Count() const { return int(m_entries.size()); }
    const LedColorEntry& Entry(int index) const { return m_entries[std::size_t(index)]; }

    std::uint8_t mask;
    std::uint8_t blinkMask;
    std::int32_t defaultColour;  // off: initial, reset, and the dark phase of blinking
    std::int32_t missingColour;  // an absent byte; -1 makes it an error

private:
    std::vector<LedColorEntry> m_entries;
};
