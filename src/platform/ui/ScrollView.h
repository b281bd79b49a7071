/// A window on content that is longer than its object. It is dragged, glides on when let go, springs back
/// from beyond its ends, and follows the wheel.
///
///     <ScrollView direction="vertical" reversed="false" content="Content"/>
///
/// `direction` is `vertical` or `horizontal`. The content starts at the top or the left; when `reversed`, at
/// the bottom or the right. `content` is a child whose `size` gives the length; the view places it and
/// stretches it across.
#pragma once

#include "platform/reactive/Event.h"
#include "platform/ui/Mask.h"

namespace glacet {

class ScrollView : public Mask {
public:
    ScrollView() { blocksTouches = true; }

    void Configure(const Properties& properties) override;

    /// How far the content has moved from its start, in units.
    [[nodiscard]] float Offset() const { return _offset; }
    [[nodiscard]] float MaxOffset() const;
    /// Goes there at once, or as near as the content allows.
    void SetOffset(float offset);
    /// Brings an object of the content to the middle of the view.
    void Reveal(const SceneObject& object);
    [[nodiscard]] bool IsGliding() const;
    [[nodiscard]] SceneObject* Content() const { return _content; }

    /// For the pointer. Movements are in the world.
    [[nodiscard]] bool IsAlong(Vec2 movement) const;
    void Grab();
    void Drag(Vec2 movement);
    void LetGo() { _isHeld = false; }
    void Turn(float notches);

    Event<float> OnScrolled;

protected:
    void ReadDirection(const Properties& properties);
    void SetContent(SceneObject* content);
    /// Holds a child to the start of its parent, `distance` further on, stretched across.
    void PlaceAlong(SceneObject& child, float distance) const;
    [[nodiscard]] float& Along(Vec2& vector) const { return _isHorizontal ? vector.x : vector.y; }
    [[nodiscard]] float LengthOf(const SceneObject& object) const;
    /// Called every frame, and whenever the offset is set.
    virtual void ShowContent();

private:
    void OnDisable() override { _isHeld = false; }
    void LateUpdate() override;
    void Glide(float seconds);
    void MoveTo(float offset);
    /// The way in which the content runs.
    [[nodiscard]] Vec2 Forward() const;
    [[nodiscard]] float Overshoot() const;

    Handle<SceneObject> _content;
    bool _isHorizontal = false;
    bool _isReversed = false;
    bool _isHeld = false;
    float _offset = 0;
    float _velocity = 0;
};

}  // namespace glacet
