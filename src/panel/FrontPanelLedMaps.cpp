/*
 * Defines the three program-wide LED colour maps from tables of colour codes 0..5, each table
 * closed by a {0, -1} row. All three share the value mask, the blink bit and black for off and for
 * no data.
 */
#include "FrontPanelLedMaps.h"

namespace {

constexpr std::int32_t kBlack = LedRgb(0, 0, 0);
constexpr std::int32_t kAmber = LedRgb(0xFF, 0xBF, 0x00);
constexpr std::int32_t kGreen = LedRgb(0x00, 0xFF, 0x00);
constexpr std::int32_t kBlue = LedRgb(0x00, 0x00, 0xFF);
constexpr std::int32_t kRed = LedRgb(0xFF, 0x00, 0x00);
constexpr std::uint8_t kMask = 7;
constexpr std::uint8_t kBlinkMask = 0x80;

// The maps differ in codes 1 to 4: A shows 0 and 1 as black, B shows 1 and 2 as amber, and C shows
// 2 to 4 as green.
constexpr LedColorRow kMapA[] = {{0, kBlack}, {1, kBlack}, {2, kGreen}, {3, kGreen}, {4, kBlue}, {5, kRed}, {0, -1}};
constexpr LedColorRow kMapB[] = {{0, kBlack}, {1, kAmber}, {2, kAmber}, {3, kGreen}, {4, kGreen}, {5, kRed}, {0, -1}};
constexpr LedColorRow kMapC[] = {{0, kBlack}, {1, kAmber}, {2, kGreen}, {3, kGreen}, {4, kGreen}, {5, kRed}, {0, -1}};

} // namespace

const KvSNMPLedColorMapList LedColorMapA(kMapA, kMask, kBlinkMask, kBlack, kBlack);
const KvSNMPLedColorMapList LedColorMapB(kMapB, kMask, kBlinkMask, kBlack, kBlack);
const KvSNMPLedColorMapList LedColorMapC(kMapC, kMask, kBlinkMask, kBlack, kBlack);
