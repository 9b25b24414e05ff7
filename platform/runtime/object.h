#pragma once

#include <memory>
#include <string>

namespace Platform {

// Shared by an object and every handle to it; cleared the moment the object is destroyed.
struct LifeToken {
    bool Alive = true;
};

// Base of scene objects and components.
class Object {
public:
    Object() = default;
    virtual ~Object() {
        if (_life) _life->Alive = false;
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return _alive; }
    // Made at the first handle taken: most objects of a large scene never get one.
    const std::shared_ptr<LifeToken>& Life() const {
        if (!_life) _life = std::make_shared<LifeToken>(LifeToken{_alive});
        return _life;
    }

protected:
    friend class Lifecycle;
    void MarkDead() {
        _alive = false;
        if (_life) _life->Alive = false;
    }

private:
    mutable std::shared_ptr<LifeToken> _life;
    // The token's answer kept beside the object: asked of every object every frame.
    bool _alive = true;
};

// A liveness-checked handle: reads as none once its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object) {
        if (object) _life = object->Life();
    }
    template <class U>
    Ref(const Ref<U>& other) : _life(other.LifeOf()), _object(other.Unchecked()) {}

    T* Get() const { return (_life && _life->Alive) ? _object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() {
        _life.reset();
        _object = nullptr;
    }

    // Identity of the referenced object, alive or not.
    bool Is(const T* object) const { return _object == object && object != nullptr; }
    // The same object, still alive: a new object made where a destroyed one stood is another.
    bool Holds(const T* object) const { return object != nullptr && Get() == object; }
    bool operator==(const Ref& other) const { return _object == other._object; }

    const std::shared_ptr<LifeToken>& LifeOf() const { return _life; }
    T* Unchecked() const { return _object; }

private:
    std::shared_ptr<LifeToken> _life;
    T* _object = nullptr;
};

}  // namespace Platform
