/*
 * Drives an LED binding against a simulated SNMP agent, started once per suite, and checks the
 * colours and blink states it paints. LedProbe adds two octet-string variables and counts reads.
 * Each test adds LEDs, each naming a variable index, a byte index, a colour map and a LedShape
 * parented to the fixture's panel, then reads synchronously or polls. SetUp points the shared
 * session defaults at the simulator and TearDown restores them, so one test's settings never carry
 * into the next. The error cases expect every LED to fall back to its map's default colour and the
 * message to reach the status label, not a dialog.
 */
#include "binding/KvSNMPLedColorMapList.h"
#include "binding/KvSNMPRequest2Leds.h"
#include "platform/Application.h"
#include "platform/LedShape.h"
#include "support/DialogRecorder.h"
#include "support/SimFixture.h"
#include "support/TestSession.h"
#include "support/WaitFor.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr std::int32_t kBlack = LedRgb(0, 0, 0);
constexpr std::int32_t kGreen = LedRgb(0, 255, 0);
constexpr std::int32_t kBlue = LedRgb(0, 0, 255);
constexpr std::int32_t kRed = LedRgb(255, 0, 0);
constexpr std::int32_t kAmber = LedRgb(255, 191, 0);
constexpr std::int32_t kGrey = LedRgb(128, 128, 128);  // a missing colour the tests can see

// Map 1 of the front panel.
const LedColorRow kMap1[] = {{0, kBlack}, {1, kBlack}, {2, kGreen}, {3, kGreen}, {4, kBlue}, {5, kRed}, {0, -1}};

const char* const kSingle = "1.3.6.1.4.1.32473.98.4.1";  // 83 05 07
const char* const kPairs = "1.3.6.1.4.1.32473.98.4.2";   // 03 03 00 00 01 00 80 03

// Variable 0 is the single-byte object and variable 1 the pairs object, in the order they are
// added here; tests address LEDs by these indexes.
class LedProbe : public KvSNMPRequest2Leds {
public:
    explicit LedProbe(QWidget* owner) : KvSNMPRequest2Leds(owner)
    {
        request.Vars.AddEntry(QString::fromLatin1(kSingle), QStringLiteral("Single"), Syntax::OctetString, Access::Read);
        request.Vars.AddEntry(QString::fromLatin1(kPairs), QStringLiteral("Pairs"), Syntax::OctetString, Access::Read);
        request.Vars.Name = QStringLiteral("LED");
    }
    // Counted in BeforeRead before the base class runs, so the polling tests can tell how many
    // reads actually started, as opposed to how many timer ticks fired.
    int reads = 0;
    void BeforeRead() override
    {
        ++reads;
        KvSNMPRequest2Leds::BeforeRead();
    }
};

class BindingLedsTest : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        EnsureTestSession();
        // One simulator serves the whole suite; only the busy-poll test starts a second, slower
        // one of its own.
        s_sim = StartSim({});
    }
    static void TearDownTestSuite() { s_sim.reset(); }

protected:
    static std::unique_ptr<SimProcess> StartSim(const QStringList& extraArgs)
    {
        SimProcess::Options options;
        options.dataFiles = {QStringLiteral(TRX_SOURCE_DIR "/tests/data/binding.snmprec")};
        options.extraArgs = extraArgs;
        auto sim = std::make_unique<SimProcess>(options);
        if (!sim->Start())
            ADD_FAILURE() << sim->Error().toStdString();
        return sim;
    }
    static void PointAt(const SimProcess& sim)
    {
        SessionDefaults.Device.Address = sim.Address();
        SessionDefaults.Device.Port = sim.Port();
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_sim && s_sim->IsRunning());
        // SessionDefaults is global, and LedProbe is built after these changes so that its request
        // is built with them.
        m_saved = SessionDefaults;
        PointAt(*s_sim);
        SessionDefaults.Security.Version = 1;
        SessionDefaults.Security.ReadCommunity = QStringLiteral("public");
        SessionDefaults.Timeout = 100;
        leds = std::make_unique<LedProbe>(&panel);
        leds->SetStatusTarget(&status);
    }
    void TearDown() override
    {
        // The binding must go before the maps: as members, map1 and strict are destroyed before
        // leds, and the binding paints their default colours when it is destroyed.
        leds.reset();
        SessionDefaults = m_saved;
    }

    LedShape* Shape()
    {
        // Owned by panel through the Qt parent; panel is declared before leds, so every shape
        // outlives the binding.
        auto* s = new LedShape(&panel);
        return s;
    }
    // One synchronous read: no tick of the blink timer runs meanwhile.
    void ReadNow()
    {
        // Synchronous reads return with the LEDs already painted, so the assertions that follow
        // need no event loop.
        leds->synchronous = true;
        ASSERT_TRUE(leds->ReadVariables()) << status.text().toStdString();
    }
    static std::int32_t ColourOf(const LedShape* s)
    {
        const QColor c = s->BrushColor();
        // Both brush and pen are expected to carry the LED colour; the result is packed with
        // LedRgb so it compares directly with the k constants.
        EXPECT_EQ(c, s->PenColor());
        return LedRgb(c.red(), c.green(), c.blue());
    }

    QWidget panel;
    QLabel status;
    std::unique_ptr<LedProbe> leds;
    // Maps outlive the binding, which paints their default colours when it goes.
    KvSNMPLedColorMapList map1 {kMap1, 7, 0x80, kBlack, kGrey};
    KvSNMPLedColorMapList strict {kMap1, 7, 0x80, kBlack, -1};  // an absent byte is an error

private:
    static std::unique_ptr<SimProcess> s_sim;
    KvSNMPSessionDefaults m_saved;
};

std::unique_ptr<SimProcess> BindingLedsTest::s_sim;

TEST_F(BindingLedsTest, ColourMapLooksUpTheMaskedValue)
{
    // The table has seven rows, but the terminating {0, -1} row is not counted.
    EXPECT_EQ(map1.Count(), 6);
    EXPECT_EQ(map1.LookUp(5), kRed);
    EXPECT_EQ(map1.LookUp(7), kBlack);  // no entry
    // AddEntries takes a pointer to rows ending in a {0, -1} terminator, the same layout as kMap1.
    map1.AddEntries(std::initializer_list<LedColorRow>({{6, kAmber}, {0, -1}}).begin());
    EXPECT_EQ(map1.LookUp(6), kAmber);
    EXPECT_EQ(LedQColor(kAmber), QColor(255, 191, 0));
}

TEST_F(BindingLedsTest, StateBytesGiveColourAndBlinking)
{
    struct Case {
        int variable;
        int byte;
        std::int32_t colour;
        bool blinking;
    };
    const Case cases[] = {
        {0, 0, kGreen, true},   // 0x83: 3 is green, 0x80 blinks
        {0, 1, kRed, false},    // 0x05
        {0, 2, kBlack, false},  // 0x07 has no entry
        {0, 3, kGrey, false},   // beyond the bytes: the missing colour
        {1, 7, kGreen, false},  // mode 1 reads every byte alone
    };
    std::vector<LedShape*> shapes;
    for (const Case& c : cases) {
        shapes.push_back(Shape());
        leds->AddLed(c.variable, c.byte, &map1, shapes.back());
        // Adding an LED paints it at once, before any read, in the default colour, which for map1
        // is kBlack.
        EXPECT_EQ(ColourOf(shapes.back()), kBlack);  // the map's default until read
    }
    ReadNow();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(leds->LedAt(int(i)).colour, cases[i].colour);
        EXPECT_EQ(leds->LedAt(int(i)).blinking, cases[i].blinking);
        EXPECT_EQ(ColourOf(shapes[i]), cases[i].colour);
    }
}

TEST_F(BindingLedsTest, PresenceAndStatePairsInModeTwo)
{
    // Mode 2 with a single-byte count of 2: bytes 0 and 1 stand alone, and from byte 2 on each LED
    // reads a presence byte and the state byte that follows it.
    leds->SetLedMode(2, 2);
    struct Case {
        int byte;
        std::int32_t colour;
        bool blinking;
    };
    const Case cases[] = {
        {0, kGreen, false},  // below the single-byte count: 03 alone
        {2, kBlack, false},  // present, state 00
        {4, kGrey, false},   // presence 01: the port is absent
        {6, kGreen, true},   // presence 80 blinks, state 03
        {8, kGrey, false},   // beyond the bytes
    };
    for (const Case& c : cases)
        leds->AddLed(1, c.byte, &map1, Shape());
    ReadNow();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].byte);
        EXPECT_EQ(leds->LedAt(int(i)).colour, cases[i].colour);
        EXPECT_EQ(leds->LedAt(int(i)).blinking, cases[i].blinking);
    }
    // Out-of-range arguments are expected to leave mode 1 with a single-byte count of 4.
    leds->SetLedMode(0, -1);
    EXPECT_EQ(leds->ledMode(), 1);
    EXPECT_EQ(leds->singleByteCount(), 4);
}

TEST_F(BindingLedsTest, BlinkingLedTogglesForTheBlinkLimitThenStaysLit)
{
    auto* blinking = Shape();
    auto* steady = Shape();
    leds->AddLed(0, 0, &map1, blinking);
    leds->AddLed(0, 1, &map1, steady);
    ReadNow();
    EXPECT_EQ(ColourOf(blinking), kGreen);
    std::vector<std::int32_t> seen;
    // Nine paint ticks: the blinking LED alternates for six ticks and stays green for the last
    // three, while the steady one stays red throughout.
    for (int tick = 0; tick < 9; ++tick) {
        leds->PaintLeds();
        seen.push_back(ColourOf(blinking));
        EXPECT_EQ(ColourOf(steady), kRed);
    }
    EXPECT_EQ(seen, std::vector<std::int32_t>({kBlack, kGreen, kBlack, kGreen, kBlack, kGreen, kGreen, kGreen, kGreen}));
    // The next read starts it again, from the lit state it was left in.
    ReadNow();
    // The read restarts the blink count; the first paint after it brings the LED back to green.
    EXPECT_EQ(ColourOf(blinking), kBlack);
    leds->PaintLeds();
    EXPECT_EQ(ColourOf(blinking), kGreen);
}

TEST_F(BindingLedsTest, AbsentByteIsAnErrorOnlyForAMissingColourOfMinusOne)
{
    auto* lit = Shape();
    leds->AddLed(0, 1, &map1, lit);
    // Byte 9 is past the end of the data, and strict has -1 as its missing colour, so this LED
    // makes the whole read fail rather than show a colour.
    leds->AddLed(0, 9, &strict, Shape());
    leds->synchronous = true;
    DialogRecorder dialogs;
    leds->ReadVariables();
    // Only the text before " Request:" is compared, since the rest names the request.
    EXPECT_EQ(status.text().section(QStringLiteral(" Request:"), 0, 0),
              QStringLiteral("Get: Out of range for the bit(byte) index of the associated SNMP variable's (partial) data!"));
    EXPECT_EQ(ColourOf(lit), kBlack);  // every LED reset
    EXPECT_EQ(dialogs.Count(), 0);
    EXPECT_FALSE(leds->busy());
}

TEST_F(BindingLedsTest, ReadErrorResetsTheLedsAndGoesToTheStatusLine)
{
    auto* shape = Shape();
    leds->AddLed(0, 1, &map1, shape);
    ReadNow();
    ASSERT_EQ(ColourOf(shape), kRed);

    // A port with no agent, plus a 10 ms timeout, makes the asynchronous read time out quickly.
    leds->request.Device.Port = 9;  // nothing answers there
    leds->request.Timeout = 10;
    leds->synchronous = false;
    DialogRecorder dialogs;
    ASSERT_TRUE(leds->ReadVariables());
    ASSERT_TRUE(WaitFor([&] { return !leds->busy(); }));
    EXPECT_EQ(ColourOf(shape), kBlack);
    EXPECT_TRUE(status.text().startsWith(QStringLiteral("Get: (SNMPClass) SNMP request timed out! Request:LED."))) << status.text().toStdString();
    EXPECT_EQ(dialogs.Count(), 0);
}

// An agent without the LED object: SNMPv1 says noSuchName, SNMPv2c an exception in the
// binding; the LEDs go dark and the status line says the same for both.
TEST_F(BindingLedsTest, AbsentLedObjectResetsTheLedsAndSaysItDoesNotExist)
{
    // Versions 0 and 1 are SNMPv1 and SNMPv2c, as the trace labels show; each pass first reads
    // successfully so that the reset to black is visible.
    for (const int version : {0, 1}) {
        SCOPED_TRACE(version == 0 ? "SNMPv1" : "SNMPv2c");
        auto* shape = Shape();
        leds->AddLed(0, 1, &map1, shape);
        ReadNow();
        ASSERT_EQ(ColourOf(shape), kRed);

        leds->request.Security.Version = std::uint8_t(version);
        leds->request.Vars.AddEntry(QStringLiteral("1.3.6.1.4.1.32473.98.4.9"), QStringLiteral("Absent"),
                                    Syntax::OctetString, Access::Read);
        leds->synchronous = false;
        DialogRecorder dialogs;
        ASSERT_TRUE(leds->ReadVariables());
        ASSERT_TRUE(WaitFor([&] { return !leds->busy(); }));
        EXPECT_EQ(ColourOf(shape), kBlack);
        EXPECT_TRUE(status.text().startsWith(QStringLiteral("Get: (SNMP) Variable does not exist! Request:LED.")))
            << status.text().toStdString();
        EXPECT_EQ(dialogs.Count(), 0);
        // The Absent variable stays in the request, so the next version gets a fresh probe (and
        // status target) with only the two LED variables.
        leds = std::make_unique<LedProbe>(&panel);
        leds->SetStatusTarget(&status);
    }
}

TEST_F(BindingLedsTest, PollingReadsOnItsTimerAndStopPollingLeavesEveryLedBlack)
{
    const QList<LedShape*> shapes = {Shape(), Shape(), Shape()};
    leds->AddLed(0, 0, &map1, shapes[0]);
    leds->AddLed(0, 1, &map1, shapes[1]);
    leds->AddLed(1, 6, &map1, shapes[2]);
    // StartPolling(5) gives a 50 ms poll interval, 5 × 10 ms, and also starts the 60 ms blink
    // timer.
    leds->StartPolling(5);  // every 50 ms
    EXPECT_EQ(leds->PollTimer().interval(), 50);
    EXPECT_TRUE(leds->PollTimer().isActive());
    EXPECT_TRUE(leds->BlinkTimer().isActive());
    EXPECT_EQ(leds->BlinkTimer().interval(), 60);
    // Three reads, with the red LED painted, show that the poll timer fires repeatedly and that
    // its results are painted.
    ASSERT_TRUE(WaitFor([&] { return leds->reads >= 3 && ColourOf(shapes[1]) == kRed; }));

    leds->StopPolling();
    EXPECT_FALSE(leds->PollTimer().isActive());
    EXPECT_FALSE(leds->BlinkTimer().isActive());
    // A read still on its way paints nothing when it arrives.
    const int reads = leds->reads;
    // The predicate is always false, so this just runs the event loop for 300 ms, letting any read
    // already under way arrive.
    WaitFor([] { return false; }, 300);
    EXPECT_EQ(leds->reads, reads);
    for (LedShape* s : shapes)
        EXPECT_EQ(ColourOf(s), kBlack);
    for (int i = 0; i < leds->LedCount(); ++i)
        EXPECT_FALSE(leds->LedAt(i).blinking);

    // Polling again brings the blinking back.
    leds->StartPolling(5);
    EXPECT_TRUE(leds->BlinkTimer().isActive());
    ASSERT_TRUE(WaitFor([&] { return ColourOf(shapes[1]) == kRed; }));
    leds->StopPolling();
}

TEST_F(BindingLedsTest, PollTickWhileAReadIsBusyStartsNoSecondOne)
{
    // Every answer from this simulator is delayed by 300 ms, far longer than the 10 ms poll tick.
    auto slow = StartSim({QStringLiteral("--delay-ms"), QStringLiteral("300")});
    ASSERT_TRUE(slow && slow->IsRunning());
    PointAt(*slow);
    auto slowLeds = std::make_unique<LedProbe>(&panel);
    slowLeds->AddLed(0, 1, &map1, Shape());
    slowLeds->StartPolling(1);  // a tick every 10 ms
    WaitFor([] { return false; }, 700);
    slowLeds->StopPolling();
    // Reads follow one another: at most one per delay, not one per tick.
    EXPECT_GE(slowLeds->reads, 1);
    // In 700 ms a 300 ms delay allows about two or three reads in sequence; 4 leaves some margin,
    // far below the roughly 70 reads one per tick would give.
    EXPECT_LE(slowLeds->reads, 4);
    slowLeds.reset();
}

TEST_F(BindingLedsTest, AddLedRowPlacesShapesInThePanel)
{
    QFrame frame;
    frame.setFrameShape(QFrame::Panel);
    const QList<LedShape*> shapes =
        leds->AddLedRow(0, QStringLiteral("4,6,8"), &map1, &frame, 10, 2, LedShape::Kind::Circle, 12, 9);
    ASSERT_EQ(shapes.size(), 3);
    // Each shape is 12 wide with a 2-pixel gap after it, so the lefts step by 14 from 10: 10, 24,
    // 38.
    const int lefts[] = {10, 24, 38};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(shapes[k]->parentWidget(), &frame);
        EXPECT_EQ(shapes[k]->geometry(), QRect(lefts[k], 0, 12, 9));
        EXPECT_EQ(shapes[k]->ShapeKind(), LedShape::Kind::Circle);
        EXPECT_FALSE(shapes[k]->isHidden());
        EXPECT_EQ(leds->LedAt(k).byteIndex, 4 + 2 * k);
    }
    // The frame's own border is expected to be removed once shapes are placed in it.
    EXPECT_EQ(frame.frameShape(), QFrame::NoFrame);
}

TEST_F(BindingLedsTest, DestroyingTheBindingStopsItsTimersAndResetsTheLeds)
{
    auto* shape = Shape();
    leds->AddLed(0, 1, &map1, shape);
    ReadNow();
    ASSERT_EQ(ColourOf(shape), kRed);
    leds->synchronous = false;
    leds->StartPolling(1);
    // Destroyed while polling with an asynchronous read possibly under way; the 200 ms wait lets
    // any late answer arrive, and the LED must still be left black.
    leds.reset();  // with a read on its way
    WaitFor([] { return false; }, 200);
    EXPECT_EQ(ColourOf(shape), kBlack);
}

} // namespace
