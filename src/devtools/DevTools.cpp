/*
 * Registers the component types of the console and of the test scenes in one place, so that the
 * caller needs none of their headers. A new component of the dev tools joins one of these lists.
 */
#include "devtools/DevTools.h"

#include "devtools/console/DebugConsole.h"
#include "devtools/console/DebugTools.h"
#include "devtools/console/LogView.h"
#include "devtools/scenes/DecoTest.h"
#include "devtools/scenes/SmallScenes.h"
#include "devtools/scenes/TestMain.h"
#include "devtools/scenes/TestMain2.h"
#include "devtools/scenes/TutorialTest.h"
#include "platform/scene/Template.h"

namespace glacet {

void RegisterDevToolsComponents() {
    RegisterComponents<DebugConsole, DebugTools, LogView>();
    RegisterComponents<TestMain, TutorialTest, TestMain2>();
    RegisterComponents<TestSceneMain, AtlasTest, DecoTest, ImageDownload, JsonTest, SpinTest>();
}

}  // namespace glacet
