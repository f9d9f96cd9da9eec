/*
 * Checks that CounterRates turns successive readings of counter columns into per-second increases,
 * one optional result per column. Readings are keyed by a row name and stamped with a time in
 * milliseconds. No rate comes from a row's first reading, a column without a numeric value, a drop
 * on a 64-bit column, a zero time gap or a cleared history. A 32-bit column that went down is read
 * as a wrap. Format, a static call, is checked on its own as the text form of a rate.
 */
#include "CounterRates.h"

#include <gtest/gtest.h>

namespace {

using W = CounterRates::Width;

TEST(CounterRates, IncreasePerSecondSinceTheRowsLastReading)
{
    CounterRates rates({W::Bits32, W::Bits64});
    // The first reading of row "1" only sets the baseline, so both columns come back empty.
    EXPECT_EQ(rates.Update("1", {"1000", "5000"}, 10'000), (std::vector<std::optional<double>>{{}, {}}));
    const auto r = rates.Update("1", {"2000", "5000"}, 12'000);
    // (2000 - 1000) over (12000 - 10000) ms is 1000 per 2 s, which gives 500 per second.
    EXPECT_DOUBLE_EQ(*r[0], 500);
    EXPECT_DOUBLE_EQ(*r[1], 0);
    // Another row has its own history.
    EXPECT_FALSE(rates.Update("2", {"7", "7"}, 12'000)[0]);
}

TEST(CounterRates, WrapResetAndMissingValues)
{
    const struct {
        const char* name;
        W width;
        const char* before;
        const char* after;
        std::optional<double> rate;
    } cases[] = {
        {"32-bit wrap", W::Bits32, "4294967000", "296", 592},
        {"64-bit counter went down: reset", W::Bits64, "5000", "10", std::nullopt},
        {"no value before", W::Bits32, "(NOTDONE)", "10", std::nullopt},
        {"no value now", W::Bits32, "10", "(NULL)", std::nullopt},
    };
    for (const auto& c : cases) {
        CounterRates rates({c.width});
        rates.Update("k", {c.before}, 1000);
        // For the wrap case, 4294967296 - 4294967000 = 296 before the wrap plus 296 after it makes
        // 592, over the one second between 1000 and 2000.
        EXPECT_EQ(rates.Update("k", {c.after}, 2000)[0], c.rate) << c.name;
    }
}

TEST(CounterRates, ClearForgetsAndNoTimeGivesNoRate)
{
    CounterRates rates({W::Bits32});
    rates.Update("k", {"1"}, 1000);
    EXPECT_FALSE(rates.Update("k", {"5"}, 1000)[0]) << "same instant";
    rates.Clear();
    EXPECT_FALSE(rates.Update("k", {"9"}, 2000)[0]);
}

TEST(CounterRates, Format)
{
    // The expected texts show the rounding. 9.999 becomes "10.00", 12.34 becomes "12.3" and 1234.6
    // loses its fraction as "1235". Zero is "0", and both no rate and a negative rate give an
    // empty text.
    const std::pair<std::optional<double>, const char*> cases[] = {
        {std::nullopt, ""}, {0.0, "0"}, {0.25, "0.25"}, {9.999, "10.00"}, {12.34, "12.3"}, {1234.6, "1235"}, {-1.0, ""}};
    for (const auto& [rate, text] : cases)
        EXPECT_EQ(CounterRates::Format(rate), QString::fromLatin1(text)) << text;
}

} // namespace
