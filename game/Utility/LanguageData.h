#pragma once
// LanguageData: everything a language other than English brings: its UI table, its translated
// dialogue tables, translated pictures (inspection close-ups with their own clue-spot
// positions, other localised sprites), alternative word orders for deduction sentences and
// its answer to the hut's combination lock. Authored as a record, or built from a
// language-pack folder by LocalizeFromFolder (which then owns the texts it read).
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Record.h"
#include "engine/ui/Sprite.h"
#include "game/Utility/AlternativeSpellingData.h"
#include "game/Utility/InspectionImageData.h"

namespace game {

class LanguageData : public engine::Record {
public:
    std::string NameKey;     // the language's name as the settings store it, e.g. "German"
    std::string Identifier;  // a short identifier
    const engine::TextAsset* UI = nullptr;
    std::vector<const engine::TextAsset*> DialogueFiles;
    std::vector<InspectionImageData> InspectionImages;
    std::vector<const engine::Sprite*> LocalizableSprites;
    std::vector<AlternativeSpellingData> AlternativeSurmisalSpellings;
    /// The hut lock's answer; the lock uses it only when the first number is not -1.
    std::vector<int> hutLockVelt2{-1, -1, -1};

    /// The dialogue tables joined in list order, each followed by a line feed.
    std::string GetDialogueTexts() const;
    /// The first inspection picture whose name contains `id`, or none.
    const InspectionImageData* GetImage(const std::string& id) const;

    /// A text this record owns (read from a language-pack folder rather than from content).
    const engine::TextAsset* AdoptText(const std::string& name, std::string text);

    void OnLoaded() override;
    static void Describe(engine::Fields<LanguageData>& f);

private:
    // Authored records name their pictures; the pointers above are resolved from these.
    std::vector<std::string> localizableSpriteNames_;
    std::vector<std::unique_ptr<engine::TextAsset>> ownedTexts_;
};

}  // namespace game
