#include "pieces/specials/CombineGemFactory.h"

#include "board/engine/GameEngine.h"

namespace glacet {

CombineGemFactory::CombineGemFactory(GemContainer* gemContainer, GameEngine* engine,
                                     IceContainer* iceContainer)
    : Owner(engine->Level()), _obj{gemContainer, engine, this, iceContainer} {}

// TODO(pieces): the special gems.
BaseGem* CombineGemFactory::createCombineGem(std::string_view, std::string_view, int, int) {
    return nullptr;
}
BaseGem* CombineGemFactory::initDoubleCombineGem(std::string_view, int, int, std::string_view) {
    return nullptr;
}
BaseGem* CombineGemFactory::createDoubleCombineGem(BaseGem*, BaseGem*, int, int) {
    return nullptr;
}
void CombineGemFactory::showArea(int, int) {}
BaseGem* CombineGemFactory::clickCombineGem(int, int) {
    return nullptr;
}
void CombineGemFactory::checkDestory(BaseGem*) {}
bool CombineGemFactory::checkCombineGem() {
    return false;
}
int CombineGemFactory::checkChangeGems(bool) {
    return 0;
}
int CombineGemFactory::endGame() {
    isClear = true;
    return 0;
}
std::vector<BaseGem*> CombineGemFactory::getCombineGems() const {
    return {};
}

}  // namespace glacet
