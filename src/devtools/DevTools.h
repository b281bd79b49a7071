/// The debug console and the test scenes. No other part of the game knows of them.
#pragma once

namespace glacet {

void RegisterDevToolsComponents();

}  // namespace glacet
