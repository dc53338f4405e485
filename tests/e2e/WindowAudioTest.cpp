// The game in its window under a virtual display (xvfb-run), heard through SDL2_mixer on SDL's
// disk audio driver, which writes what is played to a file as it would reach the speakers: the
// studio splash's three-note chime must be in it, after a silent start, and the logo clip's quiet
// soundtrack after the chime.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "tests/support/Process.h"

namespace {

constexpr int kRate = 44100;                 // the mixer's rate: 16-bit stereo samples
constexpr int kWindow = kRate / 20;          // loudness is measured over 50 ms
constexpr double kSilent = 50.0, kLoud = 1000.0;

// The loudness (RMS of both channels) of each 50 ms of a raw 16-bit stereo recording.
std::vector<double> Loudness(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<double> loudness;
    const std::size_t frameBytes = 4;
    for (std::size_t start = 0; start + kWindow * frameBytes <= bytes.size(); start += kWindow * frameBytes) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + kWindow * frameBytes; i += 2) {
            const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                          (static_cast<unsigned char>(bytes[i + 1]) << 8));
            sum += static_cast<double>(sample) * sample;
        }
        loudness.push_back(std::sqrt(sum / (kWindow * 2)));
    }
    return loudness;
}

// Times (s) at which a note begins: a loud window after a much quieter one.
std::vector<double> Onsets(const std::vector<double>& loudness) {
    std::vector<double> onsets;
    for (std::size_t i = 1; i < loudness.size(); ++i)
        if (loudness[i] > kLoud && loudness[i] > 3.0 * loudness[i - 1]) onsets.push_back(i * 0.05);
    return onsets;
}

}  // namespace

TEST(WindowAudio, TheSplashChimeIsHeardThroughTheAudioDevice) {
    ASSERT_TRUE(testsupport::FindOnPath("xvfb-run")) << "xvfb-run is missing: scripts/setup installs xvfb";
    testsupport::TempDir dir;
    const auto heard = dir.path() / "heard.raw";
    const char* binary = std::getenv("CASEBOOK_BIN");
    // The display's client libraries that SDL loads (D-Bus, X11) keep allocations until the
    // process ends, so the sanitizer's leak report is off for this one run; every headless run
    // of the same code keeps it on.
    const std::string command = "xvfb-run -a env ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" +
                                testsupport::ShellQuote(heard.string()) + " " +
                                testsupport::ShellQuote(binary ? binary : CASEBOOK_BINARY_DIR "/casebook") +
                                " --frames 290 --data-dir " + testsupport::ShellQuote((dir.path() / "data").string());
    const testsupport::CommandOutcome run = testsupport::RunCommand(command, true);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("audio: disk"), std::string::npos) << "the window opened SDL's disk audio\n" << run.output;

    const std::vector<double> loudness = Loudness(heard);
    ASSERT_GT(loudness.size(), 50u) << "at least 2.5 s were heard";
    for (std::size_t i = 0; i < 10; ++i) EXPECT_LT(loudness[i], kSilent) << "the first half second is silent";
    const std::vector<double> onsets = Onsets(loudness);
    ASSERT_GE(onsets.size(), 3u) << "the chime's three notes";
    EXPECT_NEAR(onsets[1] - onsets[0], 0.3, 0.06);
    EXPECT_NEAR(onsets[2] - onsets[1], 0.3, 0.06);
    // The clip plays for 4 s from the chime's start; the chime rings out within 2 s.
    ASSERT_GT(loudness.size(), 85u);
    for (std::size_t i = 75; i < 85; ++i) EXPECT_GT(loudness[i], kSilent) << "the clip's soundtrack at " << i * 0.05 << " s";
}
