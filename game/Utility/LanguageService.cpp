#include "game/Utility/LanguageService.h"

#include "engine/data/TypeRegistry.h"

namespace game {

LanguageData* LanguageService::Find(const std::string& nameKey) const {
    for (LanguageData* language : Languages)
        if (language && language->NameKey == nameKey) return language;
    return nullptr;
}

void LanguageService::Describe(engine::Fields<LanguageService>& f) { f("Languages", &LanguageService::Languages); }

CASEBOOK_REGISTER_COMPONENT(LanguageService)

}  // namespace game
