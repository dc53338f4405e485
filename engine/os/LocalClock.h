#pragma once
// LocalClock: the local date and time of the operating system, as the save stamps its records.
// A test or a headless run that compares what lands on disk may hold the clock at one moment;
// it reads that moment until released.
#include <ctime>

namespace engine {

class LocalClock {
public:
    static std::tm Now();
    static void Hold(const std::tm& moment);
    static void Release();
};

}  // namespace engine
