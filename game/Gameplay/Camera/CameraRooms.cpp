/*
 * Keeps the current and previous room by index into `Rooms` and finds the room under a ground
 * point. Entry by id resolves to an index first, so both forms update the indices and raise
 * OnChangeRoom in one place.
 */
#include "game/Gameplay/Camera/CameraRooms.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game {

const Room* CameraRooms::CurrentRoom() const {
    if (_currentRoomIndex < 0 || _currentRoomIndex >= static_cast<int>(Rooms.size())) return nullptr;
    // The pointer refers into the vector, so adding or removing rooms can invalidate it.
    return &Rooms[static_cast<std::size_t>(_currentRoomIndex)];
}

void CameraRooms::EnterRoom(int roomIndex) {
    // Checking before any change means a throw leaves both indices as they were.
    if (roomIndex < 0 || roomIndex >= static_cast<int>(Rooms.size()))
        throw std::out_of_range("Can't find room with index: " + std::to_string(roomIndex));
    _previousRoomIndex = _currentRoomIndex;
    _currentRoomIndex = roomIndex;
    // Raised last, so handlers already see the new room and the one before it.
    OnChangeRoom.Invoke();
}

void CameraRooms::EnterRoom(const std::string& roomID) {
    const auto found = std::find_if(Rooms.begin(), Rooms.end(), [&](const Room& room) { return room.ID == roomID; });
    if (found == Rooms.end()) {
        engine::Log::Error("Can't find room with ID: " + roomID);
        return;
    }
    EnterRoom(static_cast<int>(found - Rooms.begin()));
}

std::optional<std::string> CameraRooms::ComputeCurrentRoom(const glm::vec3& position) const {
    // Without this guard the unsigned `size() - 1` would wrap around. With one room the loop body
    // never runs.
    if (Rooms.empty()) return std::nullopt;
    for (std::size_t i = Rooms.size() - 1; i >= 1; --i)
        if (Rooms[i].Contains(position.x, position.z)) return Rooms[i].ID;
    return Rooms.front().ID;
}

void CameraRooms::AddRoom(const std::string& id, const glm::vec2& centre, const glm::vec2& size, int cameraSize) {
    Rooms.emplace_back(id, glm::vec4(centre, size), cameraSize);
}

void CameraRooms::RemoveRoom(const std::string& id) {
    const auto found = std::find_if(Rooms.begin(), Rooms.end(), [&](const Room& room) { return room.ID == id; });
    if (found != Rooms.end()) Rooms.erase(found);
}

}  // namespace game
