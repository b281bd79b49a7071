/*
 * Shows the skip text between the engine's two finale events, and passes a click on the button to
 * the engine.
 */
#include "screens/play/SkipFinaleUI.h"

#include "board/engine/GameEngine.h"
#include "platform/scene/Properties.h"
#include "platform/ui/Button.h"

namespace glacet {

void SkipFinaleUI::Configure(const Properties& properties) {
    _skipTextObject = properties.Object("skipTextObject");
    properties.Ref<Button>("skip_Button")->OnClick.Add(this, &SkipFinaleUI::OnSkipButtonClicked);
}

// Has to run before the button can be pressed, for the engine pointer is null until then.
void SkipFinaleUI::Init(GameEngine* gameEngine) {
    _gameEngine = gameEngine;
    gameEngine->RxFinaleStarted().Subscribe(this, &SkipFinaleUI::OnFinaleStarted);
    gameEngine->RxFinaleEnded().Subscribe(this, &SkipFinaleUI::OnFinaleEnded);
}

void SkipFinaleUI::OnFinaleStarted(bool /*cleared*/) const {
    _skipTextObject->SetActive(true);
}

// The flag is ignored, so the text goes after either ending.
void SkipFinaleUI::OnFinaleEnded(bool /*cleared*/) const {
    _skipTextObject->SetActive(false);
}

void SkipFinaleUI::OnSkipButtonClicked() const {
    _gameEngine->SkipFinale();
}

}  // namespace glacet
