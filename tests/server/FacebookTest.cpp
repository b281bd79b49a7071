/*
 * Exercises the Facebook manager, its request tools and the picture cache, with each test starting
 * from a completed Facebook login. Calls are made directly on these classes, and answers come back
 * through callbacks that append to a local list. Drive then lets time pass or presses the dialog's
 * buttons, and the list is compared at the end, which checks the number and order of the answers
 * as well as their content.
 */
#include "platform/render/Texture.h"
#include "platform/storage/Files.h"
#include "server/AccountTest.h"
#include "server/account/facebook/FacebookManager.h"
#include "server/account/facebook/FacebookTools.h"
#include "server/account/facebook/ImgBufMgr.h"

namespace glacet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The id of one friend. Its leading 1015 is how the data folder test below recognises picture
// files.
constexpr const char* kAnna = "10150000000001";

class Facebook : public AccountTest {
protected:
    void SetUp() override {
        Launch();
        ASSERT_TRUE(LogIn("facebook"));
    }

    static FacebookManager& Manager() { return *FacebookManager::Instance(); }
};

TEST_F(Facebook, PicturesAreDownloadedIntoPlainFilesOnly) {
    ASSERT_TRUE(Drive("wait 0.5"));
    EXPECT_TRUE(Data().FriendTextureDic.contains(kAnna));

    std::vector<int> widths;
    // A callback without a picture is noted as width 0, which keeps it apart from no callback.
    const ImgBufMgr::ResponseImgDelegate note(
        this, [&](const std::shared_ptr<Texture>& picture, int, const std::string&) {
            widths.push_back(picture ? picture->Width() : 0);
        });
    ImgBufMgr& pictures = *ImgBufMgr::Instance();
    const std::string url = ImgBufMgr::GetFbURL(kAnna);
    EXPECT_THAT(url, HasSubstr("/v8.0/10150000000001/picture?width=50&height=50&access_token="));
    // The uid becomes the name of the file, so an empty name, a path that leaves the folder and
    // the name of an existing file must be turned down.
    for (const char* uid : {"", "..", "../escaped", "preferences.db"}) pictures.GetImg(url, uid, note, 0, "");
    for (const char* fault : {"drop", "rubbish"}) AddFault(fmt::format("/picture {} 1", fault));
    for (int download = 0; download < 3; ++download) pictures.GetFBImg(kAnna, note);
    ASSERT_TRUE(Drive("wait 0.5"));
    // Seven requests lead to two callbacks, one without a picture and one with a picture 96 wide.
    EXPECT_THAT(widths, ElementsAre(0, 96));
    EXPECT_TRUE(Files::Exists(dataFolder.Path() / kAnna));
}

TEST_F(Facebook, TheDataFolderHoldsNoTokenAndNoFileThatAPictureCouldReplace) {
    // The token is read while the manager still exists; the files are searched after Quit, when
    // the app has finished with them.
    const std::string token = Manager().AccessToken();
    Quit();
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
        const std::string name = entry.path().filename();
        if (!entry.is_regular_file() || name.starts_with("1015")) continue;
        // Picture files are named by bare ids. A dot in the name of each other file keeps the two
        // kinds from colliding.
        EXPECT_THAT(name, HasSubstr("."));
        EXPECT_EQ(Files::Read(entry.path())->find(token), std::string::npos) << name;
    }
}

TEST_F(Facebook, AppRequestsReportWhomTheyReached) {
    std::vector<std::string> results;
    // The empty entry between the commas is dropped, hence two friends and not three.
    FacebookTools::AppRequest("1,,2", "Help", "Keys")->Subscribe(this, [&](const std::string& raw) {
        results.push_back(raw);
    });
    ASSERT_TRUE(Drive("# shows: To 2 friends\n click Send_Button"));
    for (const char* button : {"Send_Button", "Close_Button"}) {
        // The 7 is handed back untouched with the answer. Sending returns the ids joined by a
        // comma; closing returns false and an empty list, which leaves the trailing space in
        // "false 7 ".
        Manager().AppRequest({"3", "4"}, "Keys", "Help", 7,
                             {this, [&](bool isFound, int type, const std::string& ids) {
                                  results.push_back(fmt::format("{} {} {}", isFound, type, ids));
                              }});
        ASSERT_TRUE(Drive(fmt::format("click {}", button)));
    }
    EXPECT_THAT(results,
                ElementsAre(standin::Backend::AppRequestResult({"1", "2"}), "true 7 3,4", "false 7 "));
}

TEST_F(Facebook, AFailedFriendsQueryKeepsTheFriends) {
    AddFault("/me/friends 500 1");
    AnswerOnce("/me/friends", R"({"error":"busy"})");
    AnswerOnce("/me/friends", R"({"data":[{"id":"1"}]})");
    std::vector<std::string> answers;
    for (int query = 0; query < 3; ++query) {
        Manager().Request_FriendList({this, [&](bool isUsable, const FacebookManager::FriendList& friends) {
                                          answers.push_back(fmt::format("{} {}", isUsable, friends.size()));
                                      }});
    }
    Manager().Request_UserName(kAnna, {this, [&](const std::string& name) { answers.push_back(name); }});
    ASSERT_TRUE(Drive("wait 0.1"));
    // The first two answers still count seven friends; only the reply with a data list replaces
    // them, by one. The flag alone does not tell whether the query failed.
    EXPECT_THAT(answers, ElementsAre("true 7", "false 7", "true 1", "Anna"));
}

TEST_F(Facebook, OnlyARealLogoutCallsBack) {
    int calls = 0;
    for (int logout = 0; logout < 2; ++logout) {
        Manager().Logout({this, [&] { ++calls; }});
        ASSERT_TRUE(Drive("wait 1"));
    }
    // The second logout finds nobody logged in and must not call back.
    EXPECT_EQ(calls, 1);
    // With the token gone, the URL ends after the height and has no access_token part.
    EXPECT_THAT(ImgBufMgr::GetFbURL(kAnna), testing::EndsWith("height=50"));
}

}  // namespace
}  // namespace glacet
