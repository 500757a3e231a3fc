#include "platform/DeviceAttributes.h"

#include <gtest/gtest.h>

namespace kalmor {
namespace {

struct ReplyCase {
    std::string bytes;
    bool complete;
    bool sixel;
    std::string otherBytes;
};

TEST(DeviceAttributes, AnswersAreReadForAttributeFour) {
    const ReplyCase cases[] = {
        {"\033[?62;4;22c", true, true, ""},                  // a VT220-class terminal with sixel
        {"\033[?64;1;2;6;9;15;18;21;22c", true, false, ""},  // xterm without sixel
        {"\033[?4c", true, true, ""},
        {"\033[?1;2c", true, false, ""},                     // tmux
        {"\033[?62;14;44c", true, false, ""},                // 14 and 44 are not 4
        {"\033[?62;4", false, false, ""},                    // not all there yet
        {"", false, false, ""},
        {"ab\033[?62;4c", true, true, "ab"},                 // keys typed before the answer
        {"x\033[?1;2cy", true, false, "xy"},
        {"typed", false, false, "typed"},
    };
    for (const ReplyCase& c : cases) {
        const DeviceAttributesReply reply = scanDeviceAttributes(c.bytes);
        EXPECT_EQ(reply.complete, c.complete) << c.bytes.substr(1);
        EXPECT_EQ(reply.sixel, c.sixel) << c.bytes.substr(1);
        EXPECT_EQ(reply.otherBytes, c.otherBytes) << c.bytes.substr(1);
    }
}

}  // namespace
}  // namespace kalmor
