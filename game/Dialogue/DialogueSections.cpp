/*
 * Keeps a vector of sections and a map from id to position in step; positions stay valid because
 * sections are only appended.
 */
#include "game/Dialogue/DialogueSections.h"

namespace game {

bool DialogueSections::Add(DialogueSection section) {
    // A duplicate id fails here before the vector grows. The size before the push is the new
    // section's position.
    if (!byId_.emplace(section.Id, sections_.size()).second) return false;
    sections_.push_back(std::move(section));
    return true;
}

int DialogueSections::IndexOf(const std::string& id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? -1 : static_cast<int>(found->second);
}

const DialogueSection* DialogueSections::Find(const std::string& id) const {
    const int index = IndexOf(id);
    // The pointer goes stale once a later Add makes the vector reallocate.
    return index < 0 ? nullptr : &sections_[static_cast<std::size_t>(index)];
}

}  // namespace game
