#pragma once
// Record: an authored asset (area, flag, condition, item, character...) read from
// content/resources/**/<assetName>.json and shared: the same asset name always gives the same
// object for as long as the engine runs. TextAsset: any other file there, as text.
#include <string>

#include "engine/core/Object.h"

namespace engine {

class Record : public Object {
public:
    const std::string& assetName() const { return name(); }
    /// Runs once after the record's fields have been read.
    virtual void OnLoaded() {}
};

class TextAsset final : public Record {
public:
    std::string text;
};

}  // namespace engine
