/*
 * Configure appends the named sprites, Awake shows the first, and FixedUpdate counts steps and
 * writes the sprite at `_index` whenever the count is full.
 */
#include "framework/ui/widgets/ImageAnimation.h"

#include "platform/scene/Properties.h"
#include "platform/ui/Image.h"

namespace glacet {

void ImageAnimation::Configure(const Properties& properties) {
    for (const std::string& name : properties.Words("sprites")) _sprites.push_back(RequireSprite(name));
    _spritePerFrame = properties.Int("spritePerFrame", _spritePerFrame);
    _loop = properties.Bool("loop", _loop);
    _destroyOnEnd = properties.Bool("destroyOnEnd", _destroyOnEnd);
}

void ImageAnimation::Awake() {
    _image = Object().GetComponent<Image>();
    if (_image && !_sprites.empty()) _image->sprite = _sprites.front();
}

void ImageAnimation::FixedUpdate() {
    // `_index` equals the size when the list is empty or has ended without looping. With 6 steps
    // per frame, five calls return here and the sixth passes.
    if (!_image || _index == _sprites.size() || ++_frame < _spritePerFrame) return;
    _frame = 0;
    _image->sprite = _sprites[_index];
    if (++_index < _sprites.size()) return;
    if (_loop) _index = 0;
    if (_destroyOnEnd) Object().Destroy();
}

}  // namespace glacet
