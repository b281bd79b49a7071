/// The app's routine runner. There is one: a second destroys its own object.
#pragma once

#include "framework/sdk/ICoroutineManager.h"
#include "platform/scene/Component.h"

namespace glacet {

class CoroutineManager final : public Component, public ICoroutineManager {
public:
    /// The live runner, or else a new one that survives scene loads.
    static CoroutineManager* Instance();

    RoutineHandle Coroutine(Routine routine) override { return StartCoroutine(std::move(routine)); }
    void Stop(RoutineHandle routine) override { routine.Stop(); }

private:
    void Awake() override;
};

}  // namespace glacet
