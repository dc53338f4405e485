// Writing and reading saves of four sizes, from about 70 kB to 4 MB (the large save of 500 flags,
// 300 items, 200 conversations and 40 areas of 60 object records is the second, scaled by a
// quarter, 1, 4 and 16), as the slot stores them, reported in MB/s; and the same records through
// Mono's binary formatter (the peer of the save tests, run as a subprocess that times itself)
// when mcs and mono exist, in the same run, with the ratio of the two.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "engine/format/Base64.h"
#include "engine/format/NrbfReader.h"
#include "engine/os/FileSystem.h"
#include "game/Saving/SaveFormat.h"
#include "game/Saving/SaveGraphReader.h"

namespace {

namespace fs = std::filesystem;

// The large save scaled by `scale` quarters: every store grows in step.
game::GameSave ScaledSave(int quarters) {
    // The base counts below are all multiples of 4, so the integer division loses nothing: 500
    // flags become 125 at one quarter, 500 at four and 8000 at 64.
    const auto scaled = [quarters](int count) { return count * quarters / 4; };
    game::GameSave save;
    save.Id = "0";
    save.Version = "0.1.0";
    save.DateAndTime = "06/30/2025 14:05:09";
    save.CurrentInstance = "Velt2_Lake";
    for (int i = 0; i < scaled(500); ++i) {
        game::StateBoolData flag;
        flag.Name = "b_velt2_story_flag_" + std::to_string(i);
        flag.Description = "What this flag marks in the story, number " + std::to_string(i);
        flag.Value = i % 3 == 0;
        save.bools.push_back(flag);
    }
    for (int i = 0; i < scaled(300); ++i) save.inventory["Word_Item_" + std::to_string(i)] = i % 4;
    // Both stores have to be engaged before they are filled; the references stay good because
    // neither is emplaced again.
    auto& plays = save.conversationPlays.emplace();
    auto& starts = save.conversationStarts.emplace();
    for (int i = 0; i < scaled(200); ++i) {
        const std::string id = "velt2_ACT1_conversation_" + std::to_string(i);
        plays[id] = i % 5;
        starts[id] = i % 2 ? "section_" + std::to_string(i % 7) : "";
    }
    for (int a = 0; a < scaled(40); ++a) {
        game::InstanceSave area;
        // The area's index goes into the coordinates, so records with the same key differ from one
        // area to the next.
        const float f = static_cast<float>(a);
        // These four loops give each area 20 + 20 + 10 + 10 = 60 records, so the area count is
        // what scales them: 10 areas hold 600 and 640 hold 38,400.
        for (int i = 0; i < 20; ++i) area.npcSaves["NPC_" + std::to_string(i)] = game::NPCUnitData({f, 0.0f, f * 2}, "conv_" + std::to_string(i));
        for (int i = 0; i < 20; ++i) area.onEnterSaves["Volume_" + std::to_string(i)] = game::OnEnterData(i % 2 == 0, i % 3 == 0);
        for (int i = 0; i < 10; ++i) area.doorSaves["Door_" + std::to_string(i)] = game::DoorSaveData(i % 2 == 0);
        for (int i = 0; i < 10; ++i) area.pushObjSaves["Prop_" + std::to_string(i)] = game::PushableUnitData({f, 1.0f, 2.0f}, {0.0f, f, 0.0f});
        save.InstanceSaves["Velt2_Area_" + std::to_string(a)] = area;
    }
    save.achievementProgress = {1, 2, 3, 4};
    return save;
}

// Benchmarks pass an index into this array, not the scale itself; index 1, four quarters, is the
// unscaled large save that the graph benchmarks use.
constexpr std::array<int, 4> kQuarters = {1, 4, 16, 64};

// The first call builds all four saves, whichever size it asks for, and later calls only hand out
// a reference. The index is not checked and must be 0 to 3.
const game::GameSave& Save(std::size_t size) {
    static const std::array<game::GameSave, 4> saves = {ScaledSave(kQuarters[0]), ScaledSave(kQuarters[1]),
                                                        ScaledSave(kQuarters[2]), ScaledSave(kQuarters[3])};
    return saves[size];
}

// Filled on first use like the saves, which it calls for while it initializes. Save must therefore
// never come to depend on Bytes, or the two statics would re-enter each other's initialization.
const std::vector<std::uint8_t>& Bytes(std::size_t size) {
    static const std::array<std::vector<std::uint8_t>, 4> bytes = {
        game::SaveFormat::WriteGameSave(Save(0)).Value(), game::SaveFormat::WriteGameSave(Save(1)).Value(),
        game::SaveFormat::WriteGameSave(Save(2)).Value(), game::SaveFormat::WriteGameSave(Save(3)).Value()};
    return bytes[size];
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    for (int size = 0; size < 4; ++size) benchmark->Arg(size);
}

// Runs `work` on the save of the benchmark's size and reports the stream's bytes per second.
template <class Work>
void Throughput(benchmark::State& state, Work work) {
    const auto size = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(work(size));
    // Writing and reading are both measured against the length of the encoded stream, not the size
    // of the records in memory, so their rates can be compared.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Bytes(size).size()));
    state.counters["kB"] = static_cast<double>(Bytes(size).size()) / 1000.0;
}

void BM_WriteSave(benchmark::State& state) {
    Throughput(state, [](std::size_t size) { return game::SaveFormat::WriteGameSave(Save(size)); });
}
BENCHMARK(BM_WriteSave)->Apply(Sizes)->Unit(benchmark::kMillisecond);

void BM_ReadSave(benchmark::State& state) {
    Throughput(state, [](std::size_t size) { return game::SaveFormat::ReadGameSave(Bytes(size)); });
}
BENCHMARK(BM_ReadSave)->Apply(Sizes)->Unit(benchmark::kMillisecond);

// The two halves of reading the large save: the engine's bytes to an object graph, and the graph
// to the game's records.
void BM_DecodeLargeSaveGraph(benchmark::State& state) {
    // The limits follow from the stream's length and are worked out once, outside the timed loop.
    const engine::NrbfLimits limits = game::SaveFormat::LimitsFor(Bytes(1).size());
    for (auto _ : state) benchmark::DoNotOptimize(engine::NrbfReader::Read(Bytes(1), limits));
}
BENCHMARK(BM_DecodeLargeSaveGraph)->Unit(benchmark::kMillisecond);

void BM_MapLargeSaveGraph(benchmark::State& state) {
    // Decoded once before the loop, so that only the mapping to records is timed.
    const engine::NrbfValue graph = engine::NrbfReader::Read(Bytes(1)).Value();
    for (auto _ : state) {
        // The reader receives its copy budget when constructed, so each pass gets a new one with
        // the full budget, and an empty save to fill.
        game::SaveGraphReader reader(game::SaveFormat::CopyBudgetFor(Bytes(1).size()));
        game::GameSave save;
        benchmark::DoNotOptimize(reader.Read(graph, save));
        benchmark::DoNotOptimize(save);
    }
}
BENCHMARK(BM_MapLargeSaveGraph)->Unit(benchmark::kMillisecond);

// Returns what the command printed, errors included, after reading to the end of its output. The
// exit status is dropped, so callers judge success by the file made or the text returned; an empty
// string can also mean that the pipe did not open.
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

// Average wall time of one call in milliseconds; count must be above zero.
template <class F>
double MillisecondsPer(int count, F work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / count;
}

// A megabyte is 1,000,000 bytes here: 2,000,000 bytes in 8 ms is 2 / 0.008 = 250 MB/s.
double MegabytesPerSecond(std::size_t bytes, double milliseconds) { return bytes / 1e6 / (milliseconds / 1e3); }

// One run per size: Mono's own timings of N writes and N reads, ours of the same N, in MB/s of
// the stream, and the ratios.
void BM_MonoBinaryFormatterSameSave(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    // The process id keeps runs at the same time apart. The folder is removed after each size, so
    // the check for the built program cannot find one left by an earlier size.
    const fs::path dir = fs::temp_directory_path() / ("casebook-save-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path peer = fs::path(CASEBOOK_TESTS_DIR) / "game/Saving/peer/SavePeer.cs";
    const std::string built = Run("mcs -nologo -out:" + (dir / "Casebook.exe").string() + " " + peer.string());
    if (!fs::exists(dir / "Casebook.exe")) {
        state.SkipWithError(("mcs and mono are needed: " + built).c_str());
        fs::remove_all(dir);
        return;
    }
    const fs::path slot = dir / "SavegameData_0.kwf";
    engine::FileSystem::WriteText(slot, engine::Base64::Encode(Bytes(size)));
    // About 10 MB of stream each way, but at least three passes: a 1 MB stream gives 40 / 4 = 10,
    // while a 4 MB one gives 2 and is raised to 3.
    const int count = std::max(3, static_cast<int>(40'000'000 / (Bytes(size).size() * 4)));
    for (auto _ : state) {
        std::istringstream reply(Run("mono " + (dir / "Casebook.exe").string() + " bench " + slot.string() + " " + std::to_string(count)));
        double monoWrite = 0, monoRead = 0, monoBytes = 0;
        // The peer must answer with three numbers: milliseconds per write, milliseconds per read
        // and a byte count, which is read but not used further. Error output is mixed into the
        // reply, so a message ahead of the numbers also ends up here.
        if (!(reply >> monoWrite >> monoRead >> monoBytes)) {
            state.SkipWithError(("the peer did not answer: " + reply.str()).c_str());
            // Leaves the loop rather than the function, so that the folder is still removed below.
            break;
        }
        const double ourWrite = MillisecondsPer(count, [size] { benchmark::DoNotOptimize(game::SaveFormat::WriteGameSave(Save(size))); });
        const double ourRead = MillisecondsPer(count, [size] { benchmark::DoNotOptimize(game::SaveFormat::ReadGameSave(Bytes(size))); });
        const std::size_t bytes = Bytes(size).size();
        // Both sides are divided into our stream's length, so the rates differ only by the times.
        state.counters["mono_write_MBps"] = MegabytesPerSecond(bytes, monoWrite);
        state.counters["mono_read_MBps"] = MegabytesPerSecond(bytes, monoRead);
        state.counters["ours_write_MBps"] = MegabytesPerSecond(bytes, ourWrite);
        state.counters["ours_read_MBps"] = MegabytesPerSecond(bytes, ourRead);
        // Mono's time over ours, so above 1 means ours is faster: 12 ms against 4 ms gives 3.
        state.counters["write_x_mono"] = monoWrite / ourWrite;
        state.counters["read_x_mono"] = monoRead / ourRead;
        std::printf("%7.0f kB  write: Mono %6.1f MB/s, ours %6.1f MB/s = %5.2fx   read: Mono %6.1f MB/s, ours %6.1f MB/s = %5.2fx\n",
                    bytes / 1e3, MegabytesPerSecond(bytes, monoWrite), MegabytesPerSecond(bytes, ourWrite),
                    monoWrite / ourWrite, MegabytesPerSecond(bytes, monoRead), MegabytesPerSecond(bytes, ourRead),
                    monoRead / ourRead);
    }
    fs::remove_all(dir);
}
// One iteration is enough because the body repeats the work count times itself. The time the
// library reports also includes starting mono, so the counters hold the result.
BENCHMARK(BM_MonoBinaryFormatterSameSave)->Apply(Sizes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
