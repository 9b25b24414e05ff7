#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/game_object.h"
#include "platform/runtime/task.h"

namespace Platform {

class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    ~Scene();

    const std::string& Name() const { return _name; }
    bool IsLoaded() const { return _loaded; }
    std::vector<GameObject*> RootObjects() const;

    template <class T>
    void Collect(std::vector<T*>& out, bool includeInactive) const {
        for (const auto& root : _roots) root->CollectInChildren<T>(out, includeInactive);
    }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Lifecycle;

    void AddRoot(std::unique_ptr<GameObject> object, int index = -1);
    std::unique_ptr<GameObject> TakeRoot(GameObject* object);

    std::string _name;
    bool _loaded = false;
    // Loaded beside the others; the active scene stays the one loaded alone.
    bool _additive = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

enum class LoadSceneMode { Single, Additive };

// Scenes by key from registered builders; one scene is active, and a persistent scene holds the
// objects marked to survive scene changes.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    void Register(const std::string& key, Builder builder);
    bool HasScene(const std::string& key) const;

    // Single replaces the loaded scenes (persistent objects stay), additive loads beside them:
    // every object of the new scene is built, then creation and enable callbacks run; first-frame
    // callbacks follow on the next frame. Logs an error and returns nothing for an unknown key.
    Scene* LoadScene(const std::string& key, LoadSceneMode mode = LoadSceneMode::Single);
    Task<Scene*> LoadSceneAsync(const std::string& key, LoadSceneMode mode = LoadSceneMode::Single);

    // Told after every scene load, once the new scene's creation and enable callbacks have run.
    using SceneLoadedListener = std::function<void(Scene*, LoadSceneMode)>;
    int AddSceneLoadedListener(SceneLoadedListener listener);

    Scene* ActiveScene();
    // The first loaded scene of that name, or none.
    Scene* FindLoadedScene(const std::string& name) const;
    // Whether the scene is still loaded; safe to ask of a scene that is gone.
    bool IsLoaded(const Scene* scene) const;
    // Unloads a loaded scene: its objects are destroyed at the end of the frame. False when the
    // scene is not loaded.
    bool UnloadScene(Scene* scene);
    Scene& PersistentScene() { return *_persistent; }
    Scene* SceneForNewObjects();

    // Moves a root object (or the root of the given object) to the persistent scene.
    void MarkPersistent(GameObject* object);

    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& scene : _scenes) scene->Collect<T>(out, includeInactive);
        _persistent->Collect<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    // Every object of every scene, in tree order (persistent last).
    std::vector<GameObject*> AllObjects() const;
    // The root objects of every scene in the same order, dead ones included.
    std::vector<GameObject*> AllRoots() const;
    // Where an object stands in that order: its scene's place, then its sibling index at each level
    // from the root down. Objects compare in tree order by these.
    std::vector<int> TreePlace(const GameObject* object) const;
    GameObject* FindByName(const std::string& name) const;

    void DestroyAllImmediately();
    // Drops scenes that were replaced and whose objects are all gone.
    void RemoveUnloadedScenes();

private:
    std::map<std::string, Builder> _builders;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    Scene* _building = nullptr;
    std::vector<std::pair<int, SceneLoadedListener>> _sceneLoadedListeners;
    int _nextSceneLoadedId = 1;
};

}  // namespace Platform
