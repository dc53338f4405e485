/*
 * Holds the one shared registry and its lookups by name, which answer null for a name nobody
 * registered.
 */
#include "engine/data/TypeRegistry.h"

namespace engine {

TypeRegistry& TypeRegistry::Instance() {
    // Built on the first call, so registrations may run in any order during static initialisation.
    static TypeRegistry registry;
    return registry;
}

const TypeRegistry::ComponentType* TypeRegistry::FindComponent(std::string_view name) const {
    auto it = components_.find(name);
    return it == components_.end() ? nullptr : &it->second;
}

const TypeRegistry::RecordType* TypeRegistry::FindRecord(std::string_view name) const {
    auto it = records_.find(name);
    return it == records_.end() ? nullptr : &it->second;
}

}  // namespace engine
