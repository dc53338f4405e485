// Reading the game's conversations when the services scene is created: 300 conversation files
// of 60 lines each (spoken lines, start commands, comments and end options in six sections),
// converted into the conversation table; and one file of very many sections.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/Record.h"
#include "game/Dialogue/DialogueService.h"

namespace {

// A comment and two headers, then six sections: the section line, "{", a command, five spoken
// lines (four in the last three sections), an end option and "}": 60 lines in all.
std::string MakeConversation(int number) {
    std::string text = "# generated conversation " + std::to_string(number) + "\nCUTSCENE\nTWO-SHOT\n";
    for (int section = 0; section < 6; ++section) {
        const std::string id = "part" + std::to_string(section);
        const std::string next = "part" + std::to_string((section + 1) % 6);
        text += "section " + id + "\n{\n[camera_" + id + "]\n";
        const int spoken = section < 3 ? 5 : 4;
        for (int line = 0; line < spoken; ++line)
            text += (line % 2 ? "BeaverMom" : "Duck") + std::string(" = Line ") + std::to_string(line) +
                    " of the section, about the lantern over the jetty.\n";
        text += section == 5 ? "end-check end-dialogue part0\n" : "end-check [c_always] jump " + next + " = Go on\n";
        text += "}\n";
    }
    return text.substr(0, text.size() - 1);  // the last "}" ends the file without a line end
}

void BM_ConvertThreeHundredConversationFiles(benchmark::State& state) {
    engine::EngineConfig config;
    config.headless = true;
    engine::Engine engine(config);
    std::vector<std::unique_ptr<engine::TextAsset>> files;
    for (int i = 0; i < 300; ++i) {
        auto file = std::make_unique<engine::TextAsset>();
        file->setName("conversation_" + std::to_string(i));
        file->text = MakeConversation(i);
        files.push_back(std::move(file));
    }
    for (auto _ : state) {
        std::unordered_map<std::string, game::DialogueConversation> table;
        for (const auto& file : files) table.emplace(file->assetName(), game::DialogueService::ConvertFile(*file));
        benchmark::DoNotOptimize(table);
    }
    state.SetItemsProcessed(state.iterations() * 300);
}

// One file of many small sections, each jumping to the next: reading grows with the number of
// sections, not with its square.
void BM_ConvertOneFileOfManySections(benchmark::State& state) {
    const int sections = static_cast<int>(state.range(0));
    engine::TextAsset file;
    file.setName("long_conversation");
    for (int section = 0; section < sections; ++section)
        file.text += "section s" + std::to_string(section) + "\n{\nDuck = Line " + std::to_string(section) +
                     "\nend-check jump s" + std::to_string((section + 1) % sections) + "\n}\n";
    for (auto _ : state) benchmark::DoNotOptimize(game::DialogueService::ConvertFile(file));
    state.SetItemsProcessed(state.iterations() * sections);
}

}  // namespace

BENCHMARK(BM_ConvertOneFileOfManySections)->Arg(5000)->Arg(80000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertThreeHundredConversationFiles)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
