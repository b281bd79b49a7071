/// The system's sheet for handing a file to another app.
#pragma once

#include <filesystem>
#include <string>

namespace glacet {

struct SharedFile {
    std::filesystem::path file;
    std::string subject;
    std::string text;
};

class IShareSheet {
public:
    virtual ~IShareSheet() = default;

    /// Nothing tells what the player then does with it.
    virtual void Share(const SharedFile& shared) = 0;
};

}  // namespace glacet
