/*
 * Samples a floor into a grid of nodes and answers path requests on it. Scan fills nodes_,
 * LinkNodes condenses their connections into one byte per node, and Search runs A* over those
 * bytes. FindPath joins the steps: it snaps both ends to nodes, searches, then has Corners read
 * the parent chain that Search left behind and straighten it with IsClearLine. The search arrays
 * are sized by Scan and shared by successive searches, so a scan must come first and searches on
 * one grid must not overlap.
 */
#include "engine/nav/NavGrid.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

constexpr float kDiagonal = 1.41421356f;
// The order matters: the four straight steps come first and the four diagonals last. LinkNodes and
// Search test s >= 4 for a diagonal, and the index is also the bit number in links_.
constexpr std::array<glm::ivec2, 8> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

// Cost of the shortest eight-way walk on open floor, in node steps. From (0, 0) to (5, 2) it is 5
// + 0.414 * 2 = 5.83, the same as two diagonal and three straight steps.
float Octile(glm::ivec2 a, glm::ivec2 b) {
    const int dx = std::abs(a.x - b.x);
    const int dz = std::abs(a.y - b.y);
    return static_cast<float>(std::max(dx, dz)) + (kDiagonal - 1.0f) * static_cast<float>(std::min(dx, dz));
}

}  // namespace

CASEBOOK_REGISTER_COMPONENT(NavGrid)

void NavGrid::Describe(Fields<NavGrid>& f) {
    f("center", &NavGrid::center);
    f("width", &NavGrid::width);
    f("depth", &NavGrid::depth);
    f("nodeSize", &NavGrid::nodeSize);
    f("scanHeight", &NavGrid::scanHeight);
    f("scanDepth", &NavGrid::scanDepth);
    f("maxClimb", &NavGrid::maxClimb);
    f("clearance", &NavGrid::clearance);
    f("obstacleHeight", &NavGrid::obstacleHeight);
    f("floorMask", &NavGrid::floorMask);
    f("obstacleMask", &NavGrid::obstacleMask);
    f("searchRadius", &NavGrid::searchRadius);
}

NavGrid* NavGrid::Active() {
    for (NavGrid* grid : GameObject::FindObjectsOfType<NavGrid>())
        if (grid->IsActiveAndEnabled()) return grid;
    return nullptr;
}

void NavGrid::Rescan() {
    for (NavGrid* grid : GameObject::FindObjectsOfType<NavGrid>()) grid->Scan();
}

// A grid that a Rescan has already scanned is not scanned a second time here.
void NavGrid::Start() {
    if (!isScanned()) Scan();
}

// Gives the middle of the cell. With center.x 0, width 32 and nodeSize 0.5, x = 0 lies at (0.5 -
// 16) * 0.5 = -7.75 and x = 31 at 7.75. Without a scanned node the height falls back to center.y.
glm::vec3 NavGrid::NodePosition(int x, int z) const {
    const float px = center.x + (static_cast<float>(x) + 0.5f - static_cast<float>(width) * 0.5f) * nodeSize;
    const float pz = center.z + (static_cast<float>(z) + 0.5f - static_cast<float>(depth) * 0.5f) * nodeSize;
    const float height = InGrid(x, z) && isScanned() ? node(x, z).height : center.y;
    return {px, height, pz};
}

// Reverses NodePosition: in a 32 wide grid of 0.5 nodes around 0, 7.75 gives 15.5 + 16 = 31.5, so
// cell 31. Width and depth must be positive, or the clamp bounds would be the wrong way round.
glm::ivec2 NavGrid::CellOf(const glm::vec3& point) const {
    const int x = static_cast<int>(std::floor((point.x - center.x) / nodeSize + static_cast<float>(width) * 0.5f));
    const int z = static_cast<int>(std::floor((point.z - center.z) / nodeSize + static_cast<float>(depth) * 0.5f));
    return {std::clamp(x, 0, width - 1), std::clamp(z, 0, depth - 1)};
}

void NavGrid::Scan() {
    // The negated comparison also turns away a NaN node size. Clearing nodes_ makes isScanned
    // false, so FindPath then answers with an error and does not use old nodes.
    if (width <= 0 || depth <= 0 || !(nodeSize > 0.0f) || width * static_cast<long>(depth) > 4'000'000L) {
        Log::Error("NavGrid on " + gameObject()->path() + ": the grid needs a positive size and node size");
        nodes_.clear();
        return;
    }
    nodes_.assign(static_cast<std::size_t>(width * depth), Node{});
    // The floor layers are taken out so that the floor under a node cannot block it.
    const LayerMask obstacles = obstacleMask & ~floorMask;
    for (int z = 0; z < depth; ++z)
        for (int x = 0; x < width; ++x) {
            Node& n = nodes_[static_cast<std::size_t>(Index(x, z))];
            const glm::vec3 above = NodePosition(x, z) + glm::vec3(0.0f, scanHeight, 0.0f);
            // The ray's height comes from center.y, not from above.y, because NodePosition already
            // reads the freshly reset node height here. With the defaults the ray runs from 10
            // above center.y to 10 below it.
            const auto floor = Physics::Raycast({above.x, center.y + scanHeight, above.z}, {0.0f, -1.0f, 0.0f},
                                                scanHeight + scanDepth, floorMask, QueryTriggerInteraction::Ignore);
            if (!floor) continue;
            n.hasFloor = true;
            n.height = floor->point.y;
            // These are the centres of the capsule's end spheres. With clearance 0.3 and
            // obstacleHeight 1.2 they lie 0.35 and 0.9 above the floor, so the capsule spans 0.05
            // to 1.2. The max keeps top from falling below bottom when obstacleHeight is small.
            const glm::vec3 bottom(above.x, n.height + clearance + 0.05f, above.z);
            const glm::vec3 top(above.x, std::max(bottom.y, n.height + obstacleHeight - clearance), above.z);
            const auto blocking = Physics::OverlapCapsule(bottom, top, clearance, obstacles, QueryTriggerInteraction::Ignore);
            // No overlap at all also counts as walkable. Character controllers are passed over, so
            // a unit standing here during the scan leaves no hole in the grid.
            n.walkable = std::none_of(blocking.begin(), blocking.end(), [](const Collider* c) {
                return dynamic_cast<const CharacterController*>(c) == nullptr;
            });
        }
    // Linking compares each node with its neighbours, so it has to wait until all nodes have their
    // height and walkable flag.
    LinkNodes();
    const std::size_t count = nodes_.size();
    cost_.assign(count, 0.0f);
    parent_.assign(count, -1);
    seen_.assign(count, 0);
    closed_.assign(count, 0);
    // Search raises the generation before using it, so the zeros just written never count as marks
    // of a search.
    generation_ = 0;
}

void NavGrid::LinkNodes() {
    links_.assign(nodes_.size(), 0);
    for (int z = 0; z < depth; ++z)
        for (int x = 0; x < width; ++x) {
            const int from = Index(x, z);
            std::uint8_t links = 0;
            for (std::size_t s = 0; s < kSteps.size(); ++s) {
                const glm::ivec2 next = glm::ivec2(x, z) + kSteps[s];
                if (!InGrid(next.x, next.y) || !Connected(from, Index(next.x, next.y))) continue;
                // A diagonal step may not cut the corner of a blocked node.
                if (s >= 4 && !(Connected(from, Index(next.x, z)) && Connected(from, Index(x, next.y)))) continue;
                links |= static_cast<std::uint8_t>(1u << s);
            }
            links_[static_cast<std::size_t>(from)] = links;
        }
}

// Gives the same answer in both directions. It does no bounds check: callers test InGrid before
// they pass a neighbour's index.
bool NavGrid::Connected(int from, int to) const {
    const Node& a = nodes_[static_cast<std::size_t>(from)];
    const Node& b = nodes_[static_cast<std::size_t>(to)];
    return a.walkable && b.walkable && std::abs(a.height - b.height) <= maxClimb;
}

// Looks outward in square rings around the point's cell and stops after the first ring that has a
// walkable node; within that ring the horizontally nearest one wins. Returns -1 when searchRadius
// rings hold none; a radius of 0 tries only the cell itself.
int NavGrid::NearestWalkable(const glm::vec3& point) const {
    const glm::ivec2 cell = CellOf(point);
    int best = -1;
    float bestDistance = 0.0f;
    for (int ring = 0; ring <= searchRadius && best < 0; ++ring)
        for (int z = cell.y - ring; z <= cell.y + ring; ++z)
            for (int x = cell.x - ring; x <= cell.x + ring; ++x) {
                // Keeps only the rim of the square, as its inner cells were tried by smaller
                // rings.
                if (std::max(std::abs(x - cell.x), std::abs(z - cell.y)) != ring || !InGrid(x, z) || !node(x, z).walkable)
                    continue;
                const glm::vec3 p = NodePosition(x, z);
                const float distance = (p.x - point.x) * (p.x - point.x) + (p.z - point.z) * (p.z - point.z);
                if (best < 0 || distance < bestDistance) {
                    best = Index(x, z);
                    bestDistance = distance;
                }
            }
    return best;
}

// A* from start to goal, both valid node indices. On true, parent_ leads from the goal back to the
// start, whose parent is -1; Corners relies on that until the next search.
bool NavGrid::Search(int start, int goal) {
    // An entry in seen_ or closed_ counts only if it equals the current generation, which saves
    // clearing the arrays for every search. When the counter wraps to 0, old marks could match
    // again, so they are wiped once.
    if (++generation_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0u);
        std::fill(closed_.begin(), closed_.end(), 0u);
        generation_ = 1;
    }
    const glm::ivec2 goalCell(goal % width, goal / width);
    // Ties go to the deeper node, which keeps the search from fanning out on open floor.
    const auto later = [](const std::pair<float, int>& a, const std::pair<float, int>& b) { return a.first > b.first; };
    open_.clear();
    cost_[static_cast<std::size_t>(start)] = 0.0f;
    parent_[static_cast<std::size_t>(start)] = -1;
    seen_[static_cast<std::size_t>(start)] = generation_;
    open_.emplace_back(Octile({start % width, start / width}, goalCell), start);
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), later);
        const int current = open_.back().second;
        open_.pop_back();
        const auto c = static_cast<std::size_t>(current);
        // A node is pushed again whenever a cheaper way to it turns up, so outdated entries stay
        // in the heap. The cheapest is popped first and closes the node; the rest are dropped
        // here.
        if (closed_[c] == generation_) continue;
        closed_[c] = generation_;
        if (current == goal) return true;
        const glm::ivec2 cell(current % width, current / width);
        const std::uint8_t links = links_[c];
        for (std::size_t s = 0; s < kSteps.size(); ++s) {
            if ((links & (1u << s)) == 0) continue;
            const glm::ivec2 next = cell + kSteps[s];
            // Needs no bounds check, since LinkNodes sets bits only for neighbours inside the
            // grid.
            const int index = Index(next.x, next.y);
            if (closed_[static_cast<std::size_t>(index)] == generation_) continue;
            const bool diagonal = s >= 4;
            const float cost = cost_[c] + (diagonal ? kDiagonal : 1.0f);
            const auto n = static_cast<std::size_t>(index);
            // cost_ may hold a value from an earlier search, so it is compared only when seen_
            // carries this generation.
            if (seen_[n] == generation_ && cost >= cost_[n]) continue;
            seen_[n] = generation_;
            cost_[n] = cost;
            parent_[n] = current;
            // The factor on the estimate settles ties. Of two nodes with a total of 10, one with 2
            // still to go gets 10.0002 and one with 8 to go gets 10.0008, so the one nearer the
            // goal is popped first.
            open_.emplace_back(cost + Octile(next, goalCell) * 1.0001f, index);
            std::push_heap(open_.begin(), open_.end(), later);
        }
    }
    return false;
}

bool NavGrid::IsClearLine(const glm::vec3& from, const glm::vec3& to) const {
    // Walks every cell the segment passes through (both cells where it crosses a corner).
    const glm::vec2 a((from.x - center.x) / nodeSize + static_cast<float>(width) * 0.5f,
                      (from.z - center.z) / nodeSize + static_cast<float>(depth) * 0.5f);
    const glm::vec2 b((to.x - center.x) / nodeSize + static_cast<float>(width) * 0.5f,
                      (to.z - center.z) / nodeSize + static_cast<float>(depth) * 0.5f);
    glm::ivec2 cell(static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)));
    const glm::ivec2 last(static_cast<int>(std::floor(b.x)), static_cast<int>(std::floor(b.y)));
    // Unlike CellOf, the cells here are not clamped: a segment that begins or ends outside the
    // grid is not clear.
    if (!InGrid(cell.x, cell.y) || !InGrid(last.x, last.y) || !node(cell.x, cell.y).walkable) return false;
    const glm::vec2 d = b - a;
    const glm::ivec2 step(d.x > 0 ? 1 : -1, d.y > 0 ? 1 : -1);
    const float inf = std::numeric_limits<float>::infinity();
    const glm::vec2 delta(d.x != 0.0f ? std::abs(1.0f / d.x) : inf, d.y != 0.0f ? std::abs(1.0f / d.y) : inf);
    // tMax is the fraction of the segment at which it next crosses a cell border on each axis, and
    // delta the fraction per whole cell. From x 2.25 to 6.25, delta is 1 / 4 = 0.25 and the first
    // border comes at 0.75 * 0.25 = 0.1875. An axis without movement gets infinity, so its border
    // is never the nearer one.
    glm::vec2 tMax(d.x != 0.0f ? (step.x > 0 ? std::floor(a.x) + 1.0f - a.x : a.x - std::floor(a.x)) * delta.x : inf,
                   d.y != 0.0f ? (step.y > 0 ? std::floor(a.y) + 1.0f - a.y : a.y - std::floor(a.y)) * delta.y : inf);
    const auto passable = [&](glm::ivec2 from2, glm::ivec2 to2) {
        return InGrid(to2.x, to2.y) && Connected(Index(from2.x, from2.y), Index(to2.x, to2.y));
    };
    // Bounds the walk in case rounding carries it past the last cell; it then ends with false.
    const int limit = std::abs(last.x - cell.x) + std::abs(last.y - cell.y) + 2;
    for (int i = 0; i < limit && cell != last; ++i) {
        if (std::abs(tMax.x - tMax.y) < 1e-6f) {
            const glm::ivec2 diagonal = cell + step;
            if (!passable(cell, {cell.x + step.x, cell.y}) || !passable(cell, {cell.x, cell.y + step.y}) ||
                !passable(cell, diagonal))
                return false;
            cell = diagonal;
            tMax += delta;
        } else if (tMax.x < tMax.y) {
            const glm::ivec2 next(cell.x + step.x, cell.y);
            if (!passable(cell, next)) return false;
            cell = next;
            tMax.x += delta.x;
        } else {
            const glm::ivec2 next(cell.x, cell.y + step.y);
            if (!passable(cell, next)) return false;
            cell = next;
            tMax.y += delta.y;
        }
    }
    return cell == last;
}

// Must follow a successful Search for the same goalNode, as it reads parent_. The chain then holds
// at least the goal node, so back() is valid.
std::vector<glm::vec3> NavGrid::Corners(const glm::vec3& start, const glm::vec3& goal, int goalNode) const {
    std::vector<glm::vec3> chain;
    for (int n = goalNode; n >= 0; n = parent_[static_cast<std::size_t>(n)]) chain.push_back(NodePosition(n % width, n / width));
    std::reverse(chain.begin(), chain.end());
    chain.back() = {goal.x, chain.back().y, goal.z};
    std::vector<glm::vec3> corners{start};
    glm::vec3 anchor = start;
    for (std::size_t i = 1; i < chain.size(); ++i) {
        // Keeps the anchor while the straight line reaches. If chain[4] is the first node out of
        // reach, chain[3] becomes a corner and the next anchor. A start off the walkable nodes has
        // no clear line, so a longer chain first leads to chain[0], its snapped node.
        if (IsClearLine(anchor, chain[i])) continue;
        anchor = chain[i - 1];
        corners.push_back(anchor);
    }
    corners.push_back(chain.back());
    return corners;
}

NavPath NavGrid::FindPath(const glm::vec3& start, const glm::vec3& goal) {
    if (!isScanned()) return NavPath::Failed("the path grid has not been scanned");
    const int from = NearestWalkable(start);
    if (from < 0) return NavPath::Failed("no walkable node near the start point");
    const int to = NearestWalkable(goal);
    if (to < 0) return NavPath::Failed("no walkable node near the end point");
    if (!Search(from, to)) return NavPath::Failed("searched the whole area but could not reach the end point");
    // A goal away from its walkable node (in a wall, off the floor) ends on that node.
    const glm::ivec2 goalCell = CellOf(goal);
    // Keeps the exact goal only if no snapping to another cell was needed.
    const bool goalOnNode = Index(goalCell.x, goalCell.y) == to;
    const glm::vec3 end = goalOnNode ? goal : NodePosition(to % width, to / width);
    NavPath path;
    path.vectorPath = Corners(start, end, to);
    return path;
}

}  // namespace engine
