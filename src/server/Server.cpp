/*
 * Registers the server's component types and binds its remaining services, one instance each, in
 * the current container.
 */
#include "server/Server.h"

#include "platform/inject/Container.h"
#include "platform/scene/Template.h"
#include "server/account/AuthMgr.h"
#include "server/account/apple/AppleLoginMgr.h"
#include "server/account/apple/AppleLoginUI.h"
#include "server/account/apple/AuthenticationServices.h"
#include "server/account/deletion/DeleteAccountManager.h"
#include "server/account/facebook/FacebookManager.h"
#include "server/net/AppInfo.h"
#include "server/net/NetMgr.h"
#include "server/player/DataMgr.h"
#include "server/player/InGameContinueDataManager.h"
#include "server/player/ResultOutbox.h"
#include "server/player/TimeMgr.h"
#include "server/store/BillMgr.h"
#include "server/store/ReceiptOutbox.h"

namespace glacet {

void RegisterServerComponents() {
    RegisterComponents<AppInfo, NetMgr, DataMgr, TimeMgr, BillMgr>();
    RegisterComponents<AuthMgr, FacebookManager, AppleLoginMgr, AppleLoginUI, AuthenticationServices>();
}

// Has to run before the player's data arrives, because AuthMgr then injects both outboxes. The
// first two services are bound together with an interface, the outboxes under their own type
// alone.
void InstallServer() {
    Container& container = Container::Current();
    container.BindSingle<InGameContinueDataManager, IInGameContinueDataManager>();
    container.BindSingle<DeleteAccountManager, IDeleteAccountManager>();
    container.BindSingle<ReceiptOutbox>();
    container.BindSingle<ResultOutbox>();
}

}  // namespace glacet
