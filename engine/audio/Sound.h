#pragma once
// Sound: a recording made by AudioSystem::CreateSound for a programmer sound (a voice line): the
// file it plays and its length. It is handed to an event instance through the instance's callback
// and given back to the same callback when the instance no longer needs it.
#include <filesystem>
#include <string>

namespace engine {

struct Sound {
    std::string name;             // the file name or audio-table key it was made from
    std::filesystem::path file;   // absolute path
    double length = 0.0;          // seconds
    int subsoundIndex = -1;
};

}  // namespace engine
