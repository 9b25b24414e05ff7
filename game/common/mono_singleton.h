#pragma once

#include <exception>
#include <string>

#include "game/vocabulary/type_name.h"
#include "platform/core/log.h"
#include "platform/core/static_resets.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"

namespace Architecture::Core {

// A scene-component singleton: the first instance wins, later duplicates destroy their objects and
// Init runs once per T. T declares its dotted TypeFullName for the messages.
template <class T>
class MonoSingleton : public Platform::Component {
public:
    static T* instance() {
        RegisterReset();
        if (T* live = m_Instance.Get()) return live;
        T* found = Platform::Runtime::Current().Scenes().template FindObjectOfType<T>();
        Platform::GameObject* temporary = nullptr;
        if (!found) {
            Platform::Log::Write(Platform::LogLevel::Warning,
                                 "No instance of " + Name() + ", a temporary one is created.");
            _isTemporaryInstance = true;
            found = CreateTemporary(temporary);
            if (!found) {
                Platform::Log::Write(Platform::LogLevel::Error, "Problem during the creation of " + Name());
                return nullptr;
            }
        }
        m_Instance = found;
        if (!_isInitialized) {
            _isInitialized = true;
            static_cast<MonoSingleton*>(found)->Init();
        }
        if (temporary) temporary->SetActive(true);
        return found;
    }

    static bool isTemporaryInstance() { return _isTemporaryInstance; }

    static void ResetForTests() {
        m_Instance.Reset();
        _isTemporaryInstance = false;
        _isInitialized = false;
    }

protected:
    // The creation callback; a subclass that adds its own calls this first.
    void Awake() override {
        RegisterReset();
        T* self = static_cast<T*>(this);
        if (!m_Instance) {
            m_Instance = self;
        } else if (m_Instance.Get() != self) {
            Platform::Log::Write(Platform::LogLevel::Warning,
                                 "Another instance of " + Name() + " is already exist! Destroying self...");
            Platform::Destroy(GetGameObject());
            return;
        }
        if (!_isInitialized) {
            Platform::Runtime::Current().Scenes().MarkPersistent(GetGameObject());
            _isInitialized = true;
            static_cast<MonoSingleton*>(m_Instance.Get())->Init();
        }
    }

    // One-time set-up of the instance.
    virtual void Init() {}

    // A subclass that adds its own calls this too.
    void OnApplicationQuit() override { m_Instance.Reset(); }

private:
    static std::string Name() { return std::string(FullNameOf<T>()); }

    static void RegisterReset() {
        static const bool registered = (Platform::StaticResets::Register([] { ResetForTests(); }), true);
        (void)registered;
    }

    // Built inactive, so the instance is set and initialised by `instance` before its creation callback
    // runs; that callback then leaves the object in the current scene.
    static T* CreateTemporary(Platform::GameObject*& object) {
        try {
            object = Platform::GameObject::Create("Temp Instance of " + Name());
            object->SetActive(false);
            return object->AddComponent<T>();
        } catch (const std::exception&) {
            if (object) Platform::Destroy(object);
            object = nullptr;
            return nullptr;
        }
    }

    static inline Platform::Ref<T> m_Instance;
    static inline bool _isTemporaryInstance = false;
    static inline bool _isInitialized = false;
};

}  // namespace Architecture::Core
