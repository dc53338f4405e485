/*
 * Counts and logs the errors of one authored file and resolves its object paths, below the
 * template root if one is set, otherwise from the scene's roots. Readers queue fixups while
 * objects are built, and RunDeferred runs them afterwards.
 */
#include "engine/data/LoadContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

void LoadContext::Error(std::string_view where, std::string_view message) {
    ++errors_;
    Log::Error(file_ + ": " + std::string(where) + ": " + std::string(message));
}

void LoadContext::Warning(std::string_view where, std::string_view message) {
    Log::Warning(file_ + ": " + std::string(where) + ": " + std::string(message));
}

GameObject* LoadContext::ResolvePath(std::string_view path) const {
    if (templateRoot_) {
        if (path.empty() || path == ".") return templateRoot_;
        return templateRoot_->FindChild(path);
    }
    if (!scene_) return nullptr;
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : scene_->GetRootGameObjects()) {
        if (root->name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        // Roots may share a name, so a failed child search goes on to the next root.
        if (GameObject* found = root->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void LoadContext::RunDeferred() {
    // A fixup may add more (nested templates); run until none are left.
    while (!fixups_.empty()) {
        // Moved out first, because a fixup that calls Defer would otherwise grow the vector being
        // walked. Queue order is kept: ReadRef needs its pointer resolved before its second fixup
        // copies it.
        auto batch = std::move(fixups_);
        fixups_.clear();
        for (auto& fixup : batch) fixup();
    }
}

}  // namespace engine
