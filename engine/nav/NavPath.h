#pragma once
// NavPath: the answer to one path request: either an error with its text, or the corner points
// of the way, beginning with the exact start point and ending at the goal.
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct NavPath {
    bool error = false;
    std::string errorLog;
    std::vector<glm::vec3> vectorPath;

    static NavPath Failed(std::string why) {
        NavPath path;
        path.error = true;
        path.errorLog = std::move(why);
        return path;
    }
};

}  // namespace engine
