// Resident memory with every picture the manifest names loaded and drawn once by the software
// renderer (so each has its renderer copy), against the pixels' own size: width x height x 4
// bytes for each. The process's memory before the pictures is given too. Nothing is timed; the
// figures are the counters. Peak memory to the title, the hub, the map and a bout is a whole
// process's: bench/roads/ (see the README).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "BenchGame.h"
#include "runtime/platform/FileUtils.h"
#include "runtime/render/SoftwareTarget.h"
#include "runtime/render/Texture.h"
#include "runtime/render/TextureCache.h"

namespace {

// A figure of /proc/self/status in kB ("VmRSS", "VmHWM").
double statusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, field.size() + 1, field + ":") == 0) return std::stod(line.substr(field.size() + 1));
    return 0.0;
}

void BM_EveryPictureLoadedAndDrawn(benchmark::State& state) {
    rt::LogSink::getInstance().setEcho(false);
    host::GameSession session;
    if (!session.start(bench::gameSettings(), bench::makeGame)) {
        state.SkipWithError("the game did not launch");
        return;
    }
    const double before = statusKb("VmRSS");
    rt::SoftwareTarget target(640, 1136);
    std::istringstream manifest(rt::FileUtils::getInstance().getStringFromFile("pictures.txt"));
    std::string line;
    double pixelBytes = 0.0;
    int pictures = 0;
    while (std::getline(manifest, line)) {
        std::istringstream words(line);
        std::string path;
        if (!(words >> path) || path[0] == '#' || path == "folder") continue;
        rt::Texture* texture = rt::TextureCache::getInstance().addImage(path);
        if (!texture) continue;
        const SDL_Rect corner{0, 0, 4, 4};
        SDL_RenderCopy(target.getSdlRenderer(), texture->getSdlTexture(target.getSdlRenderer()), nullptr, &corner);
        pixelBytes += 4.0 * texture->getPixelsWide() * texture->getPixelsHigh();
        ++pictures;
    }
    target.finish();
    const double loaded = statusKb("VmRSS");
    for (auto _ : state) benchmark::DoNotOptimize(loaded);
    state.counters["pictures"] = pictures;
    state.counters["pixels_MB"] = pixelBytes / 1e6;
    state.counters["rss_MB"] = loaded * 1024.0 / 1e6;
    state.counters["rss_before_MB"] = before * 1024.0 / 1e6;
    state.counters["ratio"] = loaded * 1024.0 / pixelBytes;
    rt::TextureCache::getInstance().removeAllTextures();
    session.finish();
    bench::tidyGame();
}
BENCHMARK(BM_EveryPictureLoadedAndDrawn)->Iterations(1);

}  // namespace
