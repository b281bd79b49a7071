/// Stands between the network and the servers, and spoils exchanges as the faults and options say.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "standin/backend/Backend.h"
#include "standin/backend/http/Reply.h"

namespace glacet::standin::backend {

class FaultInjector {
public:
    void Add(Fault fault) { _faults.push_back(std::move(fault)); }
    void Clear() { _faults.clear(); }

    /// What the client gets. `serve` carries the request out, and is not called if it never arrives.
    Reply Pass(const std::string& path, const BackendOptions& options, const std::function<Reply()>& serve);

    /// Reads "PATH KIND [TIMES]"; see `Backend::AddFault`.
    static std::optional<Fault> Parse(std::string_view words);

private:
    std::optional<Fault> Take(std::string_view path);
    std::optional<Fault> ByChance(const std::string& path, const BackendOptions& options);

    std::vector<Fault> _faults;
    std::map<std::string, int> _drawsByPath;
};

}  // namespace glacet::standin::backend
