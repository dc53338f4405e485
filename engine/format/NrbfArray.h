#pragma once
// NrbfArray: a single-dimensional, zero-based array of an MS-NRBF graph with its element type:
// a primitive array (int[], bool[]), a string array, an object array, or an array of one class
// (written as a BinaryArray). Multi-dimensional and offset arrays are not part of the model.

#include "engine/format/NrbfType.h"
#include "engine/format/NrbfValue.h"

#include <memory>
#include <vector>

namespace engine {

class NrbfArray {
public:
    NrbfArray(NrbfType elementType, std::vector<NrbfValue> elements);
    static std::shared_ptr<NrbfArray> Make(NrbfType elementType, std::vector<NrbfValue> elements);

    const NrbfType& ElementType() const { return elementType_; }
    const std::vector<NrbfValue>& Elements() const { return elements_; }
    std::size_t Size() const { return elements_.size(); }
    void SetElement(std::size_t index, NrbfValue value);

    bool operator==(const NrbfArray&) const = default;

private:
    NrbfType elementType_;
    std::vector<NrbfValue> elements_;
};

}  // namespace engine
