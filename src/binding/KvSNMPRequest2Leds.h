#pragma once

#include "binding/KvSNMPRequest2Controls.h"
#include "platform/LedShape.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class KvSNMPLedColorMapList;
class QTimer;

// Shows LED states read from octet-string variables as coloured shapes: every byte (in
// mode 2 from the single-byte count on, every pair of a presence byte and a state byte)
// gives one LED's colour through its colour map; the read repeats on the poll timer, and
// LEDs whose state carries a blink bit flash for a few 60 ms ticks after each read.
//
// A subclass may override UpdateLedState to decode states its own way; OnRowRead calls
// it for every LED and then PaintLeds.
class KvSNMPRequest2Leds : public KvSNMPRequest2Controls {
public:
    struct Led {
        int variable = 0;
        int byteIndex = 0;
        const KvSNMPLedColorMapList* map = nullptr;  // not owned
        QPointer<LedShape> shape;
        bool blinking = false;
        std::int32_t colour = 0;
    };

    explicit KvSNMPRequest2Leds(QWidget* owner);
    // Stops both timers and resets the LEDs.
    ~KvSNMPRequest2Leds() override;

    // The map must outlive the binding. The shape is painted in the map's default colour
    // and shown.
    void AddLed(int variable, int byteIndex, const KvSNMPLedColorMapList* map, LedShape* shape);
    // One new shape per byte index of the list ("4,6,8") in the panel, at left + k x (gap +
    // width), top 0; the panel loses its frame. Returns the shapes.
    QList<LedShape*> AddLedRow(int variable, const QString& byteIndexList, const KvSNMPLedColorMapList* map,
                               QWidget* panel, int left, int gap, LedShape::Kind shapeKind, int width, int height);
    // Mode 1: one state byte per LED; mode 2: below singleByteCount one state byte, from
    // there a presence byte (1 = absent) and a state byte. Values not positive give 1 and 4.
    void SetLedMode(int mode, int singleByteCount);
    int ledMode() const { return m_mode; }
    int singleByteCount() const { return m_singleByteCount; }

    // Reads every period x 10 ms and now; blinking runs again. An exception of the first
    // read resets the LEDs and reaches the caller.
    void StartPolling(int period);
    // Both timers stop and every LED shows its map's default colour; a read still on its
    // way paints nothing.
    void StopPolling();
    // Every LED not blinking, in its map's default colour, shown.
    void ResetLeds();
    // Steady LEDs in their colour; blinking ones toggle until the blink limit.
    void PaintLeds();

    int LedCount() const { return int(m_leds.size()); }
    const Led& LedAt(int index) const { return m_leds[std::size_t(index)]; }
    const QTimer& PollTimer() const { return *m_pollTimer; }
    const QTimer& BlinkTimer() const { return *m_blinkTimer; }
    int blinkLimit = 6;

    void OnRowRead() override;
    // Resets the LEDs, then the status line with the error text (never a message box: a
    // panel that polls every few seconds must not pile them up).
    void OnReadError(const KvSNMPError& error) override;
    void BeforeRead() override;
    virtual void UpdateLedState(Led& led);

private:
    void PollTick();
    void Paint(Led& led, std::int32_t colour);

    std::vector<Led> m_leds;
    std::unique_ptr<QTimer> m_pollTimer;
    std::unique_ptr<QTimer> m_blinkTimer;
    int m_blinkTicks = 0;
    int m_mode = 1;
    int m_singleByteCount = 4;
    // StopPolling moves on the generation; a read begun before it paints nothing.
    int m_generation = 0;
    int m_readGeneration = 0;
};
