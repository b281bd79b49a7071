/// Where the list of promoted apps comes from, and who is asking.
#pragma once

#include <string>

namespace glacet::OmbrixSDK::CPM {

enum class BuildType { android, aws, ios };
enum class DataType { xml, json };
enum class LogActionType { install, hit, impression };

/// As they are sent.
const char* NameOf(BuildType type);
const char* NameOf(DataType type);
const char* NameOf(LogActionType type);

class ICpmSetting {
public:
    virtual ~ICpmSetting() = default;

    /// The address of the list.
    [[nodiscard]] virtual std::string GetBannerUrl() const = 0;
    [[nodiscard]] virtual std::string GetLogUrl() const = 0;
    [[nodiscard]] virtual std::string GetGameCode() const = 0;
    [[nodiscard]] virtual std::string GetDeviceKey() const = 0;
    [[nodiscard]] virtual DataType GetDataType() const = 0;
    [[nodiscard]] virtual BuildType GetBuildType() const = 0;
};

/// This game's, on the server of the setting `promotion_list_server`.
class CpmSettings final : public ICpmSetting {
public:
    [[nodiscard]] std::string GetBannerUrl() const override;
    [[nodiscard]] std::string GetLogUrl() const override;
    [[nodiscard]] std::string GetGameCode() const override { return "QV"; }
    [[nodiscard]] std::string GetDeviceKey() const override;
    [[nodiscard]] DataType GetDataType() const override { return DataType::json; }
    [[nodiscard]] BuildType GetBuildType() const override;
};

}  // namespace glacet::OmbrixSDK::CPM
