/*
 * Keeps a normal and an entered colour for each coloured word class and returns them as a pair
 * from one switch, so users need not know which fields belong to which class.
 */
#include "game/UI/Scripts/DeductionMenu/WordButtonColorsService.h"

#include "engine/data/TypeRegistry.h"
#include "game/Utility/ServiceSingleton.h"

namespace game {

CASEBOOK_REGISTER_COMPONENT(WordButtonColorsService)

engine::Ref<WordButtonColorsService> WordButtonColorsService::Instance;

// All fields share one type, so the compiler cannot notice a name paired with the wrong member;
// keep both halves of each line matched.
void WordButtonColorsService::Describe(engine::Fields<WordButtonColorsService>& f) {
    f("ColorName", &WordButtonColorsService::ColorName);
    f("ColorClickName", &WordButtonColorsService::ColorClickName);
    f("ColorVerb", &WordButtonColorsService::ColorVerb);
    f("ColorClickVerb", &WordButtonColorsService::ColorClickVerb);
    f("ColorAdjective", &WordButtonColorsService::ColorAdjective);
    f("ColorClickAdjective", &WordButtonColorsService::ColorClickAdjective);
    f("ColorObject", &WordButtonColorsService::ColorObject);
    f("ColorClickObject", &WordButtonColorsService::ColorClickObject);
    f("ColorProfession", &WordButtonColorsService::ColorProfession);
    f("ColorClickProfession", &WordButtonColorsService::ColorClickProfession);
    f("ColorPlace", &WordButtonColorsService::ColorPlace);
    f("ColorClickPlace", &WordButtonColorsService::ColorClickPlace);
    f("ColorPreposition", &WordButtonColorsService::ColorPreposition);
    f("ColorClickPreposition", &WordButtonColorsService::ColorClickPreposition);
}

// Instance is set here, so code that can run before this Awake must allow for it being empty.
void WordButtonColorsService::Awake() { ClaimInstance(Instance, this); }

std::pair<engine::Color, engine::Color> WordButtonColorsService::GetWordColor(InventoryItem::WordType wordType) const {
    using W = InventoryItem::WordType;
    switch (wordType) {
        // The field names do not always follow the class names: Suspect takes the Name colours and
        // Other takes the Adjective colours.
        case W::Suspect: return {ColorName, ColorClickName};
        case W::Object: return {ColorObject, ColorClickObject};
        case W::Other: return {ColorAdjective, ColorClickAdjective};
        case W::Profession: return {ColorProfession, ColorClickProfession};
        case W::Verb: return {ColorVerb, ColorClickVerb};
        case W::Place: return {ColorPlace, ColorClickPlace};
        case W::Preposition: return {ColorPreposition, ColorClickPreposition};
        // Spelled out instead of a default, so compilers that check enum switches can point out a
        // newly added class. First and last names get grey, not the Name colours.
        case W::None:
        case W::FirstName:
        case W::LastName: break;
    }
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    return {grey, grey};
}

}  // namespace game
