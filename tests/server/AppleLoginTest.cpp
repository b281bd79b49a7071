/*
 * Tests the Apple login panel and the Apple login state when something they rely on is absent. The
 * panel is built from a template that holds nothing but the component, then shown with callbacks
 * that note their names in chosen. The second test destroys the login manager and asks for the
 * login state again.
 */
#include <gmock/gmock.h>

#include "platform/scene/Scene.h"
#include "server/Server.h"
#include "server/account/AuthMgr.h"
#include "server/account/apple/AppleLoginMgr.h"
#include "server/account/apple/AppleLoginUI.h"
#include "support/UiTest.h"

namespace glacet {
namespace {

class ApplePanel : public UiTest {
protected:
    // Registration comes before any canvas is built, because the template names AppleLoginUI as a
    // component.
    ApplePanel() { RegisterServerComponents(); }

    /// A panel without its texts and buttons: a mistake of its template, which is logged, not fatal.
    AppleLoginUI& BuildBarePanel() {
        SceneObject* canvas = BuildCanvas(R"(<Object name="Panel" active="false"><AppleLoginUI/></Object>)");
        EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("no object \"title_Text\"")));
        // The errors just checked are expected, so they are removed and later entries stand alone.
        log.errors.clear();
        return *canvas->Find("Panel")->GetComponent<AppleLoginUI>();
    }

    /// Shows the panel with callbacks that write down their names.
    void Show(AppleLoginUI& panel) {
        const auto note = [this](const char* name) {
            return Action<>(this, [this, name] { chosen.push_back(name); });
        };
        panel.Show(note("facebook"), note("apple"), note("guest"), note("close"));
    }

    std::vector<std::string> chosen;
};

TEST_F(ApplePanel, WorksWithoutTheTextsAndButtonsThatItLacks) {
    AppleLoginUI& panel = BuildBarePanel();
    Show(panel);
    EXPECT_TRUE(panel.IsShow() && panel.Object().IsActiveSelf());
    panel.Clk_GuestLogin();
    // One click runs the guest callback first and the close callback after it, and then the panel
    // is hidden.
    EXPECT_THAT(chosen, testing::ElementsAre("guest", "close"));
    EXPECT_FALSE(panel.Object().IsActiveSelf());
}

TEST_F(ApplePanel, AnAppleLoginIsNoneOnceItsManagerIsGone) {
    AppleLoginUI& panel = BuildBarePanel();
    AppleLoginMgr::Instance()->CompleteLogin(R"({"id": "apple.1", "token": "t"})");
    EXPECT_TRUE(AuthMgr::IsAppleLogin());

    AppleLoginMgr::Instance()->Object().Destroy();
    // Running frames lets the destruction take effect before the state is asked for again.
    Frames();
    EXPECT_FALSE(AuthMgr::IsAppleLogin());
    Show(panel);
    EXPECT_TRUE(panel.IsShow());
}

}  // namespace
}  // namespace glacet
