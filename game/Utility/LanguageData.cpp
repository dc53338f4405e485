/*
 * Turns an authored language record into one ready for use and answers lookups on it. Describe
 * reads sprite names as plain strings, and OnLoaded then resolves them to sprite pointers, so the
 * pointers of an authored record are valid only after OnLoaded. AdoptText serves records built in
 * code, which keep their texts alive themselves.
 */
#include "game/Utility/LanguageData.h"

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/SpriteLibrary.h"

namespace game {

namespace {
constexpr std::size_t kHutLockDigits = 3;
}  // namespace

std::string LanguageData::GetDialogueTexts() const {
    std::string joined;
    for (const engine::TextAsset* file : DialogueFiles) {
        if (file) joined += file->text;
        // Added for a null entry too, so joined tables stay apart and a gap leaves just an empty
        // line.
        joined += '\n';
    }
    return joined;
}

const InspectionImageData* LanguageData::GetImage(const std::string& id) const {
    for (const InspectionImageData& image : InspectionImages)
        if (image.Image && image.Image->name().find(id) != std::string::npos) return &image;
    return nullptr;
}

const engine::TextAsset* LanguageData::AdoptText(const std::string& name, std::string text) {
    auto asset = std::make_unique<engine::TextAsset>();
    asset->setName(name);
    asset->text = std::move(text);
    // Each text has its own heap allocation, so pointers handed out earlier stay valid when the
    // vector grows.
    return ownedTexts_.emplace_back(std::move(asset)).get();
}

void LanguageData::OnLoaded() {
    if (hutLockVelt2.size() != kHutLockDigits) {
        // The lock reads three numbers; any other count would leave it reading past the list.
        engine::Log::Error("Language " + assetName() + ": hutLockVelt2 needs 3 numbers; the built-in default is used.");
        hutLockVelt2 = {-1, -1, -1};
    }
    for (InspectionImageData& image : InspectionImages)
        if (!image.imageName.empty()) image.Image = &engine::SpriteLibrary::Find(image.imageName);
    // Emptied first, so that loading the record again does not list its sprites twice.
    LocalizableSprites.clear();
    for (const std::string& name : localizableSpriteNames_)
        LocalizableSprites.push_back(&engine::SpriteLibrary::Find(name));
}

void LanguageData::Describe(engine::Fields<LanguageData>& f) {
    f("NameKey", &LanguageData::NameKey);
    f("Identifier", &LanguageData::Identifier);
    f("UI", &LanguageData::UI);
    f("DialogueFiles", &LanguageData::DialogueFiles);
    f("InspectionImages", &LanguageData::InspectionImages);
    // Fills the private list of names; the public list of pointers with the same name is built
    // from it in OnLoaded.
    f("LocalizableSprites", &LanguageData::localizableSpriteNames_);
    f("AlternativeSurmisalSpellings", &LanguageData::AlternativeSurmisalSpellings);
    f("hutLockVelt2", &LanguageData::hutLockVelt2);
}

CASEBOOK_REGISTER_RECORD(LanguageData)

}  // namespace game
