/// Putting web addresses together and taking them apart.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glacet {

/// Names and values, in the order in which they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Escapes every byte but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);
/// "name=value&name=value", as in a query or a URL-encoded form.
std::string EncodeForm(const FormFields& fields);
/// Adds the fields to whatever query the address has.
std::string WithQuery(std::string_view url, const FormFields& fields);

/// The address of `path` on a server as the settings name it: a bare host means https, and exactly one "/"
/// joins the two. An empty server gives an empty address.
std::string JoinUrl(std::string_view server, std::string_view path = {});

/// Whether the address begins with "http://" or "https://", the only schemes that are ever fetched.
bool IsWebUrl(std::string_view url);

}  // namespace glacet
