#pragma once
// Weak handles to scene objects and components.
// A Ref reads as empty from the moment its target is destroyed, even before its memory goes.
#include <memory>

namespace host {

// Shared between a scene entity and every Ref to it; outlives the entity.
struct LifeToken {
    bool alive = true;
};

// Base of everything a Ref may point to.
class Identity {
public:
    Identity() : token(std::make_shared<LifeToken>()) {}
    Identity(const Identity&) = delete;
    Identity& operator=(const Identity&) = delete;
    virtual ~Identity() { token->alive = false; }

    bool IsAlive() const { return alive; }
    const std::shared_ptr<LifeToken>& Token() const { return token; }

protected:
    void MarkDead() { alive = token->alive = false; }

private:
    std::shared_ptr<LifeToken> token;
    bool alive = true;  // the token's flag, kept here too: the frame's walks ask it of everything
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr(target) {
        if (target) token = target->Token();
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return token && token->alive ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        token.reset();
        ptr = nullptr;
    }

    // Same target (both empty counts as equal).
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    std::shared_ptr<LifeToken> token;
    T* ptr = nullptr;
};

}  // namespace host
