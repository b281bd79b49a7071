/// The three ways to be known to the game server, and the name that each goes by there.
#pragma once

#include <string>
#include <string_view>

namespace glacet {

enum class LoginKind { GUEST, FACE_BOOK, APPLE };

/// The platform of an account, as account deletion counts them.
enum class DeleteAccountPlatformType { None, Guest, Apple, Facebook };

/// Facebook while it is logged in, else Apple while it is signed in, else the device.
LoginKind CurrentLoginKind();

/// The user id at that service, or the device's own.
std::string IdentifierOf(LoginKind kind);
/// "DEVICE", "FACEBOOK" or "APPLE".
std::string_view ProviderOf(LoginKind kind);
std::string_view NameOf(LoginKind kind);
DeleteAccountPlatformType PlatformOf(LoginKind kind);

}  // namespace glacet
