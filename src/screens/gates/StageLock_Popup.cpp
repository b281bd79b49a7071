#include "screens/gates/StageLock_Popup.h"

#include "framework/app/CoreServices.h"
#include "framework/app/states/StateMgr.h"
#include "framework/services/Tools.h"
#include "framework/ui/UiMgr.h"
#include "framework/ui/popups/Message_Popup.h"
#include "platform/ui/Text.h"
#include "screens/friends/Ask_Popup.h"
#include "screens/friends/UiFbReqButton.h"
#include "screens/gates/UiLockStage_Slot.h"
#include "screens/lobby/Stages.h"
#include "screens/store/GemExchange.h"
#include "screens/store/Store_Popup.h"
#include "screens/store/UiBuyButton.h"
#include "server/account/AuthMgr.h"
#include "server/net/NetMgr.h"
#include "server/player/DataMgr.h"
#include "server/player/TimeMgr.h"
#include "server/protocol/Packets.h"

namespace glacet {
namespace {

constexpr int kGemsPerKey = 3;

bool IsInLevel() {
    return CoreServices::State()->CurState() == State::Play;
}

void AskForKeys() {
    Ask_Popup::AskPopupParam param;
    param.type = Ask_Popup::AskType::ForKey;
    CoreServices::Ui()->OpenPopup<Ask_Popup>(UiType::ASk, param);
}

void AskForKeysOnceInLobby() {
    StateMgr* states = CoreServices::State();
    const auto once = std::make_shared<Subscription>();
    *once = states->OnChange.Add(states, [once](State entered) {
        once->Dispose();
        if (entered == State::Lobby) AskForKeys();
    });
}

// Keys that are paid for stay the player's if the gate then fails to open, so that the next try only opens
// it. A success without the player's new balance may be a damaged reply, and proves no purchase.
NetResultStream BuyKeys(int stage, int count) {
    NetResultStream results = ExchangeGems("gate", "1", count);
    results->Subscribe(CoreServices::Data(), [stage](const NetMgr::Result& result) {
        if (result.IsSuccess() && result.GetReturnData<Member>("member"))
            CoreServices::Data()->SetStageKey(stage, Stages::kKeysPerGate);
    });
    return results;
}

// What the server has done is recorded even if the popup is gone by then. A success that does not carry the
// opened gate is no proof that it opened.
NetResultStream OpenGateOf(int stage) {
    Protocols::Stage_Open packet;
    const std::string gate = std::to_string(stage + 1);
    packet.tid = gate;
    NetResultStream results = CoreServices::Net()->Send(packet);
    results->Subscribe(CoreServices::Data(), [stage, gate](const NetMgr::Result& result) {
        auto opened =
            result.IsSuccess() ? result.GetReturnData<TboxOpenHistory>("tbox_open_data") : std::nullopt;
        if (!opened) return;
        DataMgr* data = CoreServices::Data();
        data->SetPlayerChanges(result);
        data->SetStageKey(stage, Stages::kKeysPerGate);
        data->TboxOpenHistoryDic[gate] = std::move(*opened);
    });
    return results;
}

void TellNotOpened(std::string msg) {
    Message_Popup::MessageParam param;
    param.title = "Gate Still Shut";
    param.msg = std::move(msg);
    param.isNotice = true;
    CoreServices::Ui()->OpenPopup<Message_Popup>(UiType::Message, param);
}

}  // namespace

void StageLock_Popup::OpenFor(int stageLv, Action<bool> closeCallback) {
    StageLockParam param;
    param.type =
        CoreServices::Data()->GetStageKey(stageLv) >= Stages::kKeysPerGate ? State::Open : State::Unlock;
    param.stageLv = stageLv;
    param.closeCallback = std::move(closeCallback);
    CoreServices::Ui()->OpenPopup<StageLock_Popup>(UiType::StageLock, param);
}

void StageLock_Popup::Init() {
    if (const auto* param = GetParam<StageLockParam>()) _param = *param;
    OnClick("Open_Button", [this] { Clk_OpenBtn(); });
    OnClick("Ask_Button", [this] { Clk_AskBtn(); });
    OnClick("Ok_Button", [this] { Close(); });
    Element<UiFbReqButton>("FbRequest_Button")->Init({this, [this] { Close(); }}, "");

    Element<UiBuyButton>("BuyUnlock_Button")
        ->OnClickAsObservable()
        .Subscribe(this, &StageLock_Popup::Clk_BuyBtn);
}

void StageLock_Popup::Enter() {
    SetUi(_param.type);
}

void StageLock_Popup::Exit() {
    const bool isOpen = Stages::IsGateOpenTo(_param.stageLv + 1);
    if (!isOpen && IsInLevel()) CoreServices::State()->Change(glacet::State::Lobby);
    _param.closeCallback(isOpen);
}

void StageLock_Popup::SetUi(State type) {
    // The server would refuse to open any other gate, after the keys were paid for.
    const bool isAhead = Stages::IsGateAhead(_param.stageLv + 1);
    const bool isLock = type != State::Open;
    const bool hasFriends = AuthMgr::IsFbLoginWithFriendPermission();
    Element<SceneObject>("FbRequest_Button")->SetActive(isAhead && isLock && !hasFriends);
    Element<SceneObject>("Ask_Button")->SetActive(isAhead && isLock && hasFriends);
    Element<SceneObject>("BuyUnlock_Button")->SetActive(isAhead && isLock);
    Element<UiBuyButton>("BuyUnlock_Button")->Init(CurrencyType::Gem, GetNeedGemCnt(), "Unlock");
    Element<SceneObject>("Open_Button")->SetActive(isAhead && !isLock);
    Element<SceneObject>("Ok_Button")->SetActive(!isAhead);
    if (!isAhead) Element<Text>("Msg_Text")->text = NotAheadText();
    Element<SceneObject>("KeyCountGroup")->SetActive(type == State::Unlock_Timer);
    if (type == State::Unlock_Timer) FollowFreeKeyTimer();

    const int keyCnt = CoreServices::Data()->GetStageKey(_param.stageLv);
    LogInfo("StageLock_Popup / SetUi() / StageLv: {}, KeyCnt: {}", _param.stageLv, keyCnt);
    SetLockSlot(keyCnt, isLock);
}

void StageLock_Popup::SetLockSlot(int keyCnt, bool isLock) const {
    for (int slot = 1; slot <= Stages::kKeysPerGate; ++slot) {
        Element<UiLockStage_Slot>(fmt::format("StageLock_Slot_{}", slot))
            ->Init(nullptr, isLock && slot > keyCnt);
    }
}

void StageLock_Popup::FollowFreeKeyTimer() {
    const auto show = [text = Element<Text>("CountDown_Text")](std::int64_t seconds) {
        text->text = Tools::SecToHour(seconds);
    };
    show(0);
    if (const auto timer = CoreServices::Time()->GetTimeData(TimeMgr::kFreeKeyTimer)) {
        timer->curSecTime.Subscribe(this, show);
    }
}

std::string StageLock_Popup::NotAheadText() const {
    if (Stages::IsGateOpenTo(_param.stageLv + 1)) return "This gate is open.";
    return fmt::format("Win every level of stage {}\nto open this gate.", _param.stageLv);
}

int StageLock_Popup::MissingKeys() const {
    return std::max(Stages::kKeysPerGate - CoreServices::Data()->GetStageKey(_param.stageLv), 0);
}

int StageLock_Popup::GetNeedGemCnt() const {
    return kGemsPerKey * MissingKeys();
}

void StageLock_Popup::Clk_AskBtn() {
    // Closing leaves the level, and a popup that was opened now would go with it.
    if (IsInLevel()) {
        AskForKeysOnceInLobby();
        return Close();
    }
    Close();
    AskForKeys();
}

void StageLock_Popup::Clk_OpenBtn() {
    if (CoreServices::Data()->User.Gem() >= GetNeedGemCnt()) return Clk_BuyBtn(true);
    Store_Popup::Open(Store_Popup::StoreType::Gem);
}

void StageLock_Popup::Clk_BuyBtn(bool isBuyable) {
    // The cover comes off between the purchase and the opening, which leaves time for a second press.
    if (!isBuyable || std::exchange(_isOpening, true)) return;
    if (MissingKeys() == 0) return OpenGate();
    // The gate is asked to open only once the keys are the player's. A purchase without a reply has been
    // told already, with the balance that the server has; a refused one is told here.
    const NetResultStream bought = BuyKeys(_param.stageLv, MissingKeys());
    bought->Subscribe(this, [](const NetMgr::Result& result) {
        if (!result.IsSuccess()) TellNotOpened("The keys could not be bought just now.\nNo gem was spent.");
    });
    bought->WhenCompleted(this, [this] {
        if (MissingKeys() == 0) return OpenGate();
        _isOpening = false;
        SetUi(_param.type);
    });
}

void StageLock_Popup::OpenGate() {
    const NetResultStream results = OpenGateOf(_param.stageLv);
    results->Subscribe(this, [this](const NetMgr::Result&) {
        if (!Stages::IsGateOpenTo(_param.stageLv + 1))
            TellNotOpened("The gate could not be opened just now.\nWhat you paid for is kept.");
    });
    results->WhenCompleted(this, [this] {
        _isOpening = false;
        if (Stages::IsGateOpenTo(_param.stageLv + 1)) return Close();
        SetUi(MissingKeys() > 0 ? _param.type : State::Open);
    });
}

}  // namespace glacet
