/// Holds the tutorial table for the whole run, as one list of steps for each level and location.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "board/tutorial/TutorialData.h"
#include "framework/app/MonoSingleton.h"
#include "framework/app/states/State.h"

namespace glacet {

class TutorialManager final : public MonoSingleton<TutorialManager> {
public:
    /// Reads the shipped table. One that is missing or broken leaves the game without tutorials.
    void SetData();
    /// Not while a tutorial is showing, which points into the old table.
    void SetData(std::vector<TutorialData> rows);
    /// For authors: writes the table, sorted, to `Resources/Data` in the data folder.
    void SaveData() const;

    /// In the order of their ids; null if there are none.
    [[nodiscard]] std::vector<TutorialModel>* GetModel(int gid, int location);
    [[nodiscard]] static bool CheckAvailable(const TutorialModel& model);

    /// Only in `Play` does a step show its picture and take over the board.
    State SceneState = State::None;

private:
    void Awake() override { SetData(); }

    std::vector<TutorialData> _tutorialDatas;
    std::map<std::pair<int, int>, std::vector<TutorialModel>> _modelDic;
};

}  // namespace glacet
