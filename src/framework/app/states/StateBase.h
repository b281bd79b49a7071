/// One stay in a state of the app. `StateMgr` makes a new one for every switch and owns it until the next.
#pragma once

#include <memory>
#include <string_view>

#include "framework/app/states/State.h"
#include "framework/ui/UiType.h"
#include "platform/inject/Container.h"
#include "platform/render/PreparedPictures.h"
#include "platform/scene/Component.h"

namespace glacet {

/// Owns the states' routines, which outlive the state that started them.
class AsyncProcessor final : public Component {};

class StateBase : public IInitializable, public Owner {
public:
    void Initialize() final { Init(); }

    /// Empty for a state without a scene.
    [[nodiscard]] virtual std::string_view GetSceneName() const = 0;
    /// `Base` for a state without a main screen.
    [[nodiscard]] virtual UiType GetSceneUiType() const = 0;

    virtual void Init() {}
    /// Runs once the state's scene has loaded.
    virtual void Enter() {}
    /// Also runs for a state that is left while its scene is loading, and so was never entered.
    virtual void Exit() {}

    /// What the main screen is opened with; `Enter` may set it.
    std::shared_ptr<IUiParam> SceneUiUiParam;

protected:
    static RoutineHandle StartCoroutine(Routine routine);

    /// Null without a parameter of that class.
    template <class T>
    [[nodiscard]] T* GetParam() const {
        return dynamic_cast<T*>(_stateParam.get());
    }

private:
    friend class StateMgr;

    std::shared_ptr<IStateParam> _stateParam;
    PreparedPictures _prepared;
};

}  // namespace glacet
