#pragma once
// DialogueSections: the sections of one conversation by id, enumerated in the order they were
// added (file order). Looking a section up by id is one hash look-up, so reading a file and
// jumping between sections cost the same however many sections the file has. A section's id is
// its key: it is fixed once the section has been added.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/Dialogue/DialogueSection.h"

namespace game {

class DialogueSections {
public:
    /// Adds the section at the end; false, with nothing added, when its id is already there.
    bool Add(DialogueSection section);
    /// The section's position in file order, or -1.
    int IndexOf(const std::string& id) const;
    const DialogueSection* Find(const std::string& id) const;

    std::size_t size() const { return sections_.size(); }
    bool empty() const { return sections_.empty(); }
    const DialogueSection& at(std::size_t index) const { return sections_.at(index); }
    /// For the reader's checks: lines and options may change, the id may not.
    DialogueSection& at(std::size_t index) { return sections_.at(index); }
    std::vector<DialogueSection>::iterator begin() { return sections_.begin(); }
    std::vector<DialogueSection>::iterator end() { return sections_.end(); }
    std::vector<DialogueSection>::const_iterator begin() const { return sections_.begin(); }
    std::vector<DialogueSection>::const_iterator end() const { return sections_.end(); }

private:
    std::vector<DialogueSection> sections_;
    std::unordered_map<std::string, std::size_t> byId_;
};

}  // namespace game
