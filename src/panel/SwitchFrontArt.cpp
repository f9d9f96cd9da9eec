/*
 * Paints a drawn front view of the switch with QPainter in the logical coordinates that
 * FrontPanelGeometry supplies. Paint draws the whole face in one pass; a LitFunction chooses which
 * connectors glow and in which colour, and a LedFunction gives each LED, identified by its rect, a
 * colour or leaves it dark. RenderScaled runs Paint into an image at a device pixel ratio. Front
 * and Overlay keep function-local static results, so the screen ratio seen at their first call is
 * the one they keep. Overlay renders the face once per colour with every connector lit and hands
 * out crops of it. Sample builds a demonstration picture from Render plus those overlays.
 */
#include "SwitchFrontArt.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

using namespace FrontPanelGeometry;

namespace {

// Palette: a graphite face with light silkscreen, steel ears and jack shields.
const QColor kFaceTop(0x3b, 0x41, 0x4a);
const QColor kFaceBottom(0x2a, 0x2e, 0x35);
const QColor kFaceHighlight(0x5a, 0x61, 0x6c);
const QColor kFaceShadow(0x16, 0x18, 0x1c);
const QColor kSilk(0xe8, 0xea, 0xee);
const QColor kSilkDim(0xa7, 0xae, 0xb8);
const QColor kAccent(0x4f, 0xb3, 0xe8);
const QColor kSteelLight(0xc9, 0xce, 0xd4);
const QColor kSteelDark(0x8d, 0x93, 0x9c);
const QColor kSteelEdge(0x55, 0x5b, 0x63);
const QColor kCavity(0x0c, 0x0d, 0x10);
const QColor kCavityInner(0x1d, 0x20, 0x25);
const QColor kGold(0xd4, 0xae, 0x4e);
const QColor kRecess(0x22, 0x25, 0x2b);
const QColor kLedOff(0x14, 0x15, 0x17);

// Any value other than Green is drawn in the orange shade.
QColor LitColour(Lit lit)
{
    return lit == Lit::Green ? QColor(0x2e, 0xe6, 0x5c) : QColor(0xff, 0x9c, 0x1f);
}

// Blends each channel linearly: t = 0 gives a, t = 1 gives b, and t = 0.28 keeps 72% of a. The
// result is opaque whatever the alpha of a and b.
QColor Mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() * (1 - t) + b.redF() * t), float(a.greenF() * (1 - t) + b.greenF() * t),
                            float(a.blueF() * (1 - t) + b.blueF() * t));
}

// Port numbers in a 3 x 5 pixel face, as a silkscreen would print them at this size.
constexpr std::array<std::array<const char*, 5>, 10> kDigits = {{
    {"###", "#.#", "#.#", "#.#", "###"},
    {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"},
    {"###", "..#", "###", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"},
    {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"},
    {"###", "..#", ".#.", ".#.", ".#."},
    {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "###"},
}};

// Each digit is 3 pixels wide plus a 1-pixel gap, and the last gap is dropped. For example, 28 is
// 2 * 4 - 1 = 7 pixels wide.
int PixelNumberWidth(int n) { return int(QString::number(n).size()) * 4 - 1; }

// Sets each lit pixel of the glyph with a 1 x 1 fillRect, so the digits stay sharp without
// antialiasing. Only digit characters have glyphs, so n must not be negative.
void DrawPixelNumber(QPainter& p, int x, int y, int n, const QColor& colour)
{
    const QString text = QString::number(n);
    for (QChar ch : text) {
        const auto& glyph = kDigits[std::size_t(ch.digitValue())];
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (glyph[std::size_t(row)][col] == '#')
                    p.fillRect(x + col, y + row, 1, 1, colour);
        // Moves past the three glyph columns and one blank column.
        x += 4;
    }
}

void DrawPixelNumberCentred(QPainter& p, int centreX, int y, int n, const QColor& colour)
{
    // For 28 (7 pixels wide), drawing starts at centreX - 3; with integer division, any odd
    // remainder puts the extra pixel on the right.
    DrawPixelNumber(p, centreX - PixelNumberWidth(n) / 2, y, n, colour);
}

QFont ArtFont(int pixelSize, bool bold, double letterSpacing = 0)
{
    // The style hint lets the font matcher fall back to some sans-serif face when this family is
    // not installed.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

void DrawText(QPainter& p, const QRect& r, const QString& text, const QFont& font, const QColor& colour,
              int flags = Qt::AlignCenter)
{
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, flags, text);
}

void DrawEar(QPainter& p, const QRect& r)
{
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, kSteelDark);
    g.setColorAt(0.45, kSteelLight);
    g.setColorAt(1, kSteelDark);
    p.fillRect(r, g);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), kSteelLight.lighter(110));
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), kSteelEdge);
    // Oval mounting slots near the top and bottom.
    p.setRenderHint(QPainter::Antialiasing, true);
    // The slot centres are fixed logical heights, not offsets from r, so they suit only ears drawn
    // at the full picture height. Each slot is 5 x 11 and centred on cy.
    for (int cy : {19, 89}) {
        const QRectF slot(r.center().x() - 2.5, cy - 5.5, 5, 11);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x0f, 0x10, 0x12));
        p.drawRoundedRect(slot, 2.5, 2.5);
        p.setPen(QPen(QColor(255, 255, 255, 90), 1));
        p.setBrush(Qt::NoBrush);
        // Angles are in sixteenths of a degree: the arc starts at 200 degrees and spans 140, which
        // puts the light rim along the lower part of the slot.
        p.drawArc(slot.adjusted(-0.5, -0.5, 0.5, 0.5), 200 * 16, 140 * 16);
    }
    // Antialiasing is switched off again because later fillRect pixel work relies on hard edges;
    // every helper here that turns it on also turns it off.
    p.setRenderHint(QPainter::Antialiasing, false);
}

void DrawFace(QPainter& p, const QRect& r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, kFaceTop);
    g.setColorAt(1, kFaceBottom);
    p.fillRect(r, g);
    // Fine horizontal grain, as on brushed and painted sheet metal.
    for (int y = r.top() + 2; y < r.bottom(); y += 3)
        p.fillRect(QRect(r.left(), y, r.width(), 1), QColor(255, 255, 255, 5));
    // Lit from the top left: highlight lines on the top and left edges, shadow lines on the bottom
    // and right edges.
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), kFaceHighlight);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), kFaceShadow);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), kFaceHighlight.darker(115));
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), kFaceShadow);
}

// A shallow recessed field that groups parts of the face.
void DrawRecess(QPainter& p, const QRect& r)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(kRecess);
    // The half-pixel inset puts the 1-pixel stroke on pixel centres, so the antialiased outline
    // stays crisp and inside r.
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kFaceShadow, 1));
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.setPen(QPen(QColor(255, 255, 255, 28), 1));
    // A faint light line half a pixel below the bottom edge, forming the field's lower lip.
    p.drawLine(QPointF(r.left() + 3, r.bottom() + 0.5), QPointF(r.right() - 3, r.bottom() + 0.5));
    p.setRenderHint(QPainter::Antialiasing, false);
}

void DrawShield(QPainter& p, const QRect& r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, kSteelLight);
    g.setColorAt(0.5, QColor(0xb0, 0xb6, 0xbe));
    g.setColorAt(1, kSteelDark);
    p.fillRect(r, g);
    p.setPen(kSteelEdge);
    p.setBrush(Qt::NoBrush);
    // With a 1-pixel pen, drawRect covers width + 1 by height + 1 pixels, so the rect is shrunk by
    // one to keep the outline inside r.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 2, 1), QColor(255, 255, 255, 110));
}

// One RJ-45 jack filling its rect: a rim, the cavity with its latch notch on the opening
// side and eight gold contacts on the far side. Lit, the rim glows and the cavity takes
// on the colour.
void DrawCopper(QPainter& p, const QRect& r, bool upper, std::optional<Lit> lit)
{
    // An invalid colour when unlit; every use of glow below is guarded by lit.
    const QColor glow = lit ? LitColour(*lit) : QColor();
    if (lit) {
        p.fillRect(r, glow.darker(135));
        p.fillRect(r.adjusted(1, 1, -1, -1), glow);
    } else {
        p.fillRect(r, kSteelDark);
        p.fillRect(r.adjusted(1, 1, -1, -1), QColor(0xa3, 0xa9, 0xb1));
    }
    // The cavity is 5 pixels shorter than the jack. In the upper row it starts 4 pixels down and
    // the 2-pixel notch sits just above it at top + 2; in the lower row it starts 1 pixel down and
    // the notch sits just below it. For example, a jack 14 pixels high has a 9-pixel cavity.
    const int bodyHeight = r.height() - 5;
    const QRect body(r.left() + 3, upper ? r.top() + 4 : r.top() + 1, r.width() - 6, bodyHeight);
    const QRect notch(r.center().x() - 4, upper ? r.top() + 2 : body.bottom() + 1, 9, 2);
    // A lit cavity takes 28% of the glow, and its wall takes 45%.
    const QColor cavity = lit ? Mix(kCavity, glow, 0.28) : kCavity;
    const QColor inner = lit ? Mix(kCavityInner, glow, 0.45) : kCavityInner;
    p.fillRect(body, cavity);
    p.fillRect(notch, cavity);
    // Depth: the wall facing the viewer catches a little light.
    const QRect wall(body.left() + 1, upper ? body.bottom() - 2 : body.top() + 1, body.width() - 2, 2);
    p.fillRect(wall, inner);
    // Contacts sit on the side away from the latch.
    const int pinY = upper ? body.bottom() - 1 : body.top();
    // Eight 1-pixel contacts 2 pixels apart span 15 pixels; pinX centres them, so a cavity 18
    // pixels wide leaves 1 pixel on the left.
    const int span = 8 * 2 - 1;
    const int pinX = body.left() + (body.width() - span) / 2;
    const QColor pin = lit ? Mix(kGold, glow, 0.35) : kGold;
    for (int i = 0; i < 8; ++i)
        p.fillRect(pinX + i * 2, pinY, 1, 2, pin);
    if (lit) {
        // A soft inner halo so that a lit jack reads at a glance.
        p.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 2, 1), glow.lighter(135));
    }
}

// An SFP cage: a bright sheet-metal frame with spring fingers and a dark port.
void DrawSfp(QPainter& p, const QRect& r, bool upper, std::optional<Lit> lit)
{
    const QColor glow = lit ? LitColour(*lit) : QColor();
    // The outer pixel is the cage rim. The gradient fills the frame inside it, and the port
    // opening is inset 3 pixels from every side.
    p.fillRect(r, lit ? glow.darker(140) : kSteelEdge);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, lit ? glow.lighter(120) : QColor(0xe0, 0xe4, 0xe8));
    g.setColorAt(1, lit ? glow : QColor(0xa9, 0xaf, 0xb7));
    p.fillRect(r.adjusted(1, 1, -1, -1), g);
    const QRect port = r.adjusted(3, 3, -3, -3);
    p.fillRect(port, lit ? Mix(kCavity, glow, 0.3) : kCavity);
    // The host connector's edge card deep inside.
    const QRect card(port.left() + 4, port.center().y(), port.width() - 8, 1);
    p.fillRect(card, lit ? Mix(kCavityInner, glow, 0.6) : QColor(0x3a, 0x3f, 0x46));
    // Spring fingers along the frame edge.
    const int fy = upper ? r.bottom() - 1 : r.top() + 1;
    // A 1-pixel finger every 3 pixels, from 3 pixels inside the left edge to before the last 2
    // pixels on the right.
    for (int x = r.left() + 3; x < r.right() - 2; x += 3)
        p.fillRect(x, fy, 1, 1, lit ? glow.darker(150) : kSteelEdge);
    // The latch tab of the cage on the side where the module's bail sits.
    const int ty = upper ? r.top() + 1 : r.bottom() - 1;
    // A 6-pixel tab centred on the frame, on the edge opposite the spring fingers.
    p.fillRect(QRect(r.center().x() - 3, ty, 6, 1), lit ? glow.darker(160) : kSteelEdge);
}

void DrawLedSocket(QPainter& p, const QRect& led, std::optional<QColor> on)
{
    // A dark 1-pixel border around the LED, and a faint light line below it. When an LED has a
    // colour, a 2-pixel glint is drawn at its top left in a lighter version of that colour; an
    // unlit LED gets a dim grey glint.
    p.fillRect(led.adjusted(-1, -1, 1, 1), QColor(0x0a, 0x0b, 0x0d));
    p.fillRect(QRect(led.left() - 1, led.bottom() + 2, led.width() + 2, 1), QColor(255, 255, 255, 30));
    if (on) {
        p.fillRect(led, *on);
        p.fillRect(QRect(led.left(), led.top(), 2, 1), on->lighter(150));
    } else {
        p.fillRect(led, kLedOff);
        p.fillRect(QRect(led.left(), led.top(), 2, 1), QColor(0x33, 0x36, 0x3b));
    }
}

// A nine-pin D-sub console connector.
void DrawDsub(QPainter& p, const QRect& r)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    // Mounting flange with its two screws.
    p.setPen(QPen(kSteelEdge, 1));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, kSteelLight);
    g.setColorAt(1, kSteelDark);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    // Screw centres sit 5 pixels in from the left edge and 4 in from the right edge; since right()
    // is left + width - 1, they are symmetric.
    for (int sx : {r.left() + 5, r.right() - 4}) {
        const QPointF c(sx, r.center().y() + 0.5);
        p.setBrush(QColor(0x6c, 0x72, 0x7a));
        p.setPen(QPen(kSteelEdge, 1));
        p.drawEllipse(c, 2.6, 2.6);
        p.setPen(QPen(QColor(0x2a, 0x2d, 0x32), 1));
        p.drawLine(QPointF(c.x() - 1.6, c.y()), QPointF(c.x() + 1.6, c.y()));
    }
    // The trapezoid shell.
    const double cx = r.center().x() + 0.5;
    const double top = r.top() + 3.5;
    const double bottom = r.bottom() - 2.5;
    QPainterPath shell;
    shell.moveTo(cx - 12, top);
    shell.lineTo(cx + 12, top);
    shell.lineTo(cx + 9.5, bottom);
    shell.lineTo(cx - 9.5, bottom);
    shell.closeSubpath();
    p.setPen(QPen(QColor(0x4b, 0x50, 0x57), 1.2));
    p.setBrush(QColor(0x17, 0x19, 0x1d));
    p.drawPath(shell);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold.darker(115));
    // Five pins 4 apart across the top row and four across the bottom row, offset by half a step,
    // make nine.
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(cx - 8 + i * 4, top + 3.2), 1.1, 1.1);
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(cx - 6 + i * 4, bottom - 3.0), 1.1, 1.1);
    p.setRenderHint(QPainter::Antialiasing, false);
}

void DrawVents(QPainter& p, const QRect& area)
{
    // Slots punched in the sheet: a dark opening with a lit lower lip.
    for (int x = area.left(); x + 2 <= area.right(); x += 5) {
        p.fillRect(QRect(x, area.top(), 2, area.height()), QColor(0x0d, 0x0e, 0x10));
        p.fillRect(QRect(x, area.bottom() + 1, 2, 1), QColor(255, 255, 255, 35));
    }
}

// The brand mark: two interlocked link arrows in a rounded square.
void DrawLogo(QPainter& p, const QRect& r)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(r), 2.5, 2.5);
    p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Two horizontal strokes, each with a short diagonal head at the opposite end: the upper one
    // points right and the lower one points left.
    const QRectF a = QRectF(r).adjusted(2.5, 2.5, -2.5, -2.5);
    const double mid = a.center().y();
    p.drawLine(QPointF(a.left(), mid - 2), QPointF(a.right() - 1, mid - 2));
    p.drawLine(QPointF(a.right() - 3, mid - 4), QPointF(a.right() - 1, mid - 2));
    p.drawLine(QPointF(a.left() + 1, mid + 2), QPointF(a.right(), mid + 2));
    p.drawLine(QPointF(a.left() + 3, mid + 4), QPointF(a.left() + 1, mid + 2));
    p.setRenderHint(QPainter::Antialiasing, false);
}

// Later drawing covers earlier drawing, so the order matters: the face, then recesses, then their
// contents; the shields go before the jacks that sit on them.
void Paint(QPainter& p, const SwitchFrontArt::LitFunction& lit, const SwitchFrontArt::LedFunction& leds)
{
    // Empty functions leave every connector unlit and every LED dark, which is how Front gets the
    // plain picture.
    const auto litAt = [&](int position) -> std::optional<Lit> { return lit ? lit(position) : std::nullopt; };
    const auto ledAt = [&](const QRect& r) -> std::optional<QColor> { return leds ? leds(r) : std::nullopt; };

    // Rack rails behind, ears, and the face between them.
    p.fillRect(QRect(0, 0, kPictureWidth, kPictureHeight), QColor(0x1a, 0x1b, 0x1e));
    // The face lies between two ears 9 pixels wide and is inset one pixel at the top and bottom,
    // so the backdrop shows there as the rails.
    const QRect face(9, 1, kPictureWidth - 18, kPictureHeight - 2);
    DrawEar(p, QRect(0, 0, 9, kPictureHeight));
    DrawEar(p, QRect(kPictureWidth - 9, 0, 9, kPictureHeight));
    DrawFace(p, face);

    // Brand and model on the left.
    DrawLogo(p, QRect(15, 8, 12, 12));
    DrawText(p, QRect(31, 6, 60, 16), QString::fromLatin1(SwitchFrontArt::kBrand), ArtFont(13, true, 0.3), kSilk,
             Qt::AlignLeft | Qt::AlignVCenter);
    p.fillRect(QRect(15, 24, 70, 1), QColor(kAccent.red(), kAccent.green(), kAccent.blue(), 160));
    DrawText(p, QRect(15, 27, 76, 11), QString::fromLatin1(SwitchFrontArt::kModel), ArtFont(10, true, 0.2), kSilk,
             Qt::AlignLeft | Qt::AlignVCenter);
    DrawText(p, QRect(15, 38, 76, 9), QStringLiteral("Managed Switch"), ArtFont(7, false), kSilkDim,
             Qt::AlignLeft | Qt::AlignVCenter);

    // System LEDs with their legends.
    DrawRecess(p, QRect(13, 53, 39, 33));
    const QRect power = PowerLedRect();
    const QRect console = ConsoleLedRect();
    DrawText(p, QRect(15, power.top() - 3, 26, 11), QStringLiteral("Power"), ArtFont(7, false), kSilk,
             Qt::AlignRight | Qt::AlignVCenter);
    DrawText(p, QRect(14, console.top() - 3, 27, 11), QStringLiteral("Console"), ArtFont(7, false), kSilk,
             Qt::AlignRight | Qt::AlignVCenter);
    DrawLedSocket(p, power, ledAt(power));
    DrawLedSocket(p, console, ledAt(console));
    DrawVents(p, QRect(57, 54, 27, 31));
    // What the two port LED colours mean.
    const struct {
        QColor colour;
        const char* text;
    } legend[] = {{QColor(0x00, 0xff, 0x00), "1000M"}, {QColor(0xff, 0xbf, 0x00), "10/100M"}};
    // Each legend entry is a 4-pixel swatch, a 2-pixel gap, then the text. The next entry starts 7
    // pixels after the measured text, so the spacing follows whatever font is actually matched.
    int lx = 14;
    for (const auto& item : legend) {
        p.fillRect(QRect(lx, 94, 4, 4), item.colour.darker(130));
        const QFont f = ArtFont(6, false);
        const int w = QFontMetrics(f).horizontalAdvance(QString::fromLatin1(item.text));
        DrawText(p, QRect(lx + 6, 91, w + 2, 10), QString::fromLatin1(item.text), f, kSilkDim,
                 Qt::AlignLeft | Qt::AlignVCenter);
        lx += 6 + w + 7;
    }

    // Port LED block: 7 columns of 4, each LED with its port number below it.
    const QRect block(88, 24, 98, 77);
    DrawRecess(p, block);
    DrawText(p, QRect(block.left(), block.top() + 2, block.width(), 9), QStringLiteral("Link / Act"),
             ArtFont(7, false), kSilkDim);
    // Each LED is passed to ledAt by its rect, which is how a LedFunction tells them apart.
    for (int port = 1; port <= kFrontPortCount; ++port) {
        const QRect led = PortLedRect(port);
        DrawLedSocket(p, led, ledAt(led));
        DrawPixelNumberCentred(p, led.center().x() + 1, led.bottom() + 3, port, kSilk);
    }

    // Console port.
    DrawText(p, QRect(190, 26, 66, 10), QStringLiteral("Console"), ArtFont(7, true), kSilk);
    DrawDsub(p, QRect(201, 40, 46, 22));
    DrawText(p, QRect(190, 64, 66, 9), QStringLiteral("RS-232"), ArtFont(6, false), kSilkDim);
    DrawVents(p, QRect(199, 80, 52, 16));

    // Copper ports 1..24: six 2 x 2 shielded jack blocks.
    for (int g = 0; g < 6; ++g) {
        // The shield covers the corner jacks of the block, 4g+1 and 4g+4, plus 3 pixels on each
        // side: right - left + 1 is the span, and 6 more gives +7.
        const QRect first = ConnectorRect(4 * g + 1);
        const QRect last = ConnectorRect(4 * g + 4);
        DrawShield(p, QRect(first.left() - 3, first.top() - 3, last.right() - first.left() + 7,
                            last.bottom() - first.top() + 7));
    }
    for (int position = 1; position <= kCopperPortCount; ++position) {
        const QRect r = ConnectorRect(position);
        const bool upper = IsUpperRow(position);
        DrawCopper(p, r, upper, litAt(position));
        // Upper-row labels go 9 pixels above the jack, and lower-row labels 5 pixels below it.
        if (upper)
            DrawPixelNumberCentred(p, r.center().x() + 1, r.top() - 9, position, kSilk);
        else
            DrawPixelNumberCentred(p, r.center().x() + 1, r.bottom() + 5, position, kSilk);
    }
    DrawText(p, QRect(ConnectorRect(1).left(), 88, ConnectorRect(24).right() - ConnectorRect(1).left(), 10),
             QStringLiteral("10/100/1000BASE-T"), ArtFont(7, false), kSilkDim);

    // Combination ports 25..28: copper jacks between the SFP cages, each pair bracketed.
    const QRect c25 = ConnectorRect(25), c27 = ConnectorRect(29), c28 = ConnectorRect(31);
    // The combination shield spans positions 25 to 29 across and 25 to 31 down. It extends 3
    // pixels to the left and right, 2 above and 3 below.
    DrawShield(p, QRect(c25.left() - 3, c25.top() - 2, c27.right() - c25.left() + 7, c28.bottom() - c25.top() + 6));
    // IsFibre decides, position by position, whether a cage or a jack is drawn; the row only sets
    // which way it faces.
    for (int position = 25; position <= kPositionCount; ++position) {
        const QRect r = ConnectorRect(position);
        if (IsFibre(position))
            DrawSfp(p, r, IsUpperRow(position), litAt(position));
        else
            DrawCopper(p, r, IsUpperRow(position), litAt(position));
    }
    // The labels are drawn in a second pass, once all connectors are down, and show the front port
    // number from FrontPort rather than the position. Upper-row labels sit at a fixed height of
    // 30.
    for (int position = 25; position <= kPositionCount; ++position) {
        const QRect r = ConnectorRect(position);
        const int port = FrontPort(position);
        if (IsUpperRow(position))
            DrawPixelNumberCentred(p, r.center().x() + 1, 30, port, kSilk);
        else
            DrawPixelNumberCentred(p, r.center().x() + 1, r.bottom() + 5, port, kSilk);
    }
    // The caption spans from the left of position 26 to the right of position 30.
    const QRect f25 = ConnectorRect(26), f27 = ConnectorRect(30);
    DrawText(p, QRect(f25.left(), 88, f27.right() - f25.left(), 10), QStringLiteral("Combo  1000BASE-T / SFP"),
             ArtFont(7, false), kSilkDim);
}

// Drawn for the highest ratio of the screens: sharp on a HiDPI screen, and scaled down,
// not up, on any other.
qreal ScreenRatio()
{
    // Never below 1: on a screen with ratio 1 the image is drawn at logical size, and on a 2x
    // screen it is drawn at twice the size.
    return std::max<qreal>(1.0, qGuiApp->devicePixelRatio());
}

QImage RenderScaled(qreal ratio, const SwitchFrontArt::LitFunction& lit, const SwitchFrontArt::LedFunction& leds)
{
    // A ratio of 2 doubles each side in device pixels; Paint still works in logical units through
    // the painter's scale.
    const QSize size(qRound(kPictureWidth * ratio), qRound(kPictureHeight * ratio));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        p.scale(ratio, ratio);
        Paint(p, lit, leds);
    }
    // With the ratio set, widgets and painters place the image at its logical size.
    image.setDevicePixelRatio(ratio);
    return image;
}

QPixmap Crop(const QImage& image, const QRect& logical)
{
    const qreal ratio = image.devicePixelRatio();
    // Each coordinate is rounded on its own. For example, at ratio 1.5 the rect (10, 5, 7, 3)
    // becomes (15, 8, 11, 5).
    const QRect device(qRound(logical.x() * ratio), qRound(logical.y() * ratio), qRound(logical.width() * ratio),
                       qRound(logical.height() * ratio));
    QPixmap pixmap = QPixmap::fromImage(image.copy(device));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

QImage SwitchFrontArt::Render(const LitFunction& lit, const LedFunction& leds)
{
    // Always at ratio 1, so the image has exactly the logical size whatever the screen.
    return RenderScaled(1.0, lit, leds);
}

const QPixmap& SwitchFrontArt::Front()
{
    // Rendered once, at the first call, with nothing lit; a later change of screen ratio does not
    // redraw it.
    static const QPixmap front = QPixmap::fromImage(RenderScaled(ScreenRatio(), {}, {}));
    return front;
}

const QPixmap& SwitchFrontArt::Overlay(int position, Lit colour)
{
    // Fixed slots, so that a reference handed out stays valid while others are made.
    static std::array<QPixmap, 2 * (kPositionCount + 1)> cache;
    // Each full lit image is rendered on the first request for its colour, then reused for every
    // position's crop.
    static QImage litGreen;
    static QImage litOrange;
    static const QPixmap none;
    // Positions outside 1..kPositionCount get an empty pixmap.
    if (position < 1 || position > kPositionCount)
        return none;
    QPixmap& slot = cache[std::size_t(position * 2 + (colour == Lit::Orange ? 1 : 0))];
    if (slot.isNull()) {
        QImage& lit = colour == Lit::Green ? litGreen : litOrange;
        if (lit.isNull())
            lit = RenderScaled(ScreenRatio(), [colour](int) { return std::optional<Lit>(colour); }, {});
        slot = Crop(lit, OverlayRect(position, colour));
    }
    // The reference stays valid after return because it points into static storage that later
    // calls never move.
    return slot;
}

QImage SwitchFrontArt::Sample()
{
    // A believable moment: most ports up at full speed, some at a lower one, some down.
    const auto state = [](int position) -> std::optional<Lit> {
        // Beyond the copper ports only two positions are lit: 25 in orange and 30 in green.
        if (position > kCopperPortCount)
            return position == 25 ? std::optional(Lit::Orange) : position == 30 ? std::optional(Lit::Green)
                                                                                   : std::nullopt;
        if (position == 9 || position == 10 || position == 17)
            return Lit::Orange;
        // Positions 7, 14 and 21 (the multiples of 7) and position 22 are down.
        if (position % 7 == 0 || position == 22)
            return std::nullopt;
        return Lit::Green;
    };
    const auto leds = [&](const QRect& r) -> std::optional<QColor> {
        // LEDs are matched by exact rect equality with the geometry's rects, which works because
        // Paint passes those same rects.
        if (r == PowerLedRect())
            return QColor(0x00, 0xff, 0x00);
        if (r == ConsoleLedRect())
            return std::nullopt;
        for (int port = 1; port <= kFrontPortCount; ++port) {
            if (r != PortLedRect(port))
                continue;
            // Port 25's LED follows position 25 and port 27's follows position 30; ports 26 and 28
            // stay dark. For example, port 27 maps to position 30, which is green, so its LED is
            // green.
            const int position = port <= kCopperPortCount ? port : (port == 25 ? 25 : port == 27 ? 30 : 0);
            const auto s = position ? state(position) : std::nullopt;
            if (!s)
                return std::nullopt;
            return *s == Lit::Green ? QColor(0x00, 0xff, 0x00) : QColor(0xff, 0xbf, 0x00);
        }
        return std::nullopt;
    };
    // Overlay pixmaps carry the screen ratio, and drawPixmap honours it, so each one lands at its
    // logical size on this ratio-1 image.
    QImage image = Render({}, leds);
    QPainter p(&image);
    // Only positions with a state get an overlay; the rest keep the unlit connector from Render.
    for (int position = 1; position <= kPositionCount; ++position) {
        if (const auto s = state(position)) {
            const QPixmap& overlay = Overlay(position, *s);
            p.drawPixmap(OverlayRect(position, *s).topLeft(), overlay);
        }
    }
    return image;
}
