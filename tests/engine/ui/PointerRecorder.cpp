/*
 * Registers the recorder as a component and keeps the one event journal its instances share.
 */
#include "tests/engine/ui/PointerRecorder.h"

#include "engine/data/TypeRegistry.h"

using uitest::PointerRecorder;
CASEBOOK_REGISTER_COMPONENT(PointerRecorder)

namespace uitest {

std::vector<std::string>& PointerRecorder::Events() {
    static std::vector<std::string> events;
    return events;
}

}  // namespace uitest
