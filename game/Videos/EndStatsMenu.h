#pragma once
// EndStatsMenu (the part the menu service needs): the switch that tells every screen the end
// screen shows, so that no menu opens over it. The end screen's statistics and its way to the
// credits join this class with the end screen proper.
namespace game {

class EndStatsMenu {
public:
    /// The end screen shows.
    static bool On;
};

}  // namespace game
