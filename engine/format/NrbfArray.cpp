/*
 * Builds arrays by moving in the element type and values; they are stored as given, so matching
 * the two is up to the caller.
 */
#include "engine/format/NrbfArray.h"

#include <utility>

namespace engine {

NrbfArray::NrbfArray(NrbfType elementType, std::vector<NrbfValue> elements)
    : elementType_(std::move(elementType)), elements_(std::move(elements)) {}

std::shared_ptr<NrbfArray> NrbfArray::Make(NrbfType elementType, std::vector<NrbfValue> elements) {
    return std::make_shared<NrbfArray>(std::move(elementType), std::move(elements));
}

// An index past the end throws std::out_of_range; the array never grows.
void NrbfArray::SetElement(std::size_t index, NrbfValue value) { elements_.at(index) = std::move(value); }

}  // namespace engine
