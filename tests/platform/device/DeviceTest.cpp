/*
 * Feeds queued touches, addresses and restarts to the device layer and checks what the game would
 * see. A test changes the options first and then calls Restart() to get a runtime that uses them.
 */
#include <gmock/gmock.h>

#include "platform/device/Device.h"
#include "platform/device/Input.h"
#include "support/RuntimeTest.h"

namespace glacet {
namespace {

using DeviceTest = RuntimeTest;

TEST_F(DeviceTest, ADragShorterThanAFrameIsStillSeenFromEndToEnd) {
    Input::QueueTouchDown({1, 1});
    Input::QueuePointerMove({2, 2});
    Input::QueuePointerMove({3, 3});
    Input::QueueTouchUp();

    // One frame shows the press, the next the last of the moves, the third the release, so a quick
    // drag keeps its start and its end.
    Frames();
    EXPECT_TRUE(Input::TouchBegan());
    EXPECT_EQ(Input::Touch(), (Vec2{1, 1}));
    Frames();
    EXPECT_EQ(Input::Touch(), (Vec2{3, 3}));
    Frames();
    EXPECT_TRUE(Input::TouchEnded());
    EXPECT_FALSE(Input::Touch());
}

TEST_F(DeviceTest, OnlyWebAndStoreAddressesAreOpened) {
    // The fourth has an allowed scheme but ends in a line break, and is refused.
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:alert(1)", "https://a.example/\n", "",
                            "https://a.example/x?y=1", "market://details?id=a"}) {
        Device::OpenUrl(url);
    }
    EXPECT_THAT(Device::OpenedUrls(),
                testing::ElementsAre("https://a.example/x?y=1", "market://details?id=a"));
}

TEST_F(DeviceTest, TheIdentifierStaysWithTheDataFolder) {
    const std::string identifier = Device::UniqueIdentifier();
    // A new seed shows that the identifier is read back and not drawn again.
    options.seed += 1;
    Restart();
    EXPECT_EQ(Device::UniqueIdentifier(), identifier);

    const TemporaryFolder other;
    options.dataDir = other.Path();
    Restart();
    EXPECT_NE(Device::UniqueIdentifier(), identifier);
}

}  // namespace
}  // namespace glacet
