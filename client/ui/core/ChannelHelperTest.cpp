/*
 * Checks the four ChannelHelper predicates against a table of expected answers, one row for each
 * listed channel.
 */
#include "client/ui/core/ChannelHelper.h"

#include <gtest/gtest.h>

TEST(ChannelHelperTest, EveryChannelAnswersItsFourPredicates) {
    struct Row {
        ChannelCode channel;
        bool standard, third, international, xinge;
    };
    // The columns are independent: AWDJF is both third and xinge, AOF is xinge alone, and DEVEN is
    // third and international although DEV answers false to all four.
    const Row rows[] = {
        {ChannelCode::DEV, false, false, false, false},    {ChannelCode::IASF, true, false, false, false},
        {ChannelCode::IASP, true, false, false, false},    {ChannelCode::AOF, false, false, false, true},
        {ChannelCode::AGPF, true, false, false, false},    {ChannelCode::AWDJF, false, true, false, true},
        {ChannelCode::AYYBF, false, true, false, true},    {ChannelCode::A360F, false, true, false, true},
        {ChannelCode::ATAPF, false, true, false, true},    {ChannelCode::DEVEN, false, true, true, false},
        {ChannelCode::IASFEN, true, false, true, false},   {ChannelCode::IASPEN, true, false, true, false},
        {ChannelCode::AGPFEN, true, false, true, false},
    };
    for (const Row& row : rows) {
        // A failed EXPECT_EQ does not stop the loop, so the trace adds the channel's number to
        // tell which row failed.
        SCOPED_TRACE(static_cast<int>(row.channel));
        EXPECT_EQ(ChannelHelper::IsStandardStore(row.channel), row.standard);
        EXPECT_EQ(ChannelHelper::IsThirdStore(row.channel), row.third);
        EXPECT_EQ(ChannelHelper::IsInternational(row.channel), row.international);
        EXPECT_EQ(ChannelHelper::IsUseXinge(row.channel), row.xinge);
    }
}
