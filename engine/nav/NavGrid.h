#pragma once
// NavGrid: the walkable grid over an area's floor, and A* on it.
//
// Scan (run when the grid starts, and again by Rescan) casts a ray straight down over every node
// against the floor layers: a node with floor under it takes that floor's height; one without
// is not walkable. A node whose capsule of `clearance` radius, from just above its floor up to
// `obstacleHeight`, overlaps a collider of the obstacle layers (not a trigger, not a character
// controller) is not walkable either. Neighbours (eight ways, no cutting of blocked corners)
// connect when their heights differ by no more than maxClimb.
//
// FindPath snaps the start and the goal to the nearest walkable node within searchRadius nodes,
// searches with A*, and pulls the node chain straight into corners: the answer begins with the
// exact start point and ends on the goal (at its node's height). Failures are answered with an
// error text, never thrown: no walkable node near the start or the goal, a goal that cannot be
// reached, or a grid that has not been scanned. The search is synchronous; Seeker delivers it a
// frame later.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/nav/NavPath.h"

namespace engine {

class NavGrid : public Behaviour {
public:
    struct Node {
        float height = 0.0f;
        bool walkable = false;
        bool hasFloor = false;
    };

    static void Describe(Fields<NavGrid>& f);

    glm::vec3 center{0.0f};
    int width = 32;
    int depth = 32;
    float nodeSize = 0.5f;
    float scanHeight = 10.0f;
    float scanDepth = 10.0f;
    float maxClimb = 0.4f;
    float clearance = 0.3f;
    float obstacleHeight = 1.2f;
    std::uint32_t floorMask = 1u << 6;
    std::uint32_t obstacleMask = ~(1u << 6);
    int searchRadius = 8;

    /// The first enabled grid of the loaded scenes, or none.
    static NavGrid* Active();

    void Start() override;
    /// Scans the whole grid again (after doors open, props fall, floors appear).
    void Scan();
    /// Scans every grid of the loaded scenes again.
    static void Rescan();
    bool isScanned() const { return !nodes_.empty(); }

    NavPath FindPath(const glm::vec3& start, const glm::vec3& goal);

    const Node& node(int x, int z) const { return nodes_[static_cast<std::size_t>(Index(x, z))]; }
    glm::vec3 NodePosition(int x, int z) const;
    /// The grid cell under a world point, clamped to the grid.
    glm::ivec2 CellOf(const glm::vec3& point) const;
    /// Whether a straight walk between two points stays on walkable nodes that connect.
    bool IsClearLine(const glm::vec3& from, const glm::vec3& to) const;

private:
    int Index(int x, int z) const { return z * width + x; }
    bool InGrid(int x, int z) const { return x >= 0 && z >= 0 && x < width && z < depth; }
    bool Connected(int from, int to) const;
    /// Works out which of its eight neighbours each node may step to (bit n: kSteps[n]).
    void LinkNodes();
    int NearestWalkable(const glm::vec3& point) const;
    bool Search(int start, int goal);
    std::vector<glm::vec3> Corners(const glm::vec3& start, const glm::vec3& goal, int goalNode) const;

    std::vector<Node> nodes_;
    std::vector<std::uint8_t> links_;
    // Search scratch, reused between searches; a generation count marks what this search touched.
    std::vector<float> cost_;
    std::vector<int> parent_;
    std::vector<std::uint32_t> seen_;
    std::vector<std::uint32_t> closed_;
    std::vector<std::pair<float, int>> open_;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
