#include "server/account/deletion/DeleteAccountManager.h"

#include "framework/app/CoreServices.h"
#include "platform/device/Device.h"
#include "server/account/AuthMgr.h"
#include "server/account/deletion/DeleteAccountConst.h"
#include "server/account/facebook/FacebookManager.h"
#include "server/net/NetMgr.h"
#include "server/protocol/Packets.h"
#include "server/protocol/Results.h"

namespace glacet {
namespace {

using FailCallback = IDeleteAccountManager::FailCallback;

std::string IdentifierIf(bool applies, LoginKind kind) {
    return applies ? IdentifierOf(kind) : "";
}

/// The handler of a reply of which only the code matters.
template <class Reply>
auto ReportTo(Action<> success, FailCallback fail) {
    return [success = std::move(success), fail = std::move(fail)](const NetResult& result) {
        if (result.Status != NetStatusType::OK) return;
        const auto reply = result.GetJSonData<Reply>();
        const int code = reply ? reply->ReturnCode : NetResult::kUnreadable;
        if (code == NetResult::kSuccess) return success();
        fail(code, result.ErrorMessage());
    };
}

}  // namespace

bool DeleteAccountManager::IsEnableDeleteButton() const {
    if (Device::Platform() == TargetPlatform::Editor || DeleteAccountData->DebugEnableWithdrawButton)
        return true;
    return Device::Platform() == TargetPlatform::Ios && _enableWithdrawButton;
}

void DeleteAccountManager::RequestDeleteAccount(Action<> successCallback, FailCallback failCallback) {
    Protocols::DeleteAccount packet;
    packet.withdraw_mode = DeleteAccountConst::Request;
    packet.guest_identifier = IdentifierOf(LoginKind::GUEST);
    packet.apple_identifier = IdentifierIf(AuthMgr::IsAppleLogin(), LoginKind::APPLE);
    packet.facebook_identifier = FacebookManager::Instance()->UserId();
    packet.facebook_access_token = FacebookManager::Instance()->AccessToken();
    CoreServices::Net()->Send(packet)->Subscribe(
        this, ReportTo<DeleteAccountResult>(std::move(successCallback), std::move(failCallback)));
}

void DeleteAccountManager::RequestCheckAccount(LoginKind authType, Action<> successCallback,
                                               Action<std::int64_t> withdrawAccountCallback,
                                               FailCallback failCallback) {
    Protocols::CheckDeleteAccount packet;
    packet.withdraw_mode = DeleteAccountConst::Check;
    packet.chk_provider = ProviderOf(authType);
    packet.chk_identifier = IdentifierOf(authType);
    CoreServices::Net()->Send(packet)->Subscribe(this, [=, this](const NetResult& result) {
        if (result.Status != NetStatusType::OK) return;
        const auto reply = result.GetJSonData<CheckDeleteAccountResult>();
        if (!reply || !reply->ReturnData) {
            const int code = result.IsSuccess() ? NetResult::kUnreadable : result.GetReturnCode();
            return failCallback(code, result.ErrorMessage());
        }
        _enableWithdrawButton = reply->ReturnData->ButtonEnable == 1;
        if (reply->ReturnCode == NetResult::kSuccess) return successCallback();
        if (reply->ReturnCode == DeleteAccountConst::WithdrawAccount) {
            return withdrawAccountCallback(reply->ReturnData->RemainSec);
        }
        failCallback(reply->ReturnCode, reply->ReturnData->Message);
    });
}

NetResultStream DeleteAccountManager::RequestCancelAccount(DeleteAccountPlatformType accountType,
                                                           Action<> successCallback,
                                                           FailCallback failCallback) {
    Protocols::CancelDeleteAccount packet;
    packet.withdraw_mode = DeleteAccountConst::Cencel;
    packet.guest_identifier = IdentifierOf(LoginKind::GUEST);
    packet.apple_identifier = IdentifierIf(accountType == DeleteAccountPlatformType::Apple, LoginKind::APPLE);
    packet.facebook_identifier =
        IdentifierIf(accountType == DeleteAccountPlatformType::Facebook, LoginKind::FACE_BOOK);
    NetResultStream results = CoreServices::Net()->Send(packet);
    results->Subscribe(
        this, ReportTo<CancelDeleteAccountResult>(std::move(successCallback), std::move(failCallback)));
    return results;
}

}  // namespace glacet
