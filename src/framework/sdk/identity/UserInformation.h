/// Identities that hold whatever ids they are given.
#pragma once

#include <string>
#include <utility>

#include "framework/sdk/identity/IUserInformation.h"
#include "platform/device/Device.h"

namespace glacet::Ombrix::UserId {

// Keeps the two ids as plain strings that the setters overwrite and the getters copy out, so a
// caller sees a change on its next read. An instance made without arguments holds two empty ids,
// for which the inherited validity checks answer false until ids are set.
class UserInformation : public IUserInformation {
public:
    UserInformation() = default;
    UserInformation(std::string userId, std::string pUserId)
        : _userId(std::move(userId)), _pUserId(std::move(pUserId)) {}

    [[nodiscard]] std::string UserId() const override { return _userId; }
    void SetUserId(std::string userId) override { _userId = std::move(userId); }
    [[nodiscard]] std::string PUserId() const override { return _pUserId; }
    void SetPUserId(std::string pUserId) override { _pUserId = std::move(pUserId); }

private:
    std::string _userId;
    std::string _pUserId;
};

/// Starts with the device's identifier as both.
class DefaultUserInformation final : public UserInformation {
public:
    // Calls the device once for each id; a later setter can make them differ.
    DefaultUserInformation() : UserInformation(Device::UniqueIdentifier(), Device::UniqueIdentifier()) {}
};

}  // namespace glacet::Ombrix::UserId
