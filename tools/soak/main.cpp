#include "engine/core/Log.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlGraphics.h"
#include "platform/sdl/Window.h"
#include "soak/ShownBattles.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage = R"(usage: kelvarra-soak [--battles N] [--assets FOLDER]

Plays default battles between computer players one after another in one process, each with every view drawn into an
offscreen window, and prints the resident size after each. Fails when anything logs an error, a battle does not end,
or the resident size after the last battle is more than a tenth above that after the first battle of the same mode
from the third on.

  --battles N      how many (default 30), the modes in turn
  --assets FOLDER  the packed content (default build/kelvarra!assets)
)";

constexpr double kAllowedGrowth = 0.10;

/// Counts the errors, and prints every line as the log would.
class ErrorCount {
public:
    ErrorCount()
        : m_previous(kelvarra::engine::log::redirect([this](kelvarra::engine::log::Level level, std::string_view line) {
              const std::scoped_lock lock(m_mutex);
              m_errors += level == kelvarra::engine::log::Level::Error ? 1 : 0;
              if (level != kelvarra::engine::log::Level::Info) {
                  std::fprintf(stderr, "%s: %.*s\n", level == kelvarra::engine::log::Level::Error ? "error" : "warning",
                               static_cast<int>(line.size()), line.data());
              }
          })) {}
    ~ErrorCount() { kelvarra::engine::log::redirect(m_previous); }

    int errors() {
        const std::scoped_lock lock(m_mutex);
        return m_errors;
    }

private:
    std::mutex m_mutex;
    int m_errors = 0;
    kelvarra::engine::log::Sink m_previous;
};

/// Passes everything to the window's device and keeps count of the textures that live and their pixels.
class TextureTally final : public kelvarra::engine::GraphicsDevice {
public:
    explicit TextureTally(std::shared_ptr<kelvarra::engine::GraphicsDevice> device) : m_device(std::move(device)) {}

    std::size_t textures() const { return m_pixels.size(); }
    long megabytes() const { return m_bytes >> 20; }
    /// The most that lived at one time, since the last call.
    long peakMegabytes() { return std::exchange(m_peak, m_bytes) >> 20; }

    glm::ivec2 pixelSize() const override { return m_device->pixelSize(); }
    kelvarra::engine::TextureId createTexture(const kelvarra::engine::Image& image) override {
        const kelvarra::engine::TextureId texture = m_device->createTexture(image);
        const long bytes = 4L * image.width * image.height;
        m_pixels[texture] = bytes;
        m_bytes += bytes;
        m_peak = std::max(m_peak, m_bytes);
        return texture;
    }
    void destroyTexture(kelvarra::engine::TextureId texture) override {
        m_bytes -= m_pixels[texture];
        m_pixels.erase(texture);
        m_device->destroyTexture(texture);
    }
    kelvarra::engine::Image decodeImage(std::span<const std::byte> bytes) override {
        return m_device->decodeImage(bytes);
    }
    kelvarra::engine::Image rasteriseSvg(std::string_view svg, int width, int height) override {
        return m_device->rasteriseSvg(svg, width, height);
    }
    void draw(const kelvarra::engine::DrawList& list, kelvarra::engine::Color background) override {
        m_device->draw(list, background);
    }
    kelvarra::engine::Image readPixels() override { return m_device->readPixels(); }
    void present() override { m_device->present(); }

private:
    std::shared_ptr<kelvarra::engine::GraphicsDevice> m_device;
    std::map<kelvarra::engine::TextureId, long> m_pixels;
    long m_bytes = 0;
    long m_peak = 0;
};

/// A fresh folder for the battles' data, removed again at the end.
struct DataFolder {
    DataFolder() {
        if (mkdtemp(path.data()) == nullptr) {
            throw std::runtime_error("cannot create " + path);
        }
    }
    ~DataFolder() { std::filesystem::remove_all(path); }
    std::string path = std::filesystem::temp_directory_path() / "kelvarra-soak-XXXXXX";
};

int soak(const std::string& assets, int battles) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const kelvarra::platform::Window window({.frameRate = 0});
    const kelvarra::DefaultContent content(assets);
    const DataFolder data;
    const std::string suffix = "!assets";
    const std::string application =
        assets.ends_with(suffix) ? assets.substr(0, assets.size() - suffix.size()) : assets + "/kelvarra";
    const auto tally = std::make_shared<TextureTally>(window.graphics());
    const kelvarra::ShowingSetup setup{tally, std::make_shared<kelvarra::platform::SdlFonts>(), application, data.path};
    ErrorCount log;
    std::printf("resident with the window open %ld kB\n", kelvarra::residentKilobytes());
    std::vector<long> resident;
    std::vector<std::string> modes;
    bool allEnded = true;
    kelvarra::playShownBattles(
        content, setup, battles, kelvarra::kLongestBattle, [&](const kelvarra::ShownBattle& shown) {
            resident.push_back(shown.residentKilobytes);
            modes.push_back(shown.mode);
            allEnded = allEnded && shown.ended;
            std::printf(
                "%2d %-9s seed %2u  %5d frames%s  resident %ld kB, textures at most %ld MB, left %zu (%ld MB)\n",
                static_cast<int>(resident.size()), shown.mode.c_str(), static_cast<unsigned>(shown.seed), shown.frames,
                shown.ended ? "" : " (did not end)", shown.residentKilobytes, tally->peakMegabytes(), tally->textures(),
                tally->megabytes());
            std::fflush(stdout);
        });
    bool failed = log.errors() > 0 || !allEnded;
    if (resident.size() >= 3) {
        // Modes differ in their size by more than a tenth, so the last is held against the first battle of its own
        // mode from the third on: the third itself when the modes allow.
        std::size_t baseline = 2;
        while (baseline + 1 < modes.size() && modes[baseline] != modes.back()) {
            ++baseline;
        }
        if (baseline + 1 == modes.size()) {
            baseline = 2;
        }
        const double growth = static_cast<double>(resident.back()) / static_cast<double>(resident[baseline]) - 1;
        std::printf("resident after battle %zu (%s) %ld kB, after the last %ld kB: %+.1f %%; %d errors logged\n",
                    baseline + 1, modes[baseline].c_str(), resident[baseline], resident.back(), growth * 100,
                    log.errors());
        failed = failed || growth > kAllowedGrowth;
    }
    return failed ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    int battles = 30;
    std::string assets = "build/kelvarra!assets";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arguments[i] == "--battles" && i + 1 < arguments.size()) {
            battles = std::stoi(arguments[++i]);
        } else if (arguments[i] == "--assets" && i + 1 < arguments.size()) {
            assets = arguments[++i];
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    try {
        return soak(assets, battles);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kelvarra-soak: %s\n", error.what());
        return 1;
    }
}
