/*
 * Checks the general toolkit below the framework: declared services and their life cycle, asset
 * loading, JSON and XML files, text operations, canvas scaling and timelines. Tests that depend on
 * time or frames advance the runtime themselves, so what has happened at each check is fixed.
 * Order is mostly proved through the log, whose complete list of lines is compared, so an
 * additional message fails a test too.
 */
#include <gmock/gmock.h>

#include "framework/sdk/CanvasUtils.h"
#include "framework/sdk/CoroutineManager.h"
#include "framework/sdk/JsonTools.h"
#include "framework/sdk/Log.h"
#include "framework/sdk/ManagerSystemComponent.h"
#include "framework/sdk/ResourcesAssetManager.h"
#include "framework/sdk/StringExtention.h"
#include "framework/sdk/legacy/TimelineManager.h"
#include "framework/sdk/legacy/XmlTools.h"
#include "support/RuntimeTest.h"

namespace glacet {
namespace {

using Ombrix::Manager;
using testing::ElementsAre;
using SdkTest = RuntimeTest;

// Takes part in all five phases of a service's life and logs its name with each, which turns the
// order of calls into lines that can be compared.
class Chatty : public Ombrix::IPreInitializable,
               public IInitializable,
               public Ombrix::ITick,
               public Ombrix::IApplicationPause,
               public IDisposable {
public:
    explicit Chatty(std::string name) : _name(std::move(name)) {}
    void PreInitialize() override { Log::Info("{} pre", _name); }
    void Initialize() override { Log::Info("{} init", _name); }
    void Tick() override { Log::Info("{} tick", _name); }
    void OnApplicationPause(bool isPaused) override { Log::Info("{} pause {}", _name, isPaused); }
    void Dispose() override { Log::Info("{} dispose", _name); }

private:
    std::string _name;
};

struct Late {};
struct Absent {};

class System final : public Manager::ManagerSystemComponent {
    void DeclareManagers() override {
        Register<Chatty, Ombrix::ITick>("a");
        // The type is already registered, so this adds nothing and "ignored" never reaches the
        // log. RegisterInstance below does add a second Chatty.
        Register<Chatty, Ombrix::ITick>("ignored");
        RegisterInstance<Chatty>(std::make_shared<Chatty>("b"));
        // A lazy service is not made with the others but by the first Get, and later calls return
        // that same object.
        Register<Late>()->SetLazy(true);
        // An empty pointer is reported in two log lines and leaves the remaining services working.
        RegisterInstance<Absent>(std::shared_ptr<Absent>());
    }
};

TEST_F(SdkTest, DeclaredServicesShareTheLifeOfTheirComponentInOrder) {
    SceneObject* object = SceneObject::Create("System");
    object->AddComponent<System>();
    EXPECT_FALSE(Manager::Has<Late>());
    const Late* late = Manager::Get<Late>();
    EXPECT_TRUE(late && late == Manager::Get<Late>());

    Frames();
    Runtime::Current().SetFocus(false);
    object->Destroy();
    // Each phase runs through all services in order of declaration before the next phase begins,
    // so "b pre" comes before "a init". Disposal keeps that order and does not reverse it.
    EXPECT_THAT(log.lines, ElementsAre("Absent instance is null", "Failed to create a Absent instance.",
                                       "a pre", "b pre", "a init", "b init", "a tick", "b tick",
                                       "a pause true", "b pause true", "a dispose", "b dispose"));
    EXPECT_EQ(Manager::Get<Chatty>(), nullptr);
}

TEST_F(SdkTest, AnAssetComesLaterOrAsNull) {
    dataFolder.Write("data/Numbers.json", "[1, 2]");
    options.assetsDir = dataFolder.Path();
    // The restart comes after the folder is set, so that the new run reads its assets from there.
    Restart();
    ResourcesAssetManager assets(*CoroutineManager::Instance());
    std::vector<std::string> results;
    std::vector<float> progress;
    using Numbers = std::vector<int>;
    const auto note = [&](const auto* asset) { results.push_back(asset ? DumpJson(*asset) : "null"); };

    assets.LoadAsset<Numbers>("Numbers", {this, [&](float share) { progress.push_back(share); }},
                              {this, note});
    // The file exists but holds an array, so asking for a string ends in null just as a missing
    // file does.
    assets.LoadAsset<std::string>("Numbers", {}, {this, note});
    assets.LoadAsset<Numbers>("Missing", {}, {this, note});
    // No callback runs inside LoadAsset, so a caller can finish its own set-up first.
    EXPECT_THAT(results, ElementsAre());
    Frames(3);
    EXPECT_THAT(results, ElementsAre("[1,2]", "null", "null"));
    ASSERT_THAT(progress, testing::SizeIs(testing::Gt(1)));
    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 1);
    // Two loads gave null, but only one error is logged.
    EXPECT_THAT(log.errors, ElementsAre("[ResourcesAssetManager] Failed to load"));
}

TEST_F(SdkTest, JsonFilesCarryAByteOrderMarkAndFailuresReachTheCaller) {
    using namespace OmbrixSDK::JsonTools;
    using Numbers = std::vector<int>;
    const std::string folder = dataFolder.Path();
    SaveToJson(Numbers{1, 2}, folder, "Saved");
    // The three leading bytes are the UTF-8 byte order mark. Loading has to skip them, as the next
    // line shows with a full path in the name and an empty folder.
    EXPECT_EQ(Files::Read(dataFolder.Path() / "Saved.json"), "\xEF\xBB\xBF[1,2]");
    EXPECT_THAT(LoadFromJson<Numbers>("", folder + "/Saved"), ElementsAre(1, 2));

    dataFolder.Write("Broken.json", "[1,");
    EXPECT_THROW(LoadFromJson<Numbers>(folder, "Broken"), std::runtime_error);
    EXPECT_THROW(LoadFromJson<Numbers>(folder, "Missing"), std::runtime_error);
    // Unlike the two loads above, which throw and log nothing, this one returns an empty optional
    // and writes both log lines.
    EXPECT_EQ(LoadFromJson_ByResources<int>("Data", "Missing"), std::nullopt);
    EXPECT_THAT(log.lines, ElementsAre("LoadFromJson_ByAsset : int", "Can't find Missing.json"));
}

struct Score {
    void WriteXml(pugi::xml_node node) const { node.text() = points; }
    // as_int yields 0 for text that is not a number, so such a file reads as no points.
    void ReadXml(pugi::xml_node node) { points = node.text().as_int(); }

    int points = 0;
};

TEST_F(SdkTest, XmlIsReadBackOnlyAsItsOwnClass) {
    XmlTools::Serialize(Score{12}, dataFolder.Path() / "score.xml");
    EXPECT_EQ(XmlTools::Deserialize<Score>(dataFolder.Path() / "score.xml").points, 12);
    // The content would be readable as points, but the root element does not carry the class's
    // name.
    EXPECT_THROW(XmlTools::DeserializeByText<Score>("<Level>3</Level>"), std::runtime_error);
}

TEST_F(SdkTest, TextOperationsCountCharacters) {
    using namespace StringExtention;
    // Each of these letters takes three bytes, so cutting by bytes would split the first one.
    EXPECT_EQ(GetFirst("가나다", 2), "가나");
    EXPECT_EQ(GetLast("가나다", 1), "다");
    // Asking for more characters than there are returns the whole text.
    EXPECT_EQ(GetLast("ab", 3), "ab");
    EXPECT_EQ(RemoveLast("가나다", 1), "가나");
    EXPECT_EQ(RemoveLast("ab", 2), "");
    EXPECT_EQ(UppercaseFirst("élan vital"), "Élan vital");
    // Matches do not overlap: the search goes on after the whole match, so index 1 is left out.
    EXPECT_THAT(AllIndexesOf("aaaa", "aa"), ElementsAre(0, 2));
    // Positions are in characters. The second match is at 3, although it begins at byte 4 because
    // é takes two bytes.
    EXPECT_THAT(AllIndexesOf("éa ÉA", "Éa", Comparison::IgnoreCase), ElementsAre(0, 3));
    EXPECT_THROW(AllIndexesOf("a", ""), std::invalid_argument);

    EXPECT_EQ(SafeStringFormat("{1} of {0}", 3, "two"), "two of 3");
    // A broken pattern comes back unchanged with one log line; the count below also shows that the
    // good pattern logged nothing.
    EXPECT_EQ(SafeStringFormat("{0", 3), "{0");
    EXPECT_EQ(log.lines.size(), 1u);

    EXPECT_EQ(FromBytes(BytesFromBase64String("aWNl").value()), "ice");
    EXPECT_THAT(CovertToURI("https://a.test:1/b/c?d=/#e").value(),
                testing::FieldsAre("https", "a.test:1", "/b/c", "d=/", "e"));
    // The colon stands after the question mark, so it does not end a scheme and there is no URI.
    EXPECT_FALSE(CovertToURI("/b?c:d"));
}

// Without any locale: a device may have none that knows these letters.
TEST(StringExtention, KnowsTheCasesOfSeveralScriptsWithoutALocale) {
    using namespace StringExtention;
    // The pairs cannot be covered by one fixed offset: ÿ and Ÿ lie in different blocks. Letters
    // without a single capital, such as ß, and characters without case stay as they are.
    const std::vector<std::pair<std::string, std::string>> firstLetters{
        {"ÿes", "Ÿes"}, {"łódź", "Łódź"}, {"ıi", "Ii"}, {"ωμέγα", "Ωμέγα"}, {"ёж", "Ёж"},
        {"ạ", "Ạ"},     {"ｗ", "Ｗ"},     {"ß", "ß"},   {"가", "가"},       {"1a", "1a"}};
    for (const auto& [text, upper] : firstLetters) EXPECT_EQ(UppercaseFirst(text), upper) << text;
    // Capital Σ, σ and the final ς count as one letter here. The first word has seven letters and
    // a space follows, so the second match is at 8.
    EXPECT_THAT(AllIndexesOf("ΣΊΣΥΦΟΣ σίσυφος", "Σίσυφος", Comparison::IgnoreCase), ElementsAre(0, 8));
    EXPECT_THAT(AllIndexesOf("ΣΊΣΥΦΟΣ σίσυφος", "Σίσυφος"), ElementsAre());
}

TEST(CanvasUtils, ScalesByEachMode) {
    using namespace CanvasUtils;
    // 1.35 and 2 are the scales of the two sides. The match value chooses between them, while
    // Expand takes the smaller and Shrink the larger, whatever the match value is.
    EXPECT_FLOAT_EQ(GetScaleFactor(1080, 1920), 1.35f);
    EXPECT_FLOAT_EQ(GetScaleFactor(1080, 1920, kReferenceResolution, 1), 2);
    EXPECT_FLOAT_EQ(GetScaleFactor(1080, 1920, kReferenceResolution, 1, ScreenMatchMode::Expand), 1.35f);
    EXPECT_FLOAT_EQ(GetScaleFactor(1080, 1920, kReferenceResolution, 0, ScreenMatchMode::Shrink), 2);
}

TEST_F(SdkTest, TimelinesKeepTheirFirstEndAndArePrintedByTagsInOrderOfStart) {
    TimelineManager timelines;
    timelines.StartTimeline("z", {"boot", "net"});
    // The clock stands at 0 here, and a timeline started at 0 does not report itself as running;
    // "a", started at 500, does.
    EXPECT_FALSE(timelines.IsRunning("z"));
    RunFor(0.5);
    timelines.StartTimeline("a", {"boot"});
    timelines.EndTimeline("z");
    RunFor(1);
    // The first end at 500 stands, so this one at 1500 changes nothing.
    timelines.EndTimeline("z");
    EXPECT_TRUE(timelines.IsRunning("a"));
    // A running timeline still has an end of 0, hence 0 - 500.
    EXPECT_EQ(timelines.GetElapsedTime("a"), -500);

    timelines.DisableTimeline();
    timelines.StartTimeline("late", {});
    // Nothing new is recorded once timelines are disabled, and an unknown name answers -1. Those
    // already recorded can still be printed.
    EXPECT_EQ(timelines.GetStartTime("late"), -1);
    timelines.PrintTimeline("a");
    timelines.PrintTimelineByTags({"boot", "net"});
    timelines.PrintTimelineByTags({"other"});
    timelines.PrintAllTimeline();
    // Nothing ended "a" by name, yet it prints the current time as its end: 1500 - 500 is 1
    // second.
    const std::string a = "[a]\nElapsedTime: 1 secs\nStartTime: 500\nEndTime: 1500";
    const std::string z = "[z]\nElapsedTime: 0.5 secs\nStartTime: 0\nEndTime: 500";
    // Only "z" carries both tags, so "a" with "boot" alone is left out. The full list puts "z"
    // first because it started earlier, not by name.
    EXPECT_THAT(log.lines, ElementsAre(a, z + "\n\n", "Couldn't get proper timelines with the tags.",
                                       z + "\n" + a + "\n"));
}

}  // namespace
}  // namespace glacet
