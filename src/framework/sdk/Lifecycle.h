/// The moments that an SDK service can ask to be told of. The last step is `IDisposable`.
#pragma once

#include "platform/inject/Container.h"

namespace glacet::Ombrix {

using glacet::IInitializable;

class IPreInitializable {
public:
    virtual ~IPreInitializable() = default;
    virtual void PreInitialize() = 0;
};

class ITick {
public:
    virtual ~ITick() = default;
    virtual void Tick() = 0;
};

class IApplicationFocus {
public:
    virtual ~IApplicationFocus() = default;
    virtual void OnApplicationFocus(bool hasFocus) = 0;
};

class IApplicationPause {
public:
    virtual ~IApplicationPause() = default;
    virtual void OnApplicationPause(bool pauseStatus) = 0;
};

class IApplicationQuit {
public:
    virtual ~IApplicationQuit() = default;
    virtual void OnApplicationQuit() = 0;
};

}  // namespace glacet::Ombrix
