#pragma once
// FatalError: the one error the engine does not swallow. A hook that throws it stops the frame
// and the run: the runner logs its text and ends. Everything else a hook throws is logged and
// the frame goes on.
#include <stdexcept>
#include <string>

namespace engine {

class FatalError : public std::runtime_error {
public:
    explicit FatalError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
