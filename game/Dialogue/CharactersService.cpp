/*
 * Keeps the speakers and their costume numbers in static storage, so lookups need no component at
 * hand. Awake just claims the instance; LoadCharacters copies the authored list and builds the
 * costume map. The costume functions do not load the list themselves, so they rely on an earlier
 * load. Map keys are lower-cased ids, and lookups convert their id the same way.
 */
#include "game/Dialogue/CharactersService.h"

#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/data/TypeRegistry.h"
#include "game/Utility/ServiceSingleton.h"
#include "game/Utility/StringExtensionMethods.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(CharactersService)

engine::Ref<CharactersService> CharactersService::Instance;
std::vector<DialogueCharacter*> CharactersService::Characters;
std::map<std::string, int> CharactersService::Costumes;
engine::Event<const std::string&, int> CharactersService::OnChangeCostume;

// Statics outlive a run, so without this the next run would begin with the old character pointers,
// costume numbers and listeners.
CASEBOOK_RESET_EACH_RUN([] {
    CharactersService::Characters.clear();
    CharactersService::Costumes.clear();
    CharactersService::OnChangeCostume.Clear();
})

void CharactersService::Describe(engine::Fields<CharactersService>& f) {
    f("DialogueCharacters", &CharactersService::DialogueCharacters);
}

void CharactersService::Awake() { ClaimInstance(Instance, this); }

void CharactersService::LoadCharacters() {
    Characters = Instance ? Instance->DialogueCharacters : std::vector<DialogueCharacter*>{};
    // A load throws away the current numbers, so saved costumes have to be applied after it, not
    // before.
    Costumes = {};
    for (const DialogueCharacter* character : Characters) {
        if (!character) continue;
        const std::string id = StringExtensionMethods::ToLower(character->Id);
        // The repeated character stays in Characters, but GetCharacter stops at the first match,
        // and both share one costume number.
        if (Costumes.contains(id)) {
            engine::Log::Warning(id + " : duplicate id being used");
            continue;
        }
        Costumes.emplace(id, 0);
    }
}

DialogueCharacter* CharactersService::GetCharacter(const std::string& id) {
    if (Characters.empty()) LoadCharacters();
    const std::string wanted = StringExtensionMethods::ToLower(id);
    for (DialogueCharacter* character : Characters)
        if (character && StringExtensionMethods::ToLower(character->Id) == wanted) return character;
    engine::Log::Warning("character was not found, check your id: " + wanted);
    return nullptr;
}

const CharacterEmotions& CharactersService::GetCostume(const DialogueCharacter& character) {
    const auto entry = Costumes.find(StringExtensionMethods::ToLower(character.Id));
    if (entry == Costumes.end()) {
        engine::Log::Warning("Costumes array does not contain this character");
        return character.CostumeOne;
    }
    const int number = entry->second;
    // Number 1 is Costumes[0]. With two further costumes, 2 gives Costumes[1], while 0, 3 or a
    // negative number gives CostumeOne.
    if (number <= 0 || number > static_cast<int>(character.Costumes.size())) return character.CostumeOne;
    return character.Costumes[static_cast<std::size_t>(number - 1)];
}

std::vector<DialogueCharacter*> CharactersService::GetAllCharacters() { return Characters; }

int CharactersService::GetCostumeIndex(const DialogueCharacter& character) {
    const auto entry = Costumes.find(StringExtensionMethods::ToLower(character.Id));
    return entry == Costumes.end() ? 0 : entry->second;
}

void CharactersService::SetCharacterCostume(const std::string& id, int number) {
    const std::string key = StringExtensionMethods::ToLower(id);
    const auto entry = Costumes.find(key);
    if (entry == Costumes.end()) {
        engine::Log::Warning("Costumes array does not contain this character");
        return;
    }
    // The number is stored as given; GetCostume handles values outside the list. Listeners receive
    // the lower-cased id.
    entry->second = number;
    OnChangeCostume.Invoke(key, number);
}

std::map<std::string, int> CharactersService::SaveCostumes() { return Costumes; }

void CharactersService::LoadCostumesFromSave(const std::map<std::string, int>& saved) {
    Costumes = saved;
    // Fills in characters the save does not mention. try_emplace leaves an existing entry alone,
    // so a saved 2 stays 2.
    for (const DialogueCharacter* character : Characters)
        if (character) Costumes.try_emplace(StringExtensionMethods::ToLower(character->Id), 0);
}

void CharactersService::RefreshAllCharacters() {
    // Changes the numbers without invoking OnChangeCostume, so listeners hear nothing of it.
    for (auto& [id, number] : Costumes) number = 0;
}

}  // namespace game
