// trxsim's device clock: it runs on from what is set, across the ends of days, months and
// years, keeps the time zone it was given, and leaves a value that is no date as it is.
#include "support/SimFixture.h"

#include <QDate>
#include <QRegularExpression>
#include <QThread>

namespace {

QString ClockOid()
{
    return QStringLiteral(TRX_VENDOR_ARC ".12.10.2.0");
}

class SimClock : public SimTest {
protected:
    static QString Clock() { return Sim().Get(ClockOid(), {QStringLiteral("-Ox")}).remove(QLatin1Char(' ')).trimmed(); }
};

TEST_F(SimClock, StartsAtTheHostsDate)
{
    const QDate today = QDate::currentDate();
    const QString date = QStringLiteral("%1%2%3")
                             .arg(today.year(), 4, 16, QLatin1Char('0'))
                             .arg(today.month(), 2, 16, QLatin1Char('0'))
                             .arg(today.day(), 2, 16, QLatin1Char('0'))
                             .toUpper();
    const QString clock = Clock();
    EXPECT_EQ(clock.size(), 22) << clock.toStdString();
    // Around midnight the host may have moved on to the next day.
    EXPECT_TRUE(clock.startsWith(date) || QDate::currentDate() != today) << clock.toStdString();
}

// Set half a second (or less) before a boundary, read a little more than a second later.
TEST_F(SimClock, RunsOnFromWhatIsSet)
{
    const struct {
        const char* what;
        const char* set;      // octets as hexadecimal
        const char* prefix;   // what the clock starts with a second later
    } cases[] = {
        {"the end of a year", "07EE0C1F173B3B05", "07EF01010000"},
        {"the end of February in a leap year", "07EC021C173B3B09", "07EC021D0000"},
        {"the end of February in another year", "07EB021C173B3B09", "07EB03010000"},
        {"the end of April", "07EA041E173B3B05", "07EA05010000"},
        {"eight octets", "07EA060F0A1E0000", "07EA060F0A1E01"},
        {"with its zone octets", "07EA060F0A1E00002B0200", "07EA060F0A1E01"},
        {"no date stays", "07EA000F0A1E0000", "07EA000F0A1E0000"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Sim().Set(ClockOid(), QStringLiteral("x"), QLatin1String(c.set)).Ok()) << c.what;
        QThread::msleep(1100);
        const QString clock = Clock();
        EXPECT_TRUE(clock.startsWith(QLatin1String(c.prefix))) << c.what << ": " << clock.toStdString();
        EXPECT_EQ(clock.size(), qsizetype(strlen(c.set))) << c.what;
        if (strlen(c.set) == 22)
            EXPECT_TRUE(clock.endsWith(QStringLiteral("2B0200"))) << c.what << ": " << clock.toStdString();
    }
}

// The System Time view's texts: the current time follows the device clock (set here to a
// known moment), the up time runs with sysUpTime, and the boot time, the clock less the up
// time, stays where it is.
TEST_F(SimClock, SystemTimeTextsFollowTheClock)
{
    const QString current = QStringLiteral(TRX_VENDOR_ARC ".12.10.10.1.0");
    const QString upTime = QStringLiteral(TRX_VENDOR_ARC ".12.10.10.2.0");
    const QString bootTime = QStringLiteral(TRX_VENDOR_ARC ".12.10.10.3.0");
    // 2026-03-01 08:30:15.0
    ASSERT_TRUE(Sim().Set(ClockOid(), QStringLiteral("x"), QStringLiteral("07EA0301081E0F00")).Ok());
    const QString firstTime = Sim().Get(current);
    const QString firstUp = Sim().Get(upTime);
    const QString boot = Sim().Get(bootTime);
    EXPECT_TRUE(firstTime == "Mar 01 08:30:15" || firstTime == "Mar 01 08:30:16") << firstTime.toStdString();
    const QRegularExpression upPattern(QStringLiteral("^3 days 04:0\\d:\\d\\d$"));
    EXPECT_TRUE(upPattern.match(firstUp).hasMatch()) << firstUp.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Feb 2[56] \\d\\d:\\d\\d:\\d\\d$")).match(boot).hasMatch())
        << boot.toStdString();
    QThread::msleep(2100);
    EXPECT_NE(Sim().Get(current), firstTime);
    EXPECT_NE(Sim().Get(upTime), firstUp);
    EXPECT_EQ(Sim().Get(bootTime), boot);
}

} // namespace
