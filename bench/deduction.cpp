// Opening the deduction sheet in the release build: a deduction of twelve sentences with one
// blank each set up on the real sheet of the services scene (the sentence laid out as rich text,
// a word slot placed on each blank's link region, the rows and the content sized, the answers
// restored and judged).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ResourceDatabase.h"
#include "engine/data/SceneLoader.h"
#include "game/Gameplay/PlayerSystems/Deductions/DeductionWordMenu.h"
#include "game/Gameplay/Units/PlayerUnit.h"
#include "game/InstanceAreas/InstanceService.h"
#include "game/Localization/LocalizationService.h"
#include "game/UI/Scripts/DeductionMenu/DeductionListMenu.h"
#include "game/UI/Scripts/MenuService.h"
#include "game/UI/Scripts/PlayerMenu/Journal/JournalMenu.h"
#include "game/Utility/MainService.h"

namespace {

std::string TwelveSentences() {
    std::string text;
    for (int n = 1; n <= 12; ++n)
        text += "Clue " + std::to_string(n) + " was found by the %BLANK" + std::to_string(n) + " near the jetty. ";
    return text;
}

std::string WordList() {
    std::string list;
    for (int n = 0; n < 12; ++n) list += std::string(n ? ", " : "") + "\"Word_Guestbook\"";
    return list;
}

void BM_OpenDeductionSheetWithTwelveSentences(benchmark::State& state) {
    engine::EngineConfig config;
    config.headless = true;
    config.contentRoot = CASEBOOK_SOURCE_CONTENT;
    config.persistentDataPath = std::filesystem::temp_directory_path() / "casebook-bench-deduction";
    engine::Engine engine(config);
    engine::SceneLoader::InstallInto(engine);
    engine::SceneManager::LoadSceneAsync("Scene_Boot_Reception");
    for (int frame = 0; frame < 60 * 15 && !(game::PlayerUnit::Instance && !game::InstanceService::LoadingScene);
         ++frame)
        engine.Step();
    game::JournalMenu* journal = game::MenuService::Instance ? game::MenuService::Instance->playerMenu : nullptr;
    game::MainService* main = game::MainService::Instance.get();
    if (!journal || !journal->deductionListMenu || !main || !main->EnglishUI) {
        state.SkipWithError("the services scene did not load");
        return;
    }
    main->EnglishUI->text += "\nBench.Twelve = " + TwelveSentences() + "\n";
    game::LocalizationService::Reset();
    engine.Get<engine::ResourceDatabase>().AddVirtualFile(
        "Deductions/BenchTwelve.json", R"({"type": "DeductionSO", "fields": {"NameKey": "Deduction.Bench",
            "TextKey": "Bench.Twelve", "correctWordList": [)" + WordList() + "]}}");
    const auto* deduction = engine::Resources::Load<game::DeductionSO>("BenchTwelve");
    game::DeductionWordMenu* sheet = journal->deductionListMenu->wordMenu;
    journal->baseObject->SetActive(true);
    for (int frame = 0; frame < 30; ++frame) engine.Step();  // the deduction page fades in
    for (auto _ : state) {
        sheet->Setup(deduction);
        state.PauseTiming();
        if (sheet->WordButtonCount() != 12) state.SkipWithError("expected 12 word slots");
        sheet->Setup(nullptr);
        engine.Step();  // the slots go at the end of the frame
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenDeductionSheetWithTwelveSentences)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
