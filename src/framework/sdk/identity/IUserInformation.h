/// Who the SDK's services report. `UserId` may change with a login, so read it at each use; `PUserId` is the
/// device's.
#pragma once

#include <string>

namespace glacet {

class IUserInformation {
public:
    virtual ~IUserInformation() = default;

    [[nodiscard]] virtual std::string UserId() const = 0;
    virtual void SetUserId(std::string userId) = 0;
    [[nodiscard]] virtual std::string PUserId() const = 0;
    virtual void SetPUserId(std::string pUserId) = 0;

    [[nodiscard]] bool IsUserIdValid() const { return !UserId().empty(); }
    [[nodiscard]] bool IsPUserIdValid() const { return !PUserId().empty(); }
};

}  // namespace glacet
