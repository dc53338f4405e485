#pragma once
// LoadContext: the state of reading one authored file (a scene, a template or a record): its name
// for error lines, and the object references that are resolved once every object exists.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;

class LoadContext {
public:
    explicit LoadContext(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    /// Logs "<file>: <where>: <message>" to the engine log as an error and counts it.
    void Error(std::string_view where, std::string_view message);
    void Warning(std::string_view where, std::string_view message);
    int errorCount() const { return errors_; }

    /// Where object paths are looked up: the scene's roots, or the root of a template copy.
    void SetScene(Scene* scene) { scene_ = scene; }
    void SetTemplateRoot(GameObject* root) { templateRoot_ = root; }
    GameObject* ResolvePath(std::string_view path) const;

    void Defer(std::function<void()> fixup) { fixups_.push_back(std::move(fixup)); }
    void RunDeferred();

private:
    std::string file_;
    int errors_ = 0;
    Scene* scene_ = nullptr;
    GameObject* templateRoot_ = nullptr;
    std::vector<std::function<void()>> fixups_;
};

}  // namespace engine
