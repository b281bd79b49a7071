/// A card of the friends bar: a friend with their level and a bonus to collect, or a place in a level's
/// ranking. It is used again as the bar scrolls, so whatever arrives late checks whom it shows by then.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "screens/friends/RankData.h"

namespace glacet {

class Image;
class RawImage;
class Text;
class UiTmpLocaleSet;

class UiRankSlot final : public Component {
public:
    /// The coins that a reply to `Collect_FriendBonus` grants; nothing if it names none.
    static std::optional<int> getCollectCoin(std::string_view xml);

    void Configure(const Properties& properties) override;
    void Init(std::shared_ptr<RankData> data);

private:
    void LoadPicture();
    void SetRankingImage(const RankData& data) const;
    void ShowFriend(const RankData& data) const;

    void Clk_CollectBtn();
    void Collect(const std::shared_ptr<RankData>& card, const std::string& dialogResult);

    RawImage* _user_Image = nullptr;
    Image* _medal_Image = nullptr;
    UiTmpLocaleSet* _name_Text = nullptr;
    SceneObject* _collect_Button = nullptr;
    Text* _collectLevel_Text = nullptr;
    Text* _collectCnt_Text = nullptr;
    std::shared_ptr<RankData> _data;
};

}  // namespace glacet
