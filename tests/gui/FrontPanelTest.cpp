/*
 * These tests check the front panel window of a TRX-5500-04L module against an SNMP agent
 * simulator whose LED status value each test writes. A suite-wide simulator is started once, and
 * each test points the session defaults at it. A test then builds the panel and waits for its
 * port-picture read to end before checking pictures, LED panels, colours, timers and the status
 * label. Separate tests use their own simulator, whether slow or unreachable, to show that reads
 * never hold the window and that failures are reported. A last test pins the three LED colour maps
 * code by code.
 */
#include "MainWindowHarness.h"

#include "binding/KvSNMPLedColorMapList.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "binding/KvSNMPRequest2Leds.h"
#include "panel/FrontPanelLedMaps.h"
#include "platform/LedShape.h"
#include "snmp/SessionDefaults.h"
#include "support/TestSession.h"

#include <QFrame>
#include <QLabel>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

using namespace FrontPanelGeometry;

namespace {

// Reference colours compared with each LED shape's brush; they match the amber, green and black
// values the colour-map test expects from LedRgb.
const QColor kAmber(0xFF, 0xBF, 0x00);
const QColor kGreen(0x00, 0xFF, 0x00);
const QColor kBlack(0, 0, 0);

// A simulator whose LED octets each test sets, and SessionDefaults pointing at it.
class FrontPanel : public ::testing::Test {
public:
    // The simulator is shared by every FrontPanel test, so each test rewrites the LED octets it
    // needs rather than starting a new process.
    static void SetUpTestSuite()
    {
        s_leds = std::make_unique<WritableLeds>();
        s_sim = std::make_unique<SimProcess>(SimProcess::Options{.dataFiles = s_leds->DataFiles()});
        s_sim->Start();
    }
    static void TearDownTestSuite()
    {
        // The simulator goes first because it was started on the data files that s_leds provides.
        s_sim.reset();
        s_leds.reset();
    }

protected:
    void SetUp() override
    {
        // An ASSERT in SetUp ends the test at once, so no panel is built against a simulator that
        // failed to start.
        ASSERT_TRUE(s_sim->IsRunning()) << s_sim->Error().toStdString();
        EnsureTestSession();
        // The global defaults are saved here and restored in TearDown, because each panel builds
        // its requests from them and later tests must not inherit this simulator's address.
        m_saved = SessionDefaults;
        SessionDefaults.Device.Address = s_sim->Address();
        SessionDefaults.Device.Port = s_sim->Port();
        SessionDefaults.Security.Version = 1;
        SessionDefaults.Security.ReadCommunity = QStringLiteral("public");
        SessionDefaults.Security.WriteCommunity = QStringLiteral("private");
        // A short timeout keeps failed reads quick while the simulator answers locally.
        SessionDefaults.Timeout = 100;
        m_status.setText(QStringLiteral("untouched"));
    }
    void TearDown() override { SessionDefaults = m_saved; }

    // Writes the hex text as the simulator's LED status value; the panel only sees it on its next
    // read, so tests call this before building the panel or before forcing a read.
    void SetLeds(const QString& hex)
    {
        const SnmpToolResult r = s_sim->Set(LedStatusOid(), QStringLiteral("x"), hex);
        ASSERT_TRUE(r.Ok()) << r.err.toStdString();
    }

    // A null panel yields null, so an ASSERT_NE on the result reports a missing LED panel instead
    // of crashing.
    static LedShape* Led(QFrame* panel) { return panel ? panel->findChild<LedShape*>() : nullptr; }

    // The port-picture read of the panel (the first one, or one Timer1Timer started) has
    // ended and been applied.
    static bool StateRead(const TPanelTRX5504LForm& panel)
    {
        // Succeeds once the state binding exists and is idle, waiting at most 10000 ms; a binding
        // that is never created keeps this false until the timeout.
        return WaitFor([&] { return panel.stateBinding() && !panel.stateBinding()->busy(); }, 10000);
    }

    // The colours a shape shows while the event loop runs for the given time.
    static QSet<QRgb> ColoursSeen(LedShape* shape, int ms)
    {
        // Samples the brush about every 3 ms while processing events, so blink timers can fire in
        // between and both blink phases get caught.
        QSet<QRgb> seen;
        const auto start = TickCount();
        while (TickCount() - start < ms) {
            seen.insert(shape->BrushColor().rgb());
            ProcessMessages();
            QThread::msleep(3);
        }
        return seen;
    }

    static std::unique_ptr<SimProcess> s_sim;
    static std::unique_ptr<WritableLeds> s_leds;
    // Handed to every panel as its status target; SetUp resets its text, so a test can tell
    // whether a read reported anything.
    QLabel m_status;  // stands in for the main window's status panel 0

private:
    KvSNMPSessionDefaults m_saved;
};

std::unique_ptr<SimProcess> FrontPanel::s_sim;
std::unique_ptr<WritableLeds> FrontPanel::s_leds;

TEST_F(FrontPanel, HasThePictureOverlaysAndLedPanelsAtTheirPlaces)
{
    // No positions given, so the layout is checked with every port in the same state.
    SetLeds(LedOctets({}));
    TPanelTRX5504LForm panel(nullptr, &m_status);
    ASSERT_TRUE(StateRead(panel));
    // The panel must match the background picture's size exactly, because the overlays are placed
    // by absolute pixel positions.
    EXPECT_EQ(panel.size(), QSize(795, 109));
    EXPECT_EQ(panel.Image1->geometry(), QRect(0, 0, 795, 109));
    EXPECT_FALSE(panel.Image1->pixmap().isNull());
    for (int position = 1; position <= kPositionCount; ++position) {
        for (Lit colour : {Lit::Green, Lit::Orange}) {
            auto* picture = panel.findChild<QLabel*>(OverlayName(position, colour));
            ASSERT_NE(picture, nullptr) << OverlayName(position, colour).toStdString();
            EXPECT_EQ(picture->geometry(), OverlayRect(position, colour));
            EXPECT_FALSE(picture->pixmap().isNull());
        }
    }
    // Spot checks with literal rectangles, so a shared mistake in OverlayRect and the panel would
    // still be caught.
    EXPECT_EQ(panel.findChild<QLabel*>("Portgreen3")->geometry(), QRect(296, 39, 28, 12));
    EXPECT_EQ(panel.findChild<QLabel*>("PortOrange10")->geometry(), QRect(392, 60, 28, 17));
    EXPECT_EQ(panel.findChild<QLabel*>("CPortgreen26")->geometry(), QRect(651, 39, 28, 12));
    EXPECT_EQ(panel.findChild<QFrame*>("PowerLedPanel")->geometry(), QRect(44, 60, 5, 5));
    EXPECT_EQ(panel.findChild<QFrame*>("ConsoleLedPanel")->geometry(), QRect(44, 75, 5, 5));
    EXPECT_EQ(panel.findChild<QFrame*>("Port6LedPanel")->geometry(), QRect(107, 53, 5, 5));
    EXPECT_EQ(panel.findChild<QFrame*>("Port28LedPanel")->geometry(), QRect(173, 86, 5, 5));
    // The fibre LED panel of a combination port shares its copper twin's rectangle; visibility
    // decides which of the two shows.
    EXPECT_EQ(panel.findChild<QFrame*>("Port28LedPanelF")->geometry(), QRect(173, 86, 5, 5));
    // Each LED: one square at the panel's left, the panel's bevels gone.
    for (QFrame* p : {panel.PowerLedPanel, panel.PortLedPanel(1), panel.FibreLedPanel(25)}) {
        LedShape* led = Led(p);
        ASSERT_NE(led, nullptr);
        EXPECT_EQ(led->geometry(), QRect(1, 0, 5, 5));
        EXPECT_EQ(p->frameShape(), QFrame::NoFrame);
    }
    // portspeedled holds the raw text of the port-state read, so it exists but stays hidden.
    EXPECT_FALSE(panel.portspeedled->isVisibleTo(&panel));
    EXPECT_EQ(panel.Timer1->interval(), 5000);
    EXPECT_TRUE(panel.Timer1->isActive());
    ASSERT_NE(panel.ledBinding(), nullptr);
    // Two LEDs on top of one per front port, plus eight for the fibre halves of the combination
    // ports.
    EXPECT_EQ(panel.ledBinding()->LedCount(), 2 + 24 + 8);
    EXPECT_EQ(panel.ledBinding()->PollTimer().interval(), 5000);
    // The name keeps its leading space; the status text "Request: Led Status." gets its single
    // space after the colon from it.
    EXPECT_EQ(panel.ledBinding()->request.Vars.Name, " Led Status");
}

// The connector pictures and the combination ports' LED panels follow the state codes.
TEST_F(FrontPanel, ApplyPortStatesFollowsTheCodeOfEachPosition)
{
    SetLeds(LedOctets({}));
    TPanelTRX5504LForm panel(nullptr, &m_status);
    ASSERT_TRUE(StateRead(panel));
    struct Case {
        int position;
        const char* code;
        bool green, orange, led;   // led: the position's LED panel (combination ports)
    };
    // Positions 25 and up are the combination ports, and there the same code can light a different
    // picture than on copper positions; for example 8202 shows green at 3 but orange at 25.
    const Case cases[] = {
        {3, "8201", false, true, true},   {3, "0201", false, true, true},
        {3, "8202", true, false, true},   {3, "0202", true, false, true},
        {3, "0101", false, false, true},  {25, "8202", false, true, true},
        {25, "0203", true, false, true},  {25, "8201", false, false, false},
        {26, "0101", false, false, false}, {32, "8203", true, false, true},
    };
    for (const Case& c : cases) {
        // ApplyPortStates reads the hidden label's text, so setting it directly tests the mapping
        // without an SNMP round trip.
        panel.portspeedled->setText(LedOctets({{c.position, c.code}}));
        panel.ApplyPortStates();
        const std::string what = std::to_string(c.position) + " " + c.code;
        EXPECT_EQ(panel.PortPicture(c.position, Lit::Green)->isVisibleTo(&panel), c.green) << what;
        EXPECT_EQ(panel.PortPicture(c.position, Lit::Orange)->isVisibleTo(&panel), c.orange) << what;
        // Only combination positions have an LED panel whose visibility follows the code;
        // FrontPort and IsFibre pick which of a port's two panels belongs to the position.
        if (c.position > 24) {
            const int port = FrontPort(c.position);
            QFrame* led = IsFibre(c.position) ? panel.FibreLedPanel(port) : panel.PortLedPanel(port);
            EXPECT_EQ(led->isVisibleTo(&panel), c.led) << what;
        }
    }
    // An unknown code and a text too short for the position leave everything as it is.
    panel.portspeedled->setText(LedOctets({{5, "0202"}, {27, "0203"}}));
    panel.ApplyPortStates();
    // 0303 and 0207 are codes the mapping does not know, and "0202" only covers the first
    // position; both texts must leave the known state untouched.
    for (const QString& text : {LedOctets({{5, "0303"}, {27, "0207"}}), QStringLiteral("0202")}) {
        panel.portspeedled->setText(text);
        panel.ApplyPortStates();
        EXPECT_TRUE(panel.PortPicture(5, Lit::Green)->isVisibleTo(&panel));
        EXPECT_TRUE(panel.PortPicture(27, Lit::Green)->isVisibleTo(&panel));
        EXPECT_TRUE(panel.PortLedPanel(26)->isVisibleTo(&panel));
    }
}

TEST_F(FrontPanel, PortWithOctets8201IsAmberBlinksAndShowsItsOrangePicture)
{
    SetLeds(LedOctets({{3, "8201"}, {4, "0202"}, {26, "0101"}}));
    TPanelTRX5504LForm panel(nullptr, &m_status);
    ASSERT_TRUE(StateRead(panel));
    EXPECT_TRUE(panel.findChild<QLabel*>("PortOrange3")->isVisibleTo(&panel));
    EXPECT_FALSE(panel.findChild<QLabel*>("Portgreen3")->isVisibleTo(&panel));
    EXPECT_TRUE(panel.findChild<QLabel*>("Portgreen4")->isVisibleTo(&panel));
    // Position 26 (the fibre half of port 25) without link: its LED and pictures hidden.
    EXPECT_FALSE(panel.findChild<QFrame*>("Port25LedPanelF")->isVisibleTo(&panel));
    EXPECT_FALSE(panel.findChild<QLabel*>("CPortgreen26")->isVisibleTo(&panel));
    EXPECT_FALSE(panel.findChild<QLabel*>("CPortOrange26")->isVisibleTo(&panel));

    LedShape* port3 = Led(panel.PortLedPanel(3));
    LedShape* port4 = Led(panel.PortLedPanel(4));
    // Waiting for a steady LED to turn green proves that the first LED read has been applied
    // before the blink check starts.
    ASSERT_TRUE(WaitFor([&] { return port4->BrushColor() == kGreen; }, 5000)) << "the first LED read";
    // A fresh read: blinking LEDs flash for a few ticks after it, steady ones do not.
    ASSERT_TRUE(WaitFor([&] { return !panel.ledBinding()->busy(); }, 5000));
    panel.ledBinding()->ReadVariables();
    // 900 ms covers the blink ticks after the read; port 3 must show both amber and black, while
    // port 4 stays green.
    const QSet<QRgb> seen3 = ColoursSeen(port3, 900);
    EXPECT_TRUE(seen3.contains(kAmber.rgb()));
    EXPECT_TRUE(seen3.contains(kBlack.rgb())) << "port 3 blinks";
    EXPECT_EQ(port4->BrushColor(), kGreen);
    // Checked after the sampling window, when blinking has stopped and the lit colour remains.
    EXPECT_EQ(port3->BrushColor(), kAmber) << "lit again once the blinking stops";
    EXPECT_EQ(Led(panel.PowerLedPanel)->BrushColor(), kGreen);
    EXPECT_EQ(Led(panel.PortLedPanel(5))->BrushColor(), kBlack) << "no link";
    // The prefix proves the LED read reported success through the status label passed to the
    // panel.
    EXPECT_TRUE(m_status.text().startsWith("Get: Ok! Request: Led Status. Receive at ")) << m_status.text().toStdString();
}

TEST_F(FrontPanel, CombinationPortsUseTheirMapOnBothHalves)
{
    // Port 27: copper amber (code 2 of map B), fibre green (3); port 28 copper red, blinking.
    SetLeds(LedOctets({{29, "0202"}, {30, "0203"}, {31, "8205"}}));
    TPanelTRX5504LForm panel(nullptr, &m_status);
    ASSERT_TRUE(StateRead(panel));
    LedShape* copper27 = Led(panel.PortLedPanel(27));
    LedShape* fibre27 = Led(panel.FibreLedPanel(27));
    // Waiting for the fibre half ensures the LED read has landed before the copper half is
    // checked.
    ASSERT_TRUE(WaitFor([&] { return fibre27->BrushColor() == kGreen; }, 5000));
    EXPECT_EQ(copper27->BrushColor(), kAmber);
    EXPECT_TRUE(panel.PortLedPanel(27)->isVisibleTo(&panel));
    EXPECT_TRUE(panel.FibreLedPanel(27)->isVisibleTo(&panel));
    EXPECT_TRUE(panel.PortPicture(30, Lit::Green)->isVisibleTo(&panel));
    // Finds the binding's entry for port 28's copper LED by comparing shapes, giving -1 when no
    // entry uses it.
    const int index = [&] {
        for (int i = 0; i < panel.ledBinding()->LedCount(); ++i) {
            if (panel.ledBinding()->LedAt(i).shape == Led(panel.PortLedPanel(28)))
                return i;
        }
        return -1;
    }();
    ASSERT_GE(index, 0);
    // Checked on the binding's entry, not the brush, because the brush changes between blink
    // phases.
    EXPECT_TRUE(panel.ledBinding()->LedAt(index).blinking);
    // Red is code 5 in every map, so 8205 reads red whichever map port 28 uses.
    EXPECT_EQ(panel.ledBinding()->LedAt(index).colour, LedRgb(255, 0, 0));
}

TEST_F(FrontPanel, ValueOfTwoOctetsLeavesPicturesAndMakesPortLedsBlack)
{
    SetLeds(LedOctets({{7, "0202"}}));
    TPanelTRX5504LForm panel(nullptr, &m_status);
    ASSERT_TRUE(StateRead(panel));
    ASSERT_TRUE(panel.PortPicture(7, Lit::Green)->isVisibleTo(&panel));
    LedShape* port7 = Led(panel.PortLedPanel(7));
    ASSERT_TRUE(WaitFor([&] { return port7->BrushColor() == kGreen; }, 5000));

    // A value holding only two octets; Timer1Timer then forces a new port-picture read at once
    // instead of waiting out the 5000 ms interval.
    SetLeds(QStringLiteral("0205"));
    panel.Timer1Timer();
    ASSERT_TRUE(StateRead(panel));
    EXPECT_EQ(panel.portspeedled->text(), "0205");
    // The short value does not reach position 7, so its picture stays as the previous read left
    // it.
    EXPECT_TRUE(panel.PortPicture(7, Lit::Green)->isVisibleTo(&panel));
    ASSERT_TRUE(WaitFor([&] { return !panel.ledBinding()->busy(); }, 5000));
    panel.ledBinding()->ReadVariables();
    // With the value too short, port 7's LED falls back to black, the maps' missing colour.
    ASSERT_TRUE(WaitFor([&] { return port7->BrushColor() == kBlack; }, 5000));
    EXPECT_EQ(Led(panel.ConsoleLedPanel)->BrushColor(), QColor(255, 0, 0));
}

// The colour maps of the LEDs, code by code.
TEST(FrontPanelLedMaps, MapCodesToTheirColours)
{
    const std::int32_t black = LedRgb(0, 0, 0), amber = LedRgb(255, 191, 0), green = LedRgb(0, 255, 0),
                       blue = LedRgb(0, 0, 255), red = LedRgb(255, 0, 0);
    // Expected colours indexed by code 0 to 5, one row per map.
    const std::int32_t a[] = {black, black, green, green, blue, red};
    const std::int32_t b[] = {black, amber, amber, green, green, red};
    const std::int32_t c[] = {black, amber, green, green, green, red};
    for (int code = 0; code <= 5; ++code) {
        EXPECT_EQ(LedColorMapA.LookUp(std::uint8_t(code)), a[code]) << code;
        EXPECT_EQ(LedColorMapB.LookUp(std::uint8_t(code)), b[code]) << code;
        EXPECT_EQ(LedColorMapC.LookUp(std::uint8_t(code)), c[code]) << code;
    }
    for (const KvSNMPLedColorMapList* map : {&LedColorMapA, &LedColorMapB, &LedColorMapC}) {
        // All three maps share the same mask, blink mask and black fallback colours; they differ
        // only in their tables.
        EXPECT_EQ(map->mask, 7);
        EXPECT_EQ(map->blinkMask, 0x80);
        EXPECT_EQ(map->defaultColour, black);
        EXPECT_EQ(map->missingColour, black);
    }
}

TEST_F(FrontPanel, FailedPortImageReadHidesThePicturesAndReportsButKeepsTheTimer)
{
    SetLeds(LedOctets({{1, "0202"}, {2, "8201"}}));
    TPanelTRX5504LForm panel(nullptr, &m_status);
    ASSERT_TRUE(StateRead(panel));
    ASSERT_TRUE(panel.PortPicture(1, Lit::Green)->isVisibleTo(&panel));
    // Sends this binding's later reads to port 9, where nothing answers, and shortens the timeout
    // so the failure comes quickly.
    panel.stateBinding()->request.Device.Port = 9;  // nothing answers there
    panel.stateBinding()->request.Timeout = 20;
    panel.Timer1Timer();
    ASSERT_TRUE(StateRead(panel));
    // A failed read hides the pictures that the last good read had shown, both green and orange.
    EXPECT_FALSE(panel.PortPicture(1, Lit::Green)->isVisibleTo(&panel));
    EXPECT_FALSE(panel.PortPicture(2, Lit::Orange)->isVisibleTo(&panel));
    EXPECT_FALSE(m_status.text().isEmpty());
    // The failure report is the bare message, without the "Get:" prefix used for successes.
    EXPECT_FALSE(m_status.text().startsWith("Get:")) << "the message text alone";
    // The timer keeps running after a failed read, so a later tick can retry.
    EXPECT_TRUE(panel.Timer1->isActive());
}

// While the agent is slow (a switch that reboots), the port pictures' refresh never holds
// the window: it returns at once, and the pictures follow the answer when it comes.
TEST(FrontPanelSlowAgent, PortPictureRefreshNeverBlocks)
{
    EnsureTestSession();
    WritableLeds leds;
    // A read that held the window would last at least the agent's delay; a read on its
    // way leaves the binding busy when the call returns.
    constexpr int kDelayMs = 700;
    SimProcess slow({.dataFiles = leds.DataFiles(), .extraArgs = {"--delay-ms", QString::number(kDelayMs)}});
    ASSERT_TRUE(slow.Start()) << slow.Error().toStdString();
    ASSERT_TRUE(slow.Set(LedStatusOid(), "x", LedOctets({{1, "0202"}})).Ok());
    const KvSNMPSessionDefaults saved = SessionDefaults;
    SessionDefaults.Device.Address = slow.Address();
    SessionDefaults.Device.Port = slow.Port();
    SessionDefaults.Security.Version = 1;
    SessionDefaults.Security.ReadCommunity = QStringLiteral("public");
    SessionDefaults.Timeout = 300;
    QLabel status;
    {
        auto start = TickCount();
        TPanelTRX5504LForm panel(nullptr, &status);
        EXPECT_LT(TickCount() - start, kDelayMs) << "the first read held the window";
        // Still busy after the constructor returns means the first read was sent without waiting
        // for its answer.
        EXPECT_TRUE(panel.stateBinding()->busy()) << "the first read held the window";
        ASSERT_TRUE(WaitFor([&] { return panel.PortPicture(1, Lit::Green)->isVisibleTo(&panel); }, 10000));
        ASSERT_TRUE(WaitFor([&] { return !panel.stateBinding()->busy(); }, 10000));

        // The new value moves the link from position 1 to position 2; once the answer comes, 1's
        // green picture must go and 2's orange one appear.
        ASSERT_TRUE(slow.Set(LedStatusOid(), "x", LedOctets({{2, "8201"}})).Ok());
        start = TickCount();
        panel.Timer1Timer();
        EXPECT_LT(TickCount() - start, kDelayMs) << "the refresh held the window";
        EXPECT_TRUE(panel.stateBinding()->busy());
        EXPECT_TRUE(panel.PortPicture(1, Lit::Green)->isVisibleTo(&panel)) << "not before the answer";
        // A tick while a read is on its way must start no second read.
        panel.Timer1Timer();  // a tick while the read is on its way starts no second one
        ASSERT_TRUE(WaitFor([&] { return panel.PortPicture(2, Lit::Orange)->isVisibleTo(&panel); }, 10000));
        EXPECT_FALSE(panel.PortPicture(1, Lit::Green)->isVisibleTo(&panel));
        // Either no report yet or a success; anything else means the delayed read failed.
        EXPECT_TRUE(status.text().isEmpty() || status.text().startsWith("Get: Ok!")) << status.text().toStdString();
    }
    SessionDefaults = saved;
}

// No agent: the panel is drawn, the error is reported, and nothing polls.
TEST(FrontPanelUnreachable, ShowsThePanelReportsAndStartsNoPolling)
{
    EnsureTestSession();
    const KvSNMPSessionDefaults saved = SessionDefaults;
    SessionDefaults.Device.Address = QStringLiteral("127.0.0.1");
    // Port 9 on the loopback address, where nothing answers, with a 20 ms timeout, so the first
    // read fails quickly.
    SessionDefaults.Device.Port = 9;
    SessionDefaults.Security.Version = 1;
    SessionDefaults.Timeout = 20;
    QLabel status;
    {
        TPanelTRX5504LForm panel(nullptr, &status);
        ASSERT_TRUE(WaitFor([&] { return !panel.stateBinding()->busy(); }, 10000));
        EXPECT_FALSE(status.text().isEmpty());
        // After a failed first read, neither the picture timer nor an LED binding is started.
        EXPECT_FALSE(panel.Timer1->isActive());
        EXPECT_EQ(panel.ledBinding(), nullptr);
        // The background picture is loaded even though the agent never answered.
        EXPECT_FALSE(panel.Image1->pixmap().isNull());
        EXPECT_FALSE(panel.PortPicture(1, Lit::Green)->isVisibleTo(&panel));
    }
    SessionDefaults = saved;
}

} // namespace
