#pragma once

#include "FrontPanelGeometry.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <functional>
#include <optional>

// The drawing of the TRX-5504L front: painted in code so that it stays sharp and can be
// changed, rendered once and cached. The overlay pictures are cut out of the same drawing
// with the connectors lit, so each one covers its connector pixel for pixel.
class SwitchFrontArt {
public:
    // Which connectors are drawn lit, by position 1..32 (see FrontPanelGeometry).
    using LitFunction = std::function<std::optional<FrontPanelGeometry::Lit>(int position)>;
    // Colour of an LED lens by LED rect, for pictures that show LEDs switched on.
    using LedFunction = std::function<std::optional<QColor>(const QRect& led)>;

    static constexpr const char* kBrand = "Kelvane";
    static constexpr const char* kModel = "TRX-5504L";

    // The plain front, all connectors dark and all LEDs off.
    static const QPixmap& Front();
    // The overlay picture of a position, sized as OverlayRect gives.
    static const QPixmap& Overlay(int position, FrontPanelGeometry::Lit colour);

    // A full rendering with the given connectors lit and LEDs on.
    static QImage Render(const LitFunction& lit = {}, const LedFunction& leds = {});
    // The plain front with overlay pictures placed where the window places them and a few
    // LEDs on: shows at a glance whether the pieces fit.
    static QImage Sample();
};
