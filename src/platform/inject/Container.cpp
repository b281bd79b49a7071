/*
 * Makes bound objects when they are first asked for, remembers them, and takes them down in
 * reverse order. Every lookup goes through `Find`, the one place where a provider is called;
 * `Require` adds a fatal error for a type that is not bound. An object made while another is being
 * made is kept first, so it is also disposed and destroyed after the one that needed it.
 */
#include "platform/inject/Container.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/RuntimeLocal.h"
#include "platform/core/Strings.h"

namespace glacet {
namespace {

RuntimeLocal<Container> container;

}  // namespace

Container& Container::Current() {
    return *container;
}

Container::~Container() {
    // All are disposed while every owned object still exists, so `Dispose` may use the others. The
    // owned ones are then popped one by one, because a vector does not promise in which order it
    // destroys its items.
    for (std::size_t i = _disposables.size(); i-- > 0;) _disposables[i]->Dispose();
    while (!_owned.empty()) _owned.pop_back();
}

void Container::Start() {
    // The list is emptied before the first call, so an `Initialize` may bind more classes without
    // disturbing the loop; those wait for the next `Start`.
    for (const auto& initialize : std::exchange(_initializers, {})) initialize();
}

void Container::Bind(const std::type_info& type, std::function<void*()> provide) {
    // A replaced binding starts without an object, so the new provider is called even if the old
    // one already was.
    _bindings.insert_or_assign(type, Binding{std::move(provide)});
}

void* Container::Find(const std::type_info& type) {
    const auto found = _bindings.find(type);
    if (found == _bindings.end()) return nullptr;

    // The reference stays valid while `provide` looks up or binds other types, because a map does
    // not move its entries.
    Binding& binding = found->second;
    if (!binding.object) {
        // The flag is still set if making the object leads back to its own type, as when A injects
        // B and B injects A. That ends in a clear message instead of endless recursion.
        if (std::exchange(binding.isBeingMade, true)) Fatal(TypeName(type) + " needs itself to be made.");
        binding.object = binding.provide();
        binding.isBeingMade = false;
    }
    return binding.object;
}

void* Container::Require(const std::type_info& type) {
    void* object = Find(type);
    if (!object) Fatal(TypeName(type) + " is not bound.");
    return object;
}

void SignalBus::RequireDeclared(const std::type_info& signal) const {
    if (std::ranges::count(_declared, std::type_index(signal)) == 0)
        Fatal(TypeName(signal) + " is not declared.");
}

}  // namespace glacet
