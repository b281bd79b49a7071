/*
 * Writes small XML templates into a data folder, builds objects from them and checks the result or
 * the complaint in the log. The fixture makes that folder the assets folder and registers Label, a
 * component that stores what it was configured with, so the tests can read it back. The last test
 * loads whole scenes in the same way.
 */
#include <gmock/gmock.h>

#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "support/RuntimeTest.h"

namespace glacet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Label final : Component {
    void Configure(const Properties& properties) override {
        text = properties.String("text");
        size = properties.Int("size");
        // Without such an attribute the partner is the object that is itself named "partner", as
        // in the Row template, or null if there is none.
        partner = properties.OptionalRef<Label>("partner");
    }
    // The partner comes later in the template, so its text is here only if all components are
    // configured before the first one wakes.
    void Awake() override { partnersTextWhenAwake = partner ? partner->text : ""; }

    std::string text;
    int size = 0;
    Label* partner = nullptr;
    std::string partnersTextWhenAwake;
};

class TemplateTest : public RuntimeTest {
protected:
    TemplateTest() {
        // The folder has to be set before Restart, which starts the runtime that uses it.
        options.assetsDir = dataFolder.Path();
        Restart();
        RegisterComponents<Label>();
    }

    void Write(const std::string& path, std::string_view xml) {
        dataFolder.Write("ui/" + path + ".xml", xml);
    }
};

TEST_F(TemplateTest, UsesParametersStylesAndRepeatsAreWorkedIn) {
    Write(
        "Styles",
        R"(<Styles><Style name="Small" size="1" text="x"/><Style name="Big" style="Small" size="9"/></Styles>)");
    // Big takes text "x" from Small and replaces its size by 9. The parameter goes to the
    // partner's text, and "OK" stands in where none is given.
    Write("Row", R"(<Object><Param name="label" default="OK"/><Label style="Big"/>
                      <Object name="partner"><Label text="$label!"/></Object></Object>)");
    // The repeat counts from 1, so $i is 1 and then 2, and the name ends before the underscore:
    // "$i_of_2" becomes "1_of_2". The Label inside the last Use changes the row's own Label,
    // giving size 3 but keeping "x".
    Write("List",
          R"(<Object><Repeat count="2" first="1"><Use template="Row" name="Row$i" label="$i_of_2"/></Repeat>
                       <Use template="Row" name="Last"><Label size="3"/></Use></Object>)");

    std::vector<std::string> rows;
    for (const SceneObject* row : Instantiate("List")->Children()) {
        const Label& label = *row->GetComponent<Label>();
        rows.push_back(row->name + " " + label.text + std::to_string(label.size) + " " +
                       label.partnersTextWhenAwake);
    }

    EXPECT_THAT(rows, ElementsAre("Row1 x9 1_of_2!", "Row2 x9 2_of_2!", "Last x3 OK!"));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(TemplateTest, AnchoredObjectsFollowTheirParentsRectangle) {
    Write("Panel", R"(<Object pos="200 100" size="400 200">
                        <Object name="Bar" anchor="stretch-top" size="0 40" pos="0 -20" margin="10 0 30 0"/>
                        <Object name="Corner" anchor="bottom-right" pivot="1 0" size="50 20" scale="2"/></Object>)");
    SceneObject* panel = Instantiate("Panel");
    // The panel spans 0 to 400 and 0 to 200. The margins take 10 on the left and 30 on the right,
    // leaving 360, and the bar's middle lies 20 below the top, so it starts at 160.
    EXPECT_EQ(panel->Find("Bar")->WorldRect(), (Rect{10, 160, 360, 40}));

    // Written directly, without any call to lay out again. The panel grows about its middle to
    // -100 to 500, so the bar starts at -90 and is 560 wide.
    panel->transform.sizeDelta = {600, 200};
    EXPECT_EQ(panel->Find("Bar")->WorldRect(), (Rect{-90, 160, 560, 40}));
    // The pivot holds the lower right corner at 500 and 0, and doubling 50 by 20 extends it left
    // and up from there.
    EXPECT_EQ(panel->Find("Corner")->WorldRect(), (Rect{400, 0, 100, 40}));
}

TEST_F(TemplateTest, EachKindOfMistakeIsReported) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Object><Lable/></Object>)", "no such component"},
        {R"(<Object><Label txt="a"/></Object>)", "nothing reads \"txt\""},
        {R"(<Object><Label size="big"/></Object>)", "cannot be read"},
        {R"(<Object><Label partner="Nobody"/></Object>)", "no object \"Nobody\""},
        {R"(<Object style="Grand"/>)", "no style"},
        {R"(<Object><Use template="Missing"/></Object>)", "cannot use"},
        {R"(<Object><Use template="Case6"/></Object>)", "cannot use \"Case6\""},
        {R"(<Object>)", "at byte"},
    };
    // Files are numbered from 0 by their place in the table, and the row that uses "Case6" is
    // number 6: it uses itself. Moving rows would break that case.
    for (int number = 0; const auto& [xml, complaint] : cases) {
        const std::string path = "Case" + std::to_string(number++);
        Write(path, xml);
        log.Clear();
        Instantiate(path);
        // Exactly one error is expected, so a mistake must not set off further complaints.
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(complaint))) << xml;
    }
}

TEST_F(TemplateTest, TheLaterOfTwoLoadsWinsAndSparesWhatIsKept) {
    Write("Scenes/Second", R"(<Scene><Object name="New"/></Scene>)");
    SceneObject::Create("Old");
    SceneObject::Create("Kept")->KeepAcrossScenes();
    int loads = 0;
    Scene::Current().LoadAsync("First", {this, [&] { loads += 1; }});
    Scene::Current().LoadAsync("Second", {this, [&] { loads += 10; }});
    // Loading waits for a later frame; until then the old scene stays.
    EXPECT_TRUE(Scene::Current().Find("Old"));

    Frames(2);
    std::vector<std::string> names;
    for (const SceneObject* root : Scene::Current().Roots()) names.push_back(root->name);
    EXPECT_THAT(names, ElementsAre("Kept", "New"));
    // Only the second callback ran, and once: 1 would be the first alone, 11 both.
    EXPECT_EQ(loads, 10);
}

}  // namespace
}  // namespace glacet
