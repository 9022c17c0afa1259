#pragma once
// The build's distribution channel, set on the UI root; ChannelHelper classifies it.
#include <cstdint>

enum class ChannelCode : int32_t {
    DEV = 0,
    IASF = 1,
    IASP = 2,
    AOF = 100,
    AGPF = 101,
    AWDJF = 102,
    AYYBF = 103,
    A360F = 104,
    ATAPF = 105,
    DEVEN = 1000,
    IASFEN = 1001,
    IASPEN = 1002,
    AGPFEN = 1101,
};
