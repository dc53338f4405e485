/*
 * Appends every hook call to one journal that lives as long as the process, so entries stay until
 * a test clears them.
 */
#include "tests/support/Probe.h"

#include <stdexcept>

#include "engine/data/TypeRegistry.h"

namespace testsupport {

CASEBOOK_REGISTER_COMPONENT(Probe)

std::vector<std::string>& Probe::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void Probe::Update() {
    // Noted before the throw, so a failing Update still leaves its entry.
    Note("Update");
    if (throwInUpdate) throw std::runtime_error("probe failure");
}

void Probe::Note(const std::string& hook) const { Journal().push_back((label.empty() ? name() : label) + "." + hook); }

}  // namespace testsupport
