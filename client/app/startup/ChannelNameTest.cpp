#include "client/app/startup/ChannelName.h"

#include <gtest/gtest.h>

// The name a channel is started with reads back as that channel; nothing near a name does.
TEST(ChannelNameTest, EveryMemberReadsBackAndOnlyExactNamesAreTaken) {
    for (ChannelCode c : {ChannelCode::DEV, ChannelCode::IASF, ChannelCode::IASP, ChannelCode::AOF, ChannelCode::AGPF,
                          ChannelCode::AWDJF, ChannelCode::AYYBF, ChannelCode::A360F, ChannelCode::ATAPF,
                          ChannelCode::DEVEN, ChannelCode::IASFEN, ChannelCode::IASPEN, ChannelCode::AGPFEN}) {
        SCOPED_TRACE(static_cast<int>(c));
        ASSERT_FALSE(ChannelName(c).empty());
        EXPECT_EQ(ParseChannel(ChannelName(c)), c);
    }
    EXPECT_EQ(ChannelName(ChannelCode::AGPF), "AGPF");
    EXPECT_TRUE(ChannelName(static_cast<ChannelCode>(7)).empty());
    for (const char* text : {"", "agpf", "AGPF ", " AGPF", "101", "AGP"}) EXPECT_FALSE(ParseChannel(text)) << text;
}
