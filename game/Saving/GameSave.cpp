/*
 * Builds the whole-game record from the live subsystems, applies it back to them and compares two
 * records. The constructor stamps the record, then takes the position, the area and a copy of each
 * store. Load runs the other way: it mends one known bad story state, asks for the area change,
 * then hands out the stores. The area change gates the rest, so when it is refused no store is
 * touched. Equality follows the member list in SaveSchema and recurses through optionals, vectors
 * and ordered maps.
 */
#include "game/Saving/GameSave.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/os/LocalClock.h"
#include "game/BoolsAndChecks/BoolService.h"
#include "game/Dialogue/DialogueService.h"
#include "game/Gameplay/PlayerSystems/Achievements/AchievementService.h"
#include "game/Gameplay/PlayerSystems/Achievements/AchievementWorldService.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWordMenu.h"
#include "game/Gameplay/PlayerSystems/Inventory/PlayerInventory.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Saving/HintAreaMenuSeam.h"
#include "game/UI/Scripts/Interrogate/InterrogateMenu.h"
#include "game/UI/Scripts/InvestigationMenu/InvestigateMenu.h"
#include "game/Saving/SaveSchema.h"
#include "game/UI/Scripts/SuspectMenu/SuspectService.h"
#include "game/Utility/SettingsService.h"

namespace game {
namespace {

constexpr const char* kStillInTentFlag = "b_velt2_act3_still_in_tent";
constexpr const char* kAct3Flag = "b_velt2_act3";
constexpr const char* kTentArea = "Velt2_VIP_Interior";

// The result points into the caller's vector, so the act 3 repair can edit the flag in place;
// adding or removing flags may invalidate it. With repeated names the first one wins.
StateBoolData* FindFlag(std::vector<StateBoolData>& flags, const std::string& name) {
    for (StateBoolData& flag : flags)
        if (flag.Name == name) return &flag;
    return nullptr;
}

// Two records are equal when every saved member is, as SaveSchema lists them.
template <class T>
bool SameSaved(const T& a, const T& b);
// The overloads are declared ahead of their bodies because the containers nest, as in an optional
// map or a map of vectors. For standard types, argument-dependent lookup would not find a later
// overload in this namespace.
template <class T>
bool SameSaved(const std::optional<T>& a, const std::optional<T>& b);
template <class T>
bool SameSaved(const std::vector<T>& a, const std::vector<T>& b);
template <class V>
bool SameSaved(const engine::OrderedMap<std::string, V>& a, const engine::OrderedMap<std::string, V>& b);

template <class T>
bool SameSaved(const std::optional<T>& a, const std::optional<T>& b) {
    // Two missing values are equal, but a missing map and an empty one are not, which matters
    // because Load treats them differently.
    return a.has_value() == b.has_value() && (!a || SameSaved(*a, *b));
}

template <class T>
bool SameSaved(const std::vector<T>& a, const std::vector<T>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const T& x, const T& y) { return SameSaved(x, y); });
}

template <class V>
bool SameSaved(const engine::OrderedMap<std::string, V>& a, const engine::OrderedMap<std::string, V>& b) {
    // Entries are compared pairwise in insertion order, so the same keys and values added in
    // another order make the maps unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x.first == y.first && SameSaved(x.second, y.second); });
}

template <class T>
bool SameSaved(const T& a, const T& b) {
    if constexpr (kIsSavedRecord<T>) {
        return AllSavedMembers<T>([&](const auto& member) { return SameSaved(a.*member.field, b.*member.field); });
    } else {
        return a == b;
    }
}

}  // namespace

// CurrentRoom is not filled here and stays 0; without a current area, CurrentInstance stays empty.
GameSave::GameSave(const std::string& id)
    : Id(id), Version(engine::Application::version()), DateAndTime(FormatDateAndTime(engine::LocalClock::Now())) {
    FillPlayerPosition();
    if (InstanceService::CurrentInstance) CurrentInstance = InstanceService::CurrentInstance->assetName();
    InstanceSaves = InstanceService::SaveInstances();
    FillStores();
}

void GameSave::FillPlayerPosition() {
    // The area's save position, unless the area never set one: then where the detective stands.
    if (!PlayerUnit::Instance) return;
    const glm::vec3 detective = PlayerUnit::Instance->transform()->position();
    const glm::vec3 savePosition = InstanceService::PlayerSavePosition;
    const float squaredLength =
        savePosition.x * savePosition.x + savePosition.y * savePosition.y + savePosition.z * savePosition.z;
    // The limit applies to the squared length, so a save position within 0.00001 units of the
    // origin counts as unset. For (0.001, 0, 0) the square is 0.000001, above the limit, and the
    // save position is used.
    PlayerPosition = squaredLength < 1e-10f ? detective : savePosition;
}

void GameSave::FillStores() {
    inventory = PlayerInventory::SaveInventory();
    conversationStarts = DialogueService::SaveConversationStarts();
    conversationPlays = DialogueService::SaveConversationPlays();
    deductionSheets = DeductionWordMenu::Save();
    suspectCharacters = SuspectService::Save();
    completedInspections = InvestigateMenu::Save();
    bools = BoolService::Save();
    achievements = AchievementService::Save();
    interrogationSaves = InterrogateMenu::Save();
    achievementProgress = AchievementWorldService::SaveProgressData();
    hintSaves = HintAreaMenuSeam::Save();
}

void GameSave::Load() {
    // The repair must come before the area change, because LoadSaves receives this record and the
    // repair may rewrite its area and position.
    RepairAct3StillInTent();
    // A save whose area the game does not know is unreadable: nothing of it is applied.
    if (!InstanceService::LoadSaves(*this)) return;
    // A save without a conversation map leaves every conversation as it is.
    DialogueService::LoadConversationStarts(conversationStarts ? &*conversationStarts : nullptr);
    DialogueService::LoadConversationPlays(conversationPlays ? &*conversationPlays : nullptr);
    BoolService::Load(bools);
    DeductionWordMenu::Load(&deductionSheets);
    SuspectService::Load(&suspectCharacters);
    InvestigateMenu::Load(completedInspections);
    PlayerInventory::LoadInventory(&inventory);
    InterrogateMenu::Load(interrogationSaves);
    AchievementWorldService::LoadProgressData(achievementProgress);
    AchievementService::Load(achievements);
    HintAreaMenuSeam::Load(hintSaves);
}

// Some saves were written in act 3 with the detective "still in the tent" but outside it, a
// state the story cannot leave: they are put back into the tent with the act properly begun.
void GameSave::RepairAct3StillInTent() {
    StateBoolData* stillInTent = FindFlag(bools, kStillInTentFlag);
    StateBoolData* act3 = FindFlag(bools, kAct3Flag);
    // Both flags must be in the record, or it is left alone. After a repair the tent flag is false
    // and the area is the tent, so loading the same record again changes nothing here.
    if (!stillInTent || !act3 || !stillInTent->Value || CurrentInstance == kTentArea) return;
    engine::Log::Info("LOAD FAILURE: Fixing Act3 Still in Tent Save Bug");
    CurrentInstance = kTentArea;
    PlayerPosition = glm::vec3(0.0f);
    stillInTent->Value = false;
    act3->Value = true;
}

std::string GameSave::GetCultureKey() {
    return SettingsService::Instance().CurrentLanguage == "English" ? "en-US" : "de-DE";
}

std::string GameSave::FormatDateAndTime(const std::tm& localTime) {
    char text[96];
    // tm counts months from 0 and years from 1900, so tm_mon 0 and tm_year 100 print as 01 and
    // 2000. Six int values of at most 11 characters, five separators and the terminator need 72
    // bytes, which fits the buffer.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", localTime.tm_mon + 1, localTime.tm_mday,
                  localTime.tm_year + 1900, localTime.tm_hour, localTime.tm_min, localTime.tm_sec);
    return text;
}

bool GameSave::operator==(const GameSave& other) const { return SameSaved(*this, other); }

}  // namespace game
