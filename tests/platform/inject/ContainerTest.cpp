/*
 * Binds one object under two types and follows it through start, repeated start and restart; the
 * object writes what happens to it into a string of the test.
 */
#include "platform/inject/Container.h"
#include "support/RuntimeTest.h"

namespace glacet {
namespace {

struct IDiary {
    virtual ~IDiary() = default;
    std::string* text = nullptr;
};

struct Service final : IInitializable, IDisposable, IDiary {
    void Initialize() override { *text += "initialised "; }
    void Dispose() override { *text += "disposed"; }
};

using ContainerTest = RuntimeTest;

TEST_F(ContainerTest, OneObjectServesAllItsInterfacesFromStartToEnd) {
    std::string diary;
    Container::Current().BindSingle<Service, IDiary>();
    // Must come before Start(), since Initialize() writes through this pointer.
    Inject<IDiary>().text = &diary;
    EXPECT_EQ(&Inject<IDiary>(), &Inject<Service>());
    EXPECT_FALSE(Container::Current().TryResolve<SignalBus>());

    Container::Current().Start();
    // The second start must not initialise again.
    Container::Current().Start();
    Restart();
    EXPECT_EQ(diary, "initialised disposed");
}

}  // namespace
}  // namespace glacet
