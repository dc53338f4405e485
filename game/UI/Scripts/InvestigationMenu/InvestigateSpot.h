#pragma once
// InvestigateSpot: a hidden clue spot on an inspection picture. Each frame it tests whether the
// magnifying glass lies over its rectangle. The spots the glass is over queue in the order it
// entered them; the first is current (scale 1.4, the glass enlarges), and once the glass rests
// on the current spot it is found in that same frame. A found spot never enters again.
//
// The queue, the current spot and the glass's enlarged state are shared by every picture for
// the whole run; a spot destroyed with its picture counts as no spot.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "game/InputSystemPlus/UI/Buttons/BaseButton.h"

namespace game {

class InventoryItem;

class InvestigateSpot : public BaseButton {
public:
    /// The box this spot fills; also the place in the glass's spots of the spot whose words show.
    int index = 0;
    /// Raised with true when the glass enters the spot and false when it leaves.
    engine::Event<bool> OnEntering;
    /// The fact words in order; the last goes into the box.
    std::vector<std::string> wordKeys;
    /// Parallel to wordKeys: true draws the word in the clue colours.
    std::vector<bool> wordClueKeys;
    const InventoryItem* unlockWord = nullptr;
    const InventoryItem* unlockWord2 = nullptr;
    engine::Event<> OnFoundClue;

    void EnterClue(bool on);
    static void SelectSpot(InvestigateSpot& spot);
    static void DeselectSpot(InvestigateSpot& spot, bool finding);
    static void ZoomOut();
    bool IsEnteredAndCurrent() const;
    void FoundClue();

    bool IsFound() const { return _found; }
    bool IsEntered() const { return _isEntered; }
    bool IsClueWord(std::size_t word) const { return word < wordClueKeys.size() && wordClueKeys[word]; }
    bool LastWordIsClue() const { return !wordKeys.empty() && IsClueWord(wordKeys.size() - 1); }
    static InvestigateSpot* CurrentSpot() { return _currentSpot.get(); }
    static bool ZoomedOut() { return _zoomedOut; }
    /// Empties the shared queue and state, as at the start of the game.
    static void ResetShared();

    void OnEnable() override;
    void Update() override;
    static void Describe(engine::Fields<InvestigateSpot>& f);

private:
    bool GlassIsOver() const;
    static void DropFromEntered(const InvestigateSpot& spot);

    bool _found = false;
    bool _isEntered = false;
    bool _selectable = false;
    bool _firstFrame = true;

    static std::vector<engine::Ref<InvestigateSpot>> _enteredSpots;
    static engine::Ref<InvestigateSpot> _currentSpot;
    static bool _zoomedOut;
};

}  // namespace game
