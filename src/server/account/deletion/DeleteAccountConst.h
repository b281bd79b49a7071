/// The fixed words and numbers of account deletion.
#pragma once

#include <string_view>

namespace glacet::DeleteAccountConst {

/// The check's code for an account that is pending deletion.
inline constexpr int WithdrawAccount = 3001;
/// What the player has to type.
inline constexpr std::string_view Confirm = "CONFIRM";

/// The values of `withdraw_mode`.
inline constexpr std::string_view Request = "set";
inline constexpr std::string_view Cencel = "rmv";
inline constexpr std::string_view Check = "chk";

inline constexpr std::string_view ProviderGuest = "DEVICE";
inline constexpr std::string_view ProviderApple = "APPLE";
inline constexpr std::string_view ProviderFacebook = "FACEBOOK";

}  // namespace glacet::DeleteAccountConst
