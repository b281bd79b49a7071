/// Asks the game server to delete an account, whether one is pending deletion, and to cancel that. The server
/// keeps the state; a request that gets no reply calls nothing.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/RuntimeLocal.h"
#include "server/account/LoginKind.h"
#include "server/net/ISender.h"

namespace glacet {

struct DeleteAccountFlags {
    /// The debug console's way to the delete button on any platform.
    bool DebugEnableWithdrawButton = false;
};
inline RuntimeLocal<DeleteAccountFlags> DeleteAccountData;

class IDeleteAccountManager {
public:
    /// The return code and the server's message.
    using FailCallback = Action<int, const std::string&>;

    virtual ~IDeleteAccountManager() = default;

    virtual void SetWithdrawButton(bool enableButton) = 0;
    virtual void SetWithdrawDay(int day) = 0;
    /// The days between a request and the deletion.
    [[nodiscard]] virtual int GetWithdrawDay() const = 0;
    [[nodiscard]] virtual bool IsEnableDeleteButton() const = 0;

    /// For the device's guest account and every platform that is logged in.
    virtual void RequestDeleteAccount(Action<> successCallback, FailCallback failCallback) = 0;
    /// Success means that the account is not pending; otherwise the seconds that it has left are told.
    virtual void RequestCheckAccount(LoginKind authType, Action<> successCallback,
                                     Action<std::int64_t> withdrawAccountCallback,
                                     FailCallback failCallback) = 0;
    /// The stream completes when the request is over, also without a reply.
    virtual NetResultStream RequestCancelAccount(DeleteAccountPlatformType accountType,
                                                 Action<> successCallback, FailCallback failCallback) = 0;
};

class DeleteAccountManager final : public Owner, public IDeleteAccountManager {
public:
    void SetWithdrawButton(bool enableButton) override { _enableWithdrawButton = enableButton; }
    void SetWithdrawDay(int day) override { _withdrawDay = day; }
    [[nodiscard]] int GetWithdrawDay() const override { return _withdrawDay; }
    [[nodiscard]] bool IsEnableDeleteButton() const override;

    void RequestDeleteAccount(Action<> successCallback, FailCallback failCallback) override;
    void RequestCheckAccount(LoginKind authType, Action<> successCallback,
                             Action<std::int64_t> withdrawAccountCallback,
                             FailCallback failCallback) override;
    NetResultStream RequestCancelAccount(DeleteAccountPlatformType accountType, Action<> successCallback,
                                         FailCallback failCallback) override;

private:
    static constexpr int kDefaultWithdrawDays = 12;

    bool _enableWithdrawButton = false;
    int _withdrawDay = kDefaultWithdrawDays;
};

}  // namespace glacet
