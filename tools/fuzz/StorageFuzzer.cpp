// The files that the client reads back from its data folder. The first byte of an input chooses the file,
// and the rest is its content:
//
//   0  the analytics events that were not sent, read at the start of a session and written back;
//   1  a key-value store (the preferences and the save game), whose values are then read and written;
//   2  the receipts that wait for the game server's answer, as their value in the preferences holds them;
//   3  a settings file over the shipped defaults, as `--config` names it;
//   4  a picture that was downloaded before, such as a friend's portrait or a promotion's.
//
// Whatever a file holds, reading it must neither crash nor lose what can be read, and what is written back
// must read the same.

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "Support.h"
#include "ads/analytics/OmbrixAnalyticsLocalBackUp.h"
#include "app/SettingsFile.h"
#include "app/StartError.h"
#include "platform/core/Runtime.h"
#include "platform/render/Texture.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/JsonMap.h"
#include "platform/storage/KeyValueStore.h"
#include "server/protocol/BuyJewel.h"

namespace glacet::fuzz {
namespace {

enum class Kind { Analytics, Store, Receipts, Settings, Picture, Count };

[[noreturn]] void Report(std::string_view what) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

std::filesystem::path Place(std::string_view name, std::string_view content) {
    std::filesystem::path file = DataFolder() / name;
    std::error_code ignored;
    std::filesystem::remove_all(DataFolder() / "fuzz", ignored);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string Text(const Ombrix::Analytics::AppEventQueue& queue) {
    return DumpJson(ToJson(queue));
}

void ReadAnalytics(std::string_view content) {
    using Ombrix::Analytics::OmbrixAnalyticsLocalBackUp;
    const std::filesystem::path file = Place("AppEventRestore.json", content);
    std::filesystem::remove(file.string() + ".corrupt");
    OmbrixAnalyticsLocalBackUp backUp;
    const auto queue = backUp.LoadRestoreData();
    backUp.SaveRestoreFile(queue);
    const auto again = backUp.LoadRestoreData();
    if (Text(again) != Text(queue))
        Report("The events that were written back read differently: " + Text(queue));
    std::filesystem::remove(file);
}

void ReadStore(std::string_view content) {
    const std::filesystem::path file = Place("fuzz/store.db", content);
    const int errorsBefore = LoggedErrors();
    {
        KeyValueStore store(file);
        Keep(store.GetInt("max_level"));
        Keep(store.GetFloat("volume"));
        Keep(store.GetBool("b_saved"));
        Keep(store.GetString("IAP_Unanswered_1"));
        store.SetString("IAP_Unanswered_1", "[]");
        store.SetInt("max_level", 1);
        if (store.GetInt("max_level") != 1) Report("A value that was set is not read back");
        store.Delete("b_saved");
    }
    // Unless it said that it could not, the store has written what was set, and opens again as it was left.
    const KeyValueStore reopened(file);
    if (LoggedErrors() == errorsBefore && reopened.GetInt("max_level") != 1) Report("A value set was lost");
}

void ReadReceipts(std::string_view content) {
    const Json packets = ParseJson(content).value_or(Json());
    if (!packets.is_array()) return;
    for (const Json& stored : packets.get<Json::array_t>()) {
        if (const auto packet = TryMap<Protocols::BuyJewel>(stored)) {
            // A receipt that was read goes out again as it was stored.
            if (!TryMap<Protocols::BuyJewel>(packet->GetJObject())) Report("A receipt cannot be read back");
        }
    }
}

void ReadSettings(std::string_view content) {
    const std::filesystem::path file = Place("settings.json", content);
    try {
        const Settings settings =
            LoadSettings(Runtime::Current().Options().assetsDir / "data/settings.json", file, {});
        Keep(settings.Int("clock.skip_seconds"));
        Keep(settings.String("game_server"));
    } catch (const StartError&) {
        // Refused with a reason, as a start with this file would be.
    }
}

void ReadPicture(std::string_view content) {
    const std::shared_ptr<Texture> picture = Texture::Load(Place("fuzz/1234567", content));
    Keep(picture);
}

}  // namespace
}  // namespace glacet::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace glacet::fuzz;
    if (size == 0) return 0;
    EnsureRuntime();
    const std::string_view content = AsText(data + 1, size - 1);
    switch (static_cast<Kind>(data[0] % static_cast<int>(Kind::Count))) {
        case Kind::Analytics: ReadAnalytics(content); break;
        case Kind::Store: ReadStore(content); break;
        case Kind::Receipts: ReadReceipts(content); break;
        case Kind::Settings: ReadSettings(content); break;
        case Kind::Picture: ReadPicture(content); break;
        case Kind::Count: break;
    }
    return 0;
}
