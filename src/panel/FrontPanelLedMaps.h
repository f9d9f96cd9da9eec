#pragma once

#include "binding/KvSNMPLedColorMapList.h"

// The colour maps of the front-panel LEDs, program-wide: the value mask 7 picks the colour
// code, the blink bit 0x80 makes an LED flash, black when off or without data.
//   A: power and console LEDs (green, blue, red)
//   B: the combination ports' copper and fibre LEDs (amber, green, red)
//   C: the copper ports 1-24 (amber for 1, green for 2 to 4, red)
extern const KvSNMPLedColorMapList LedColorMapA;
extern const KvSNMPLedColorMapList LedColorMapB;
extern const KvSNMPLedColorMapList LedColorMapC;
