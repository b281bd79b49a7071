/// The states outside a level.
#pragma once

#include "framework/app/states/StateBase.h"

namespace glacet {

/// Has neither a scene nor a screen.
class StartState final : public StateBase {
public:
    // With no name, `StateMgr` loads nothing and enters the state within the call to `Change`.
    [[nodiscard]] std::string_view GetSceneName() const override { return {}; }
    [[nodiscard]] UiType GetSceneUiType() const override { return UiType::Base; }

    void Init() override;
    void Enter() override;
    void Exit() override;
};

class TitleState final : public StateBase {
public:
    [[nodiscard]] std::string_view GetSceneName() const override { return "TitleScene"; }
    // The title's screen and preparation are registered under this same type, so the two places
    // must change together.
    [[nodiscard]] UiType GetSceneUiType() const override { return UiType::TitleSceneUi; }

    void Init() override;
    void Enter() override;
    void Exit() override;
};

class LobbyState final : public StateBase {
public:
    [[nodiscard]] std::string_view GetSceneName() const override { return "LobbyScene"; }
    [[nodiscard]] UiType GetSceneUiType() const override { return UiType::LobbySceneUi; }

    void Init() override;
    void Enter() override;
    void Exit() override;

private:
    // Static, because the routine runs on the shared `AsyncProcessor` and may outlast the state:
    // it must not touch the state's members.
    static Routine CoTimeOut();
};

}  // namespace glacet
