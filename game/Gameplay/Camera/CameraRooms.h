#pragma once
// CameraRooms: the rooms of an area and the one the camera is in. The indices start at -1 and
// become valid when the camera rig starts; a rig that starts without a valid room takes room 0.
//
// Room lookup tests the rooms from the last to the second, so a later room wins where rooms
// overlap; a point in none of them belongs to the first room, which is never tested.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "game/Gameplay/Camera/Room.h"

namespace game {

class CameraRooms {
public:
    std::vector<Room> Rooms;
    /// Raised on every room entry.
    engine::Event<> OnChangeRoom;

    static void Describe(engine::Fields<CameraRooms>& f) { f("Rooms", &CameraRooms::Rooms); }

    int CurrentRoomIndex() const { return _currentRoomIndex; }
    int PreviousRoomIndex() const { return _previousRoomIndex; }
    /// The room at CurrentRoomIndex, or none when the index is outside the list.
    const Room* CurrentRoom() const;

    /// Throws std::out_of_range ("Can't find room with index: " + index) for an index outside the list.
    void EnterRoom(int roomIndex);
    /// An unknown id logs "Can't find room with ID: " + id and leaves the room as it is.
    void EnterRoom(const std::string& roomID);
    /// The id of the room the ground point lies in; none without rooms.
    std::optional<std::string> ComputeCurrentRoom(const glm::vec3& position) const;
    void AddRoom(const std::string& id, const glm::vec2& centre, const glm::vec2& size, int cameraSize);
    /// Removes the first room of that id.
    void RemoveRoom(const std::string& id);
    void ExitRoom() { _currentRoomIndex = -1; }

private:
    int _currentRoomIndex = -1;
    int _previousRoomIndex = -1;
};

}  // namespace game
