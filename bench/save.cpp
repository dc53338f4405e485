// Writing and reading a large save (500 flags, 300 items, 200 conversations, 40 areas of 60
// object records) as the slot stores it, and the same record through Mono's binary formatter
// (the peer of the save tests, run as a subprocess that times itself) when mcs and mono exist.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "engine/format/Base64.h"
#include "engine/format/NrbfReader.h"
#include "engine/format/NrbfWriter.h"
#include "engine/os/FileSystem.h"
#include "game/Saving/SaveFormat.h"
#include "game/Saving/SaveGraphReader.h"
#include "game/Saving/SaveGraphWriter.h"

namespace {

namespace fs = std::filesystem;

game::GameSave LargeSave() {
    game::GameSave save;
    save.Id = "0";
    save.Version = "0.1.0";
    save.DateAndTime = "06/30/2025 14:05:09";
    save.CurrentInstance = "Velt2_Lake";
    for (int i = 0; i < 500; ++i) {
        game::StateBoolData flag;
        flag.Name = "b_velt2_story_flag_" + std::to_string(i);
        flag.Description = "What this flag marks in the story, number " + std::to_string(i);
        flag.Value = i % 3 == 0;
        save.bools.push_back(flag);
    }
    for (int i = 0; i < 300; ++i) save.inventory["Word_Item_" + std::to_string(i)] = i % 4;
    auto& plays = save.conversationPlays.emplace();
    auto& starts = save.conversationStarts.emplace();
    for (int i = 0; i < 200; ++i) {
        const std::string id = "velt2_ACT1_conversation_" + std::to_string(i);
        plays[id] = i % 5;
        starts[id] = i % 2 ? "section_" + std::to_string(i % 7) : "";
    }
    for (int a = 0; a < 40; ++a) {
        game::InstanceSave area;
        const float f = static_cast<float>(a);
        for (int i = 0; i < 20; ++i) area.npcSaves["NPC_" + std::to_string(i)] = game::NPCUnitData({f, 0.0f, f * 2}, "conv_" + std::to_string(i));
        for (int i = 0; i < 20; ++i) area.onEnterSaves["Volume_" + std::to_string(i)] = game::OnEnterData(i % 2 == 0, i % 3 == 0);
        for (int i = 0; i < 10; ++i) area.doorSaves["Door_" + std::to_string(i)] = game::DoorSaveData(i % 2 == 0);
        for (int i = 0; i < 10; ++i) area.pushObjSaves["Prop_" + std::to_string(i)] = game::PushableUnitData({f, 1.0f, 2.0f}, {0.0f, f, 0.0f});
        save.InstanceSaves["Velt2_Area_" + std::to_string(a)] = area;
    }
    save.achievementProgress = {1, 2, 3, 4};
    return save;
}

const game::GameSave& Save() {
    static const game::GameSave save = LargeSave();
    return save;
}

const std::vector<std::uint8_t>& Bytes() {
    static const std::vector<std::uint8_t> bytes = game::SaveFormat::WriteGameSave(Save()).Value();
    return bytes;
}

void BM_WriteLargeSave(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(game::SaveFormat::WriteGameSave(Save()));
    state.counters["bytes"] = static_cast<double>(Bytes().size());
}
BENCHMARK(BM_WriteLargeSave)->Unit(benchmark::kMillisecond);

void BM_ReadLargeSave(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(game::SaveFormat::ReadGameSave(Bytes()));
}
BENCHMARK(BM_ReadLargeSave)->Unit(benchmark::kMillisecond);

// The two halves of each direction: the game's records to and from the object graph, and the
// engine's graph to and from bytes.
void BM_BuildLargeSaveGraph(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(game::SaveGraphWriter::Write(Save()));
}
BENCHMARK(BM_BuildLargeSaveGraph)->Unit(benchmark::kMillisecond);

void BM_EncodeLargeSaveGraph(benchmark::State& state) {
    const engine::NrbfValue graph = game::SaveGraphWriter::Write(Save());
    for (auto _ : state) benchmark::DoNotOptimize(engine::NrbfWriter::Write(graph));
}
BENCHMARK(BM_EncodeLargeSaveGraph)->Unit(benchmark::kMillisecond);

void BM_DecodeLargeSaveGraph(benchmark::State& state) {
    const engine::NrbfLimits limits = game::SaveFormat::LimitsFor(Bytes().size());
    for (auto _ : state) benchmark::DoNotOptimize(engine::NrbfReader::Read(Bytes(), limits));
}
BENCHMARK(BM_DecodeLargeSaveGraph)->Unit(benchmark::kMillisecond);

void BM_MapLargeSaveGraph(benchmark::State& state) {
    const engine::NrbfValue graph = engine::NrbfReader::Read(Bytes()).Value();
    for (auto _ : state) {
        game::SaveGraphReader reader(game::SaveFormat::CopyBudgetFor(Bytes().size()));
        game::GameSave save;
        benchmark::DoNotOptimize(reader.Read(graph, save));
        benchmark::DoNotOptimize(save);
    }
}
BENCHMARK(BM_MapLargeSaveGraph)->Unit(benchmark::kMillisecond);

std::string Run(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
    ::pclose(pipe);
    return output;
}

template <class F>
double MillisecondsPer(int count, F work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / count;
}

// One run: Mono's own timings of N writes and N reads, ours of the same N, and the ratios.
void BM_MonoBinaryFormatterSameSave(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("casebook-save-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path peer = fs::path(__FILE__).parent_path().parent_path() / "tests/game/Saving/peer/SavePeer.cs";
    const std::string built = Run("mcs -nologo -out:" + (dir / "Casebook.exe").string() + " " + peer.string());
    if (!fs::exists(dir / "Casebook.exe")) {
        state.SkipWithError(("mcs and mono are needed: " + built).c_str());
        fs::remove_all(dir);
        return;
    }
    const fs::path slot = dir / "SavegameData_0.kwf";
    engine::FileSystem::WriteText(slot, engine::Base64::Encode(Bytes()));
    constexpr int kCount = 50;
    for (auto _ : state) {
        std::istringstream reply(Run("mono " + (dir / "Casebook.exe").string() + " bench " + slot.string() + " " + std::to_string(kCount)));
        double monoWrite = 0, monoRead = 0, monoBytes = 0;
        if (!(reply >> monoWrite >> monoRead >> monoBytes)) {
            state.SkipWithError(("the peer did not answer: " + reply.str()).c_str());
            break;
        }
        const double ourWrite = MillisecondsPer(kCount, [] { benchmark::DoNotOptimize(game::SaveFormat::WriteGameSave(Save())); });
        const double ourRead = MillisecondsPer(kCount, [] { benchmark::DoNotOptimize(game::SaveFormat::ReadGameSave(Bytes())); });
        state.counters["mono_write_ms"] = monoWrite;
        state.counters["mono_read_ms"] = monoRead;
        state.counters["ours_write_ms"] = ourWrite;
        state.counters["ours_read_ms"] = ourRead;
        state.counters["mono_bytes"] = monoBytes;
        state.counters["ours_bytes"] = static_cast<double>(Bytes().size());
        std::printf("Mono / ours: write %.3f ms / %.3f ms = %.2fx, read %.3f ms / %.3f ms = %.2fx\n", monoWrite, ourWrite,
                    monoWrite / ourWrite, monoRead, ourRead, monoRead / ourRead);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_MonoBinaryFormatterSameSave)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
