#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/architecture/architecture.h"
#include "game/architecture/save_system.h"
#include "game/common/helper.h"
#include "game/vocabulary/i_persistent.h"
#include "platform/persistence/save_serializer.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/task.h"

namespace SaveTests {

// A saved system with a number and a text; its defaults come from Initialise.
class Wallet : public Architecture::ASystem, public Architecture::IPersistent {
public:
    IDLE_TYPE_NAME("SaveTests.Wallet")
    int Gold = 0;
    std::string Owner;
    bool ThrowOnSave = false;

    void Initialise() override {
        Gold = 200;
        Owner = "new player";
    }
    void Save(const Platform::SaveFileSettings& settings) override {
        if (ThrowOnSave) throw std::runtime_error("wallet refused to save");
        Platform::SaveSerializer::Save(Architecture::Core::Helper::GetSaveKey(*this, "Gold"), Gold, settings);
        Platform::SaveSerializer::Save(Architecture::Core::Helper::GetSaveKey(*this, "Owner"), Owner, settings);
    }
    void Load(const Platform::SaveFileSettings& settings) override {
        Gold = Platform::SaveSerializer::Load(Architecture::Core::Helper::GetSaveKey(*this, "Gold"), 200, settings);
        Owner = Platform::SaveSerializer::Load(Architecture::Core::Helper::GetSaveKey(*this, "Owner"),
                                               std::string("new player"), settings);
    }
};

// A second saved system, after the first in the container, holding a list.
class Shelf : public Architecture::ASystem, public Architecture::IPersistent {
public:
    IDLE_TYPE_NAME("SaveTests.Shelf")
    std::vector<int> Items;
    // How many of the next loads raise an error.
    int FailingLoads = 0;
    std::vector<std::string>* Calls = nullptr;

    void Initialise() override { Items = {}; }
    void Save(const Platform::SaveFileSettings& settings) override {
        if (Calls) Calls->push_back("Shelf.Save");
        Platform::SaveSerializer::Save(Architecture::Core::Helper::GetSaveKey(this, "Items"), Items, settings);
    }
    void Load(const Platform::SaveFileSettings& settings) override {
        if (Calls) Calls->push_back("Shelf.Load");
        if (FailingLoads > 0) {
            --FailingLoads;
            throw std::runtime_error("shelf could not read its items");
        }
        Items = Platform::SaveSerializer::Load(Architecture::Core::Helper::GetSaveKey(this, "Items"),
                                               std::vector<int>{}, settings);
    }
};

// The save system first, then the saved systems, as the game's container orders them.
class Container : public Architecture::Architecture<Container> {
public:
    static constexpr std::string_view TypeFullName = "SaveTests.Container";

protected:
    friend class Architecture::Architecture<Container>;
    void Init() override {
        AddSystem(std::make_unique<::Architecture::Core::SaveSystem>());
        AddSystem(std::make_unique<Wallet>());
        AddSystem(std::make_unique<Shelf>());
    }
};

inline Architecture::Core::SaveSystem& Saves() {
    return *Container::Interface()->GetSystem<Architecture::Core::SaveSystem>();
}
inline Wallet& TheWallet() { return *Container::Interface()->GetSystem<Wallet>(); }
inline Shelf& TheShelf() { return *Container::Interface()->GetSystem<Shelf>(); }

// A new process: the container and the serializer's cache start again.
inline void Restart() {
    Container::ResetForTests();
    Platform::SaveSerializer::ClearCache();
    Container::Interface();
}

// Steps frames until the task completes (service answers arrive through the main-thread queue).
template <class T>
T Await(Platform::Task<T> task, int maxFrames = 200) {
    for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) Platform::Runtime::Current().StepFrame(1.0f / 60.0f);
    if (!task.IsCompleted()) throw std::logic_error("task did not complete");
    return task.Result();
}

inline void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Platform::Runtime::Current().StepFrame(1.0f / 60.0f);
}

}  // namespace SaveTests
