/*
 * Works out which login is in force and translates a LoginKind into identifiers, names and
 * platforms.
 */
#include "server/account/LoginKind.h"

#include <array>

#include "platform/device/Device.h"
#include "server/account/apple/AppleLoginMgr.h"
#include "server/account/deletion/DeleteAccountConst.h"
#include "server/account/facebook/FacebookManager.h"

namespace glacet {
namespace {

struct Traits {
    std::string_view name;
    std::string_view provider;
    DeleteAccountPlatformType platform;
};

const Traits& TraitsOf(LoginKind kind) {
    // The rows follow the order of LoginKind, whose value is the index. The platform needs its own
    // column because the enums are numbered differently: FACE_BOOK is 1, but Facebook is 3. A
    // value outside the table makes at() throw.
    static constexpr std::array<Traits, 3> kTraits{{
        {"GUEST", DeleteAccountConst::ProviderGuest, DeleteAccountPlatformType::Guest},
        {"FACE_BOOK", DeleteAccountConst::ProviderFacebook, DeleteAccountPlatformType::Facebook},
        {"APPLE", DeleteAccountConst::ProviderApple, DeleteAccountPlatformType::Apple},
    }};
    return kTraits.at(static_cast<std::size_t>(kind));
}

}  // namespace

LoginKind CurrentLoginKind() {
    // The managers are gone once the app quits, and the last analytics events may still ask.
    const FacebookManager* facebook = FacebookManager::Instance();
    // Facebook is asked first, so it wins when both services are logged in.
    if (facebook && facebook->IsLogin()) return LoginKind::FACE_BOOK;
    const AppleLoginMgr* apple = AppleLoginMgr::Instance();
    return apple && apple->IsLogin() ? LoginKind::APPLE : LoginKind::GUEST;
}

// For Facebook and Apple the manager has to exist still, as it is used without a test; a kind just
// returned by CurrentLoginKind meets that.
std::string IdentifierOf(LoginKind kind) {
    if (kind == LoginKind::FACE_BOOK) return FacebookManager::Instance()->UserId();
    if (kind == LoginKind::APPLE) return AppleLoginMgr::Instance()->UserID();
    return Device::UniqueIdentifier();
}

std::string_view ProviderOf(LoginKind kind) {
    return TraitsOf(kind).provider;
}

std::string_view NameOf(LoginKind kind) {
    return TraitsOf(kind).name;
}

DeleteAccountPlatformType PlatformOf(LoginKind kind) {
    return TraitsOf(kind).platform;
}

}  // namespace glacet
