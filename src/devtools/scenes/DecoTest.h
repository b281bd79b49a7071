/// The scene "DecoTest": the parts of a slot as a chain of decorators, each of which shows what it wraps and
/// then itself. The scene only holds them.
#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace glacet {

class Button;

class DecoTest final : public Component {
public:
    class IDecoTest {
    public:
        virtual ~IDecoTest() = default;
        virtual void Show() = 0;
    };

    class DecoBase final : public IDecoTest {
    public:
        explicit DecoBase(SceneObject* bgImg);
        void Show() override;

    private:
        SceneObject* _bgImg;
    };

    class SlotDeco : public IDecoTest {
    public:
        SlotDeco& SetDeco(IDecoTest* deco);

    protected:
        IDecoTest* _baseDeco = nullptr;
    };

    /// Lays one object over what it wraps.
    class Layer final : public SlotDeco {
    public:
        Layer(IDecoTest* deco, SceneObject* part) : _part(part) { SetDeco(deco); }
        void Show() override;

    private:
        SceneObject* _part;
    };
    /// A text, and a picture.
    using Deco1 = Layer;
    using Deco2 = Layer;

    /// Shows nothing of what it wraps.
    class PlusBtn final : public SlotDeco {
    public:
        explicit PlusBtn(Button* plusBtn) : _plusBtn(plusBtn) {}
        void Show() override;

    private:
        Button* _plusBtn;
    };

    void Configure(const Properties& properties) override;

    std::optional<DecoBase> decoBase;
    std::optional<Deco1> deco1;
    std::optional<Deco2> deco2;
    std::optional<PlusBtn> plusBtn;
};

}  // namespace glacet
