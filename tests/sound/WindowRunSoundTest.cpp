// A window run plays the rendered sounds: the game runs with SDL's dummy video driver and its
// disk audio driver, which writes whatever the mixer plays to a file, and that file is not silent
// once the hub's music and a press have started.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A game past its opening and tutorial: the title, then the hub (its music starts), then the room
// tab (a press and the room's tune).
constexpr const char* kScript =
    "preset isStart 1\npreset OPENING 1\npreset Tutorial 22\npreset MiniTuto1 4\npreset MiniTuto2 4\n"
    "preset MiniTuto3 4\npreset-text KnightName Aria\npreset LV 3\npreset Sword 1\npreset Inven0_0Num 1\n"
    "wait 2\ntap 320 568\nwait 1.5\ntap text Room\nwait 1.5\n";

TEST(WindowRunSound, TheMixerPlaysTheHubsMusicAndItsPresses) {
    const fs::path folder = fs::temp_directory_path() / ("window-sound-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "script.txt") << kScript;
    const fs::path played = folder / "played.raw";
    const std::string command = "cd '" + folder.string() + "' && HOME='" + folder.string() +
                                "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + played.string() +
                                "' '" TARNWICK_EXECUTABLE "' --script script.txt --lang en >log.txt 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "the window run failed; see " << (folder / "log.txt");

    // The window's mixer plays 16-bit stereo at 44.1 kHz.
    ASSERT_TRUE(fs::is_regular_file(played)) << "the disk audio driver wrote nothing";
    std::vector<int16_t> pcm(fs::file_size(played) / sizeof(int16_t));
    std::ifstream in(played, std::ios::binary);
    in.read(reinterpret_cast<char*>(pcm.data()), pcm.size() * sizeof(int16_t));
    const size_t frames = pcm.size() / 2;
    ASSERT_GT(frames, 44100u * 3) << "less than 3 s was played";
    // The last two seconds: the hub's tunes and the press.
    double sum = 0;
    for (size_t i = (frames - 2 * 44100) * 2; i < pcm.size(); ++i) sum += double(pcm[i]) * pcm[i];
    const double rms = std::sqrt(sum / (2 * 44100 * 2)) / 32768.0;
    EXPECT_GT(20 * std::log10(rms + 1e-12), -45.0) << "the window run played silence";
    fs::remove_all(folder);
}

}  // namespace
