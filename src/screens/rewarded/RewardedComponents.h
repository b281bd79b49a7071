/// Lets templates name the widgets that offer a reward for an advertisement.
#pragma once

namespace glacet {

void RegisterRewardedComponents();

}  // namespace glacet
