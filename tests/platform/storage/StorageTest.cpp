#include <csignal>

#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/Resources.h"
#include "support/RuntimeTest.h"

namespace glacet {
namespace {

namespace fs = std::filesystem;
using StorageTest = RuntimeTest;

TEST_F(StorageTest, ValuesOutliveTheRunEachInItsOwnStore) {
    const std::string awkward("'); DROP TABLE entry; --\0김", 28);
    Preferences().SetInt("count", -3);
    Preferences().SetFloat("ratio", 0.1f);
    Preferences().SetString(awkward, awkward);
    Preferences().SetString("digits", "007");
    Preferences().SetString("empty", "");
    Preferences().SetInt("gone", 1);
    Preferences().Delete("gone");
    SaveGame().SetBool("music", false);
    Restart();

    EXPECT_EQ(Preferences().GetInt("count"), -3);
    EXPECT_EQ(Preferences().GetFloat("ratio"), 0.1f);
    EXPECT_EQ(Preferences().GetString(awkward), awkward);
    EXPECT_EQ(Preferences().GetString("digits"), "007");
    EXPECT_EQ(Preferences().GetInt("digits", 5), 5);
    EXPECT_EQ(Preferences().GetString("empty", "fallback"), "");
    EXPECT_FALSE(Preferences().Has("gone"));
    EXPECT_FALSE(Preferences().Has("music"));

    Preferences().DeleteAll();
    Restart();
    EXPECT_FALSE(Preferences().Has("count"));
    EXPECT_FALSE(SaveGame().GetBool("music", true));
}

TEST_F(StorageTest, AValueSurvivesAKill) {
    const auto setAndDie = [] {
        Preferences().SetInt("level", 12);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(setAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Preferences().GetInt("level"), 12);
}

TEST_F(StorageTest, ADamagedStoreIsSetAsideAndStartsAgain) {
    const std::string garbage(5000, 'x');
    dataFolder.Write("preferences.db", garbage);
    Preferences().SetInt("level", 2);
    Restart();
    EXPECT_EQ(Preferences().GetInt("level"), 2);
    EXPECT_EQ(Files::Read(dataFolder.Path() / "preferences.db.corrupt"), garbage);
}

TEST_F(StorageTest, AStoreThatCannotBeWrittenSaysSoAndServesTheRun) {
    dataFolder.Write("file", "");
    KeyValueStore store(dataFolder.Path() / "file/store.db");
    store.SetInt("level", 2);
    EXPECT_EQ(store.GetInt("level"), 2);
    EXPECT_EQ(log.errors.size(), 1);
}

TEST_F(StorageTest, AFileIsReplacedWholeOrNotAtAll) {
    const fs::path file = Files::DataDir() / "new/folder/file";
    ASSERT_TRUE(Files::Write(file, "old"));
    {
        Files::Draft abandoned(file);
        EXPECT_TRUE(abandoned.Append("half"));
    }
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_FALSE(Files::Write(file / "below", "x"));
    EXPECT_FALSE(Files::Write(file.parent_path(), "x"));
    EXPECT_FALSE(Files::Read(file.parent_path()));
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(Files::DataDir()), {}), 3);

    ASSERT_TRUE(Files::Write(file, ""));
    EXPECT_EQ(Files::Read(file), "");
}

TEST(FileNames, OnlyThoseThatStayInTheirFolderArePlain) {
    for (const char* name : {"ad.mp4?v=2", "..a", "김"}) EXPECT_TRUE(Files::IsPlainName(name)) << name;
    const std::string bad[] = {"", ".", "..", "a/b", "/a", "..\\a", {"a\0b", 3}, std::string(256, 'a')};
    for (const std::string& name : bad) EXPECT_FALSE(Files::IsPlainName(name)) << name;
}

TEST_F(StorageTest, ResourcesLoadAtOnceOrOverSeveralFrames) {
    const std::string text(600'000, 't');
    dataFolder.Write("data/Data/Table.xml", "\xEF\xBB\xBF" + text);
    dataFolder.Write("outside.json", "{}");
    options.assetsDir = dataFolder.Path();
    Restart();
    EXPECT_EQ(Resources::LoadText("Data/Table"), text);
    EXPECT_FALSE(Resources::LoadText("../outside"));

    const auto table = Resources::LoadTextAsync("Data/Table");
    const auto missing = Resources::LoadTextAsync("Data/Missing");
    EXPECT_FALSE(missing->isDone);
    Frames(1);
    EXPECT_TRUE(missing->isDone && !missing->text);
    EXPECT_TRUE(!table->isDone && table->progress > 0 && table->progress < 1);
    Frames(2);
    EXPECT_TRUE(table->isDone && table->progress == 1);
    EXPECT_EQ(table->text, text);
}

}  // namespace
}  // namespace glacet
