/*
 * Fills a card from one RankData and collects a friend's bonus through it. Init stores the data
 * first, since the picture, name, medal and button are all drawn from it. A press opens a dialog,
 * whose answer sends two separate requests: the gift, whose success restarts the waiting time, and
 * the bonus, whose reply names the coins. Both replies are subscribed under DataMgr and not under
 * the card, so the bookkeeping does not depend on what the card shows by then; only hiding the
 * button does.
 */
#include "screens/friends/UiRankSlot.h"

#include <array>

#include "framework/app/CoreServices.h"
#include "framework/ui/widgets/UiTmpLocaleSet.h"
#include "platform/core/Clock.h"
#include "platform/core/Utf8.h"
#include "platform/scene/Properties.h"
#include "platform/storage/Xml.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "screens/friends/FriendPicture.h"
#include "screens/friends/FriendRequests.h"
#include "server/account/facebook/ImgBufMgr.h"
#include "server/net/NetMgr.h"
#include "server/player/DataMgr.h"
#include "server/protocol/Packets.h"

namespace glacet {
namespace {

// 30 hours: 30 * 3600 = 108,000.
constexpr int kBonusSeconds = 108'000;
constexpr std::size_t kLongestName = 5;
constexpr std::array<std::string_view, 3> kMedals{"medal_gold", "medal_silver", "medal_bronze"};

// Counts code points and not bytes, so that the cut never splits a character of several bytes. A
// name of five stays whole, while "Robert" has six and becomes "Rober..".
std::string Shortened(const std::string& name) {
    const std::u32string letters = DecodeUtf8(name);
    return letters.size() <= kLongestName ? name : EncodeUtf8(letters.substr(0, kLongestName)) + "..";
}

// Keeps the card, FriendDic and Friends in step. A uid that is not in FriendDic changes nothing,
// not even the card.
void RestartBonus(RankData& card) {
    DataMgr& data = *CoreServices::Data();
    const auto entry = data.FriendDic.find(card.uid);
    if (entry == data.FriendDic.end()) return;
    entry->second.waiting = card.waiting = kBonusSeconds;
    card.endTime = Clock::Current().UnixSeconds() + kBonusSeconds;
    // The sorted list, from which the cards are made, holds copies.
    for (Member& member : data.Friends) {
        if (member.Uid == card.uid) member.waiting = kBonusSeconds;
    }
}

}  // namespace

std::optional<int> UiRankSlot::getCollectCoin(std::string_view xml) {
    const auto document = ParseXml(xml);
    if (!document) return std::nullopt;
    // If there are several such elements, the last one counts.
    const std::vector<pugi::xml_node> elements = ElementsNamed(*document, "GLACET");
    return elements.empty() ? std::nullopt : ParseInt(elements.back().attribute("collect_reward").value());
}

void UiRankSlot::Configure(const Properties& properties) {
    _user_Image = properties.Ref<RawImage>("user_Image");
    _medal_Image = properties.Ref<Image>("medal_Image");
    _name_Text = properties.Ref<UiTmpLocaleSet>("name_Text");
    _collectLevel_Text = properties.Ref<Text>("collectLevel_Text");
    _collectCnt_Text = properties.Ref<Text>("collectCnt_Text");
    _collect_Button = properties.Object("collect_Button");
    properties.Ref<Button>("collect_Button")->OnClick.Add(this, &UiRankSlot::Clk_CollectBtn);
}

void UiRankSlot::Init(std::shared_ptr<RankData> data) {
    _data = std::move(data);
    LoadPicture();
    _name_Text->text(Shortened(_data->userName));
    SetRankingImage(*_data);
    if (_data->type == RankData::DataType::User) return ShowFriend(*_data);
    // A card that showed a friend before may still have its button on, so it is switched off here.
    _collect_Button->SetActive(false);
    _collectLevel_Text->text = WithThousands(_data->score);
}

void UiRankSlot::LoadPicture() {
    // The picture from the login bridges the wait, in which the card would show its last friend's face.
    _user_Image->texture = FriendPicture(_data->uid);

    const auto show = [this, uid = _data->uid](const std::shared_ptr<Texture>& picture, int,
                                               const std::string&) {
        // If the card went from friend A to friend B during the request, the captured uid is still
        // A's and the picture is dropped. A null picture leaves the one set above.
        if (picture && uid == _data->uid) _user_Image->texture = picture;
    };
    ImgBufMgr::Instance()->GetFBImg(_data->uid, {this, show});
}

void UiRankSlot::SetRankingImage(const RankData& data) const {
    // Ranks count from 1 and the array from 0, so rank 2 takes index 1, "medal_silver". Ranks 0
    // and 4 show no medal, and never reach at(), which would throw.
    const bool hasMedal = data.rank >= 1 && data.rank <= std::ssize(kMedals);
    _medal_Image->Object().SetActive(hasMedal);
    if (hasMedal) _medal_Image->SetSprite(kMedals.at(data.rank - 1));
}

void UiRankSlot::ShowFriend(const RankData& data) const {
    const std::string& player = CoreServices::Data()->User.Uid;
    const std::int64_t secondsLeft = data.endTime - Clock::Current().UnixSeconds();
    LogInfo("UserRankSlot / Init() / UserUid: {}, FriendUid: {}, waitingTime: {}, Diff: {}", player, data.uid,
            data.waiting, secondsLeft);
    _collectLevel_Text->text = fmt::format("Lv.{}", data.lv);
    _collectCnt_Text->text = std::to_string(data.starPoint);
    // With an endTime of 1000 the button is hidden at 999 and shown from 1000 on. The player's own
    // card never gets it.
    _collect_Button->SetActive(secondsLeft <= 0 && data.uid != player);
}

void UiRankSlot::Clk_CollectBtn() {
    // Holds the data of the friend who was pressed, since _data may be another friend's when the
    // dialog is answered.
    const auto collect = [this, card = _data](const std::string& dialogResult) {
        Collect(card, dialogResult);
    };
    FriendRequests::ShowDialog({_data->uid}, {"Send coins!", "Help your friend out with coins"},
                               {this, collect});
}

void UiRankSlot::Collect(const std::shared_ptr<RankData>& card, const std::string& dialogResult) {
    // The replies can outlive the card, hence the handle, and the card can show another friend by
    // then, hence the uid.
    const auto hideButton = [slot = Handle<UiRankSlot>(this), card] {
        if (slot && slot->_data->uid == card->uid) slot->_collect_Button->SetActive(false);
    };
    FriendRequests::SendGift("normal", dialogResult)
        ->Subscribe(CoreServices::Data(), [card, hideButton](const NetMgr::Result& result) {
            if (!result.IsSuccess()) return;
            RestartBonus(*card);
            hideButton();
        });

    Protocols::Collect_FriendBonus packet;
    packet.target_uid = card->uid;
    CoreServices::Net()->Send(packet)->Subscribe(
        CoreServices::Data(), [hideButton](const NetMgr::Result& result) {
            // Without a number of coins nothing is credited, but the button is hidden all the
            // same.
            if (const auto coins = getCollectCoin(result.Data)) {
                CoreServices::Data()->User.SetReward(CurrencyType::Coin, *coins);
            }
            hideButton();
        });
}

}  // namespace glacet
