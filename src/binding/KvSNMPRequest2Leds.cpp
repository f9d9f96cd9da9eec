/*
 * Drives LED shapes from octet-string variables. Each completed read (OnRowRead) runs
 * UpdateLedState for every LED, decoding its byte through its colour map, and then paints. A 60 ms
 * blink timer repaints between reads so that blinking LEDs toggle. The poll timer repeats
 * ReadVariables. StopPolling and the destructor advance m_generation, and BeforeRead captures it,
 * so a read begun before a stop changes nothing when it completes. Read errors and conversion
 * failures put every LED back in its default colour.
 */
#include "KvSNMPRequest2Leds.h"

#include "KvSNMPLedColorMapList.h"
#include "PartialData.h"
#include "platform/Catalogs.h"
#include "platform/KvException.h"
#include "values/KvNumList.h"
#include "values/KvOptionList.h"

#include <QFrame>
#include <QTimer>

namespace {

// Raised by UpdateLedState when an LED's bytes are absent and its map's missingColour is -1.
enum KvLine { BitOutOfRange = 19 };
constexpr int kBlinkIntervalMs = 60;

} // namespace

KvSNMPRequest2Leds::KvSNMPRequest2Leds(QWidget* owner)
    : KvSNMPRequest2Controls(owner), m_pollTimer(std::make_unique<QTimer>()), m_blinkTimer(std::make_unique<QTimer>())
{
    // The poll timer gets its interval only in StartPolling; here it is only connected to
    // PollTick.
    m_pollTimer->callOnTimeout(m_pollTimer.get(), [this] { PollTick(); });
    m_blinkTimer->setInterval(kBlinkIntervalMs);
    m_blinkTimer->callOnTimeout(m_blinkTimer.get(), [this] { PaintLeds(); });
    // Started at construction, so PaintLeds already runs before polling begins.
    m_blinkTimer->start();
}

KvSNMPRequest2Leds::~KvSNMPRequest2Leds()
{
    m_pollTimer->stop();
    m_blinkTimer->stop();
    // A completion still on its way paints nothing now.
    ++m_generation;
    ResetLeds();
}

// The shape is a QPointer, so a shape that has been deleted is skipped rather than dereferenced.
void KvSNMPRequest2Leds::Paint(Led& led, std::int32_t colour)
{
    if (led.shape)
        led.shape->SetColors(LedQColor(colour));
}

void KvSNMPRequest2Leds::AddLed(int variable, int byteIndex, const KvSNMPLedColorMapList* map, LedShape* shape)
{
    Led led;
    led.variable = variable;
    led.byteIndex = byteIndex;
    led.map = map;
    led.shape = shape;
    led.colour = map ? map->defaultColour : 0;
    Paint(led, led.colour);
    if (shape)
        shape->show();
    m_leds.push_back(led);
}

QList<LedShape*> KvSNMPRequest2Leds::AddLedRow(int variable, const QString& byteIndexList,
                                               const KvSNMPLedColorMapList* map, QWidget* panel, int left, int gap,
                                               LedShape::Kind shapeKind, int width, int height)
{
    // For example, "4,6,8" with left 10, gap 2 and width 8 gives three shapes at x = 10, 20 and
    // 30, bound to bytes 4, 6 and 8.
    KvNumList<int> indexes(QLatin1Char(','));
    indexes.Parse(byteIndexList);
    if (auto* frame = qobject_cast<QFrame*>(panel))
        frame->setFrameShape(QFrame::NoFrame);
    QList<LedShape*> shapes;
    for (int k = 0; k < indexes.Count(); ++k) {
        auto* shape = new LedShape(panel, shapeKind);
        shape->setGeometry(left + k * (gap + width), 0, width, height);
        AddLed(variable, indexes.Item(k), map, shape);
        shapes.append(shape);
    }
    return shapes;
}

void KvSNMPRequest2Leds::SetLedMode(int mode, int singleByteCount)
{
    // Non-positive arguments fall back to mode 1 and a single-byte count of 4.
    m_mode = mode > 0 ? mode : 1;
    m_singleByteCount = singleByteCount > 0 ? singleByteCount : 4;
}

void KvSNMPRequest2Leds::StartPolling(int period)
{
    // The period is counted in 10 ms units: a period of 50 polls every 500 ms.
    m_pollTimer->setInterval(period * 10);
    m_pollTimer->start();
    // Blinking stops with polling, so it starts again with it.
    m_blinkTimer->start();
    try {
        // The first read happens at once rather than after one interval.
        ReadVariables();
    } catch (...) {
        ResetLeds();
        throw;
    }
}

void KvSNMPRequest2Leds::StopPolling()
{
    m_pollTimer->stop();
    m_blinkTimer->stop();
    // A read already under way compares this against the generation it captured and paints
    // nothing.
    ++m_generation;
    ResetLeds();
}

void KvSNMPRequest2Leds::ResetLeds()
{
    for (Led& led : m_leds) {
        led.blinking = false;
        led.colour = led.map ? led.map->defaultColour : 0;
        Paint(led, led.colour);
        if (led.shape)
            led.shape->show();
    }
}

void KvSNMPRequest2Leds::PaintLeds()
{
    bool anyBlinking = false;
    for (Led& led : m_leds) {
        if (!led.blinking) {
            Paint(led, led.colour);
            continue;
        }
        anyBlinking = true;
        // A blinking LED alternates between its colour and its map's default colour. Once
        // m_blinkTicks exceeds blinkLimit it stays in its colour until the next read resets the
        // count.
        const std::int32_t off = led.map ? led.map->defaultColour : 0;
        const bool showsOff = !led.shape || led.shape->BrushColor() == LedQColor(off);
        Paint(led, showsOff || m_blinkTicks > blinkLimit ? led.colour : off);
    }
    if (anyBlinking)
        ++m_blinkTicks;
}

void KvSNMPRequest2Leds::PollTick()
{
    try {
        ReadVariables();  // nothing while the previous read is still busy
    } catch (const std::exception& e) {
        ResetLeds();
        ShowStatus(ExceptionText(e));
    }
}

void KvSNMPRequest2Leds::BeforeRead()
{
    m_readGeneration = m_generation;
}

void KvSNMPRequest2Leds::OnRowRead()
{
    if (m_readGeneration != m_generation)
        return;  // begun before StopPolling
    try {
        // Each read gives blinking LEDs a fresh run of toggles.
        m_blinkTicks = 0;
        for (Led& led : m_leds)
            UpdateLedState(led);
        PaintLeds();
    } catch (...) {
        ResetLeds();
        throw;
    }
}

void KvSNMPRequest2Leds::OnReadError(const KvSNMPError& error)
{
    ResetLeds();
    ShowStatus(error.Message);
}

void KvSNMPRequest2Leds::UpdateLedState(Led& led)
{
    if (!led.map)
        return;
    const KvSNMPVar& var = request.Vars.Entry(led.variable);
    // An option list maps the shown label back to the raw value before it is converted to bytes.
    const QString value = var.Options ? var.Options->LabelToValue(var.Value) : var.Value;
    const QByteArray bytes = TextToBytes(value, var.Type);
    const KvSNMPLedColorMapList& map = *led.map;
    const int i = led.byteIndex;
    auto absent = [&] {
        if (map.missingColour == -1)
            RaiseKvError(BitOutOfRange);
        led.colour = map.missingColour;
        led.blinking = false;
    };
    // A byte index outside the value, including an empty value, counts as absent.
    if (i < 0 || i >= bytes.size()) {
        absent();
        return;
    }
    const auto byte = std::uint8_t(bytes[i]);
    // For example, in mode 2 with a single-byte count of 4, byte 2 is a state byte on its own,
    // while byte 6 is a presence byte followed by its state byte 7.
    if (m_mode == 1 || i < m_singleByteCount) {
        led.colour = map.LookUp(byte & map.mask);
        led.blinking = (byte & map.blinkMask) != 0;
        return;
    }
    // A presence byte and the state byte after it.
    if (byte == 1) {
        // When the map has no missing colour, an absent device shows the default colour instead of
        // raising.
        led.colour = map.missingColour == -1 ? map.defaultColour : map.missingColour;
        led.blinking = false;
        return;
    }
    if (i + 1 >= bytes.size()) {
        absent();
        return;
    }
    // The blink bit is taken from the presence byte, while the colour comes from the state byte
    // that follows it.
    led.blinking = (byte & map.blinkMask) != 0;
    led.colour = map.LookUp(std::uint8_t(bytes[i + 1]) & map.mask);
}
