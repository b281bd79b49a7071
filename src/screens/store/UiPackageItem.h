/// The picture of a paid item, and how many of it an offer holds. Its template is `Widgets/PackageItem`.
#pragma once

#include "platform/scene/Component.h"

namespace glacet {

class Image;
class Text;

class UiPackageItem final : public Component {
public:
    void Configure(const Properties& properties) override;
    void Init(int iid, int count);

private:
    Image* _item_Image = nullptr;
    Text* _cnt_Text = nullptr;
};

}  // namespace glacet
