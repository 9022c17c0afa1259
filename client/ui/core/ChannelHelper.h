#pragma once
// Which kind of store a build's channel ships through: the shell, the banner and the shops choose
// their purchase and push paths by it.
#include "client/ui/core/ChannelCode.h"

struct ChannelHelper {
    static bool IsStandardStore(ChannelCode channel);
    static bool IsThirdStore(ChannelCode channel);
    static bool IsInternational(ChannelCode channel);
    static bool IsUseXinge(ChannelCode channel);
};
