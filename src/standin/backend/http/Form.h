/// Takes the fields out of queries and forms, URL-encoded or multipart.
#pragma once

#include <string_view>

#include "standin/backend/Backend.h"

namespace glacet::standin::backend {

/// The pairs of a query or a URL-encoded form.
Request::Fields DecodePairs(std::string_view text);

/// The fields in a request's query and in its body, if that is a form. What is malformed is left out.
Request::Fields DecodeFields(const Request& request);

}  // namespace glacet::standin::backend
