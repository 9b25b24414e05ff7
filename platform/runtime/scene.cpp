/*
 * Keeps the scenes and the object trees they own, and builds, finds and unloads them. LoadScene
 * runs a registered builder, activates the result and tells the listeners. Unloading has two
 * steps: the scene is marked unloaded and its roots are destroyed, then RemoveUnloadedScenes drops
 * it once the roots are gone. The persistent scene is held apart from the list of scenes, so
 * loading and unloading others leaves it alone.
 */
#include "platform/runtime/scene.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/runtime/lifecycle.h"
#include "platform/runtime/runtime.h"

namespace Platform {

// Frees the roots in the body, while the scene's other members still exist.
Scene::~Scene() { _roots.clear(); }

// Leaves out roots that are destroyed but not yet freed, which the scene still owns. The result is
// a separate list, so callers can destroy roots while they walk it.
std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& r : _roots)
        if (r->IsAlive()) out.push_back(r.get());
    return out;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object, int index) {
    object->_scene = this;
    object->_parent = nullptr;
    // A negative or too large index means the end: with three roots, -1 and 7 both become 3.
    if (index < 0 || index > static_cast<int>(_roots.size())) index = static_cast<int>(_roots.size());
    _roots.insert(_roots.begin() + index, std::move(object));
}

// Hands ownership to the caller, or returns null when the object is not a root of this scene.
std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* object) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [object](const auto& p) { return p.get() == object; });
    if (it == _roots.end()) return nullptr;
    auto taken = std::move(*it);
    _roots.erase(it);
    return taken;
}

SceneManager::SceneManager() : _persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {
    _persistent->_loaded = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& key, Builder builder) { _builders[key] = std::move(builder); }

bool SceneManager::HasScene(const std::string& key) const { return _builders.count(key) > 0; }

Scene* SceneManager::LoadScene(const std::string& key, LoadSceneMode mode) {
    auto it = _builders.find(key);
    // An unknown key returns before any scene is touched, so a failed lookup leaves the current
    // scenes as they were.
    if (it == _builders.end()) {
        Log::Write(LogLevel::Error, "Scene '" + key + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) {
        for (auto& scene : _scenes) {
            scene->_loaded = false;
            for (GameObject* root : scene->RootObjects()) Destroy(root);
        }
    }
    auto scene = std::make_unique<Scene>(key);
    Scene* raw = scene.get();
    raw->_additive = mode == LoadSceneMode::Additive;
    _scenes.push_back(std::move(scene));
    // While this is set, SceneForNewObjects gives out the new scene although it isn't loaded yet,
    // and RemoveUnloadedScenes leaves it in place.
    _building = raw;
    try {
        it->second(*raw);
    } catch (const std::exception& e) {
        // The load still goes on: whatever the builder made before it threw is activated, and the
        // listeners are called.
        Log::Write(LogLevel::Exception, "Scene '" + key + "' builder failed: " + e.what());
    }
    _building = nullptr;
    // Marked loaded before activation, so code run by ActivateTree can already find the scene
    // through ActiveScene or FindLoadedScene.
    raw->_loaded = true;
    for (GameObject* root : raw->RootObjects()) Lifecycle::ActivateTree(root);
    // Copied because a listener may add or remove listeners; one removed by an earlier listener is
    // skipped.
    const auto listeners = _sceneLoadedListeners;
    for (const auto& [id, listener] : listeners) {
        const bool stillListening = std::any_of(_sceneLoadedListeners.begin(), _sceneLoadedListeners.end(),
                                                [id = id](const auto& entry) { return entry.first == id; });
        if (stillListening) listener(raw, mode);
    }
    return raw;
}

int SceneManager::AddSceneLoadedListener(SceneLoadedListener listener) {
    const int id = _nextSceneLoadedId++;
    _sceneLoadedListeners.emplace_back(id, std::move(listener));
    return id;
}

Task<Scene*> SceneManager::LoadSceneAsync(const std::string& key, LoadSceneMode mode) {
    // The whole load happens inside this call, so the task is already complete when returned, with
    // a null result for an unknown key.
    return Task<Scene*>::FromResult(LoadScene(key, mode));
}

// The newest loaded scene that isn't additive wins; additive ones count only when there is no
// other. With A loaded as Single and then B as Additive, the answer is A.
Scene* SceneManager::ActiveScene() {
    for (auto it = _scenes.rbegin(); it != _scenes.rend(); ++it)
        if ((*it)->_loaded && !(*it)->_additive) return it->get();
    for (auto it = _scenes.rbegin(); it != _scenes.rend(); ++it)
        if ((*it)->_loaded) return it->get();
    return nullptr;
}

Scene* SceneManager::FindLoadedScene(const std::string& name) const {
    for (const auto& scene : _scenes)
        if (scene->_loaded && scene->_name == name) return scene.get();
    return nullptr;
}

bool SceneManager::IsLoaded(const Scene* scene) const {
    return scene && std::any_of(_scenes.begin(), _scenes.end(),
                                [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene && s->_loaded; });
}

bool SceneManager::UnloadScene(Scene* scene) {
    if (!IsLoaded(scene)) return false;
    // Lookups stop finding the scene at once, and a second call for it returns false.
    scene->_loaded = false;
    for (GameObject* root : scene->RootObjects()) Destroy(root);
    return true;
}

Scene* SceneManager::SceneForNewObjects() {
    if (_building) return _building;
    if (Scene* active = ActiveScene()) return active;
    // The fallback scene is marked loaded, so later calls find it through ActiveScene and don't
    // make another.
    auto scene = std::make_unique<Scene>("Untitled");
    scene->_loaded = true;
    _scenes.push_back(std::move(scene));
    return _scenes.back().get();
}

void SceneManager::MarkPersistent(GameObject* object) {
    if (!object) return;
    while (object->Parent()) object = object->Parent();
    if (object->GetScene() == _persistent.get()) return;
    auto taken = object->DetachFromParent();
    if (!taken) return;
    // AddRoot sets the scene of the root alone, so the descendants need this recursive step.
    object->SetSceneRecursive(_persistent.get());
    _persistent->AddRoot(std::move(taken));
}

std::vector<GameObject*> SceneManager::AllObjects() const {
    std::vector<GameObject*> out;
    // Depth first, each parent ahead of its children. The lambda takes itself as an argument
    // because it has no name to recurse by. Objects awaiting destruction are included, hence the
    // IsAlive test in FindByName.
    auto walk = [&out](auto&& self, GameObject* o) -> void {
        out.push_back(o);
        for (GameObject* c : o->Children()) self(self, c);
    };
    for (const auto& scene : _scenes)
        for (const auto& root : scene->_roots) walk(walk, root.get());
    for (const auto& root : _persistent->_roots) walk(walk, root.get());
    return out;
}

std::vector<GameObject*> SceneManager::AllRoots() const {
    std::vector<GameObject*> out;
    for (const auto& scene : _scenes)
        for (const auto& root : scene->_roots) out.push_back(root.get());
    for (const auto& root : _persistent->_roots) out.push_back(root.get());
    return out;
}

// Gives the path from the scene down to the object: sibling index 2 under a root of index 1 in
// scene 0 yields 0, 1, 2. Comparing two such lists item by item follows the tree order. The
// persistent scene isn't in the list, so it gets the index after the last scene. The object must
// not be null.
std::vector<int> SceneManager::TreePlace(const GameObject* object) const {
    std::vector<int> place;
    for (const GameObject* o = object; o; o = o->Parent()) place.push_back(o->SiblingIndex());
    const Scene* scene = object->GetScene();
    int sceneIndex = static_cast<int>(_scenes.size());
    for (std::size_t i = 0; i < _scenes.size(); ++i)
        if (_scenes[i].get() == scene) sceneIndex = static_cast<int>(i);
    place.push_back(sceneIndex);
    std::reverse(place.begin(), place.end());
    return place;
}

GameObject* SceneManager::FindByName(const std::string& name) const {
    for (GameObject* o : AllObjects())
        if (o->IsAlive() && o->Name == name) return o;
    return nullptr;
}

// Only calls Destroy on the roots; Runtime::Reset follows it with FlushDestroyed to have them
// freed.
void SceneManager::DestroyAllImmediately() {
    for (auto& scene : _scenes)
        for (GameObject* root : scene->RootObjects()) Destroy(root);
    for (GameObject* root : _persistent->RootObjects()) Destroy(root);
}

}  // namespace Platform

namespace Platform {

void SceneManager::RemoveUnloadedScenes() {
    std::erase_if(_scenes, [this](const std::unique_ptr<Scene>& s) {
        // A root that is destroyed but not yet freed still sits in the list and keeps its scene
        // here until a later flush.
        return !s->_loaded && s.get() != _building && s->_roots.empty();
    });
}

}  // namespace Platform
