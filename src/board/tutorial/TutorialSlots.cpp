/*
 * Finds the levels that teach a given id and registers the slot as a target for the first step of
 * their tutorials. Boosters and items differ only in the table that is searched, so the same id
 * can mean a different lesson in each.
 */
#include "board/tutorial/TutorialSlots.h"

#include <array>
#include <span>

#include "board/tutorial/TutorialScreen.h"

namespace glacet::TutorialSlots {
namespace {

struct Lesson {
    int iid;
    int level;
};

constexpr auto kBoosterLessons = std::to_array<Lesson>({{.iid = 1, .level = 6}});
constexpr auto kItemLessons =
    std::to_array<Lesson>({{.iid = 3, .level = 8}, {.iid = 2, .level = 17}, {.iid = 5, .level = 19}});

void Register(std::span<const Lesson> lessons, int iid, SceneObject& slot) {
    TutorialScreen* screen = TutorialScreen::Instance();
    for (const Lesson& lesson : lessons) {
        // The search goes on after a match, so one id may be listed for several levels. Without a
        // screen nothing is registered.
        if (screen && lesson.iid == iid) screen->RegisterSpot(lesson.level, &slot, 0);
    }
}

}  // namespace

void RegisterBooster(int iid, SceneObject& slot) {
    Register(kBoosterLessons, iid, slot);
}

void RegisterItem(int iid, SceneObject& slot) {
    Register(kItemLessons, iid, slot);
}

}  // namespace glacet::TutorialSlots
