#include "app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Object.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/java/DesktopJavaBridge.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlGraphics.h"
#include "platform/sdl/Window.h"
#include "soak/ShownBattles.h"

#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kUsage = R"(usage: kelvarra-soak [--battles N] [--seconds S] [--application PATH]

Plays the client as a person would, from its main screen with the default scripts, drawn into an offscreen window:
each battle from its card on the main screen through the load screen and the battle to its result and back, the modes
in turn. A duel is surrendered after S seconds of battle; a team battle, which has no surrender, is fought to its end
by the computer players. Prints the resident size on the main screen after each battle. Fails when anything logs an
error, a screen does not come, or the resident size after the last battle is more than a tenth above that after the
first battle of the same mode from the third on.

  --battles N         how many (default 30)
  --seconds S         of each duel before it is given up (default 60)
  --application PATH  the installed client, beside which its packed content lies (default build/kelvarra)
)";

constexpr double kAllowedGrowth = 0.10;
/// The main loop's frame of the clock: the battle's logic frame, so that no frame runs two steps of the battle.
constexpr float kFrame = 1.0F / 15;
constexpr glm::ivec2 kSize{1280, 720};

/// What the main screen offers, by the label of its card; a team battle is fought to its end.
struct Mode {
    const char* card;
    bool duel;
};
constexpr Mode kModes[] = {{"Standard", true}, {"Speed", true},        {"Tower defence", true},
                           {"Pick", true},     {"Face to face", true}, {"Team battle", false}};

/// The desktop's Java side answers the platform's init with the channel "None", which the SDK manager logs as an
/// error on every start.
constexpr std::string_view kDesktopSdkLine = "OnSDKInit: None";

/// Counts the errors but the desktop's own, and prints every line as the log would.
class ErrorCount {
public:
    ErrorCount()
        : m_previous(kelvarra::engine::log::redirect([this](kelvarra::engine::log::Level level, std::string_view line) {
              const std::scoped_lock lock(m_mutex);
              m_errors += level == kelvarra::engine::log::Level::Error && line != kDesktopSdkLine ? 1 : 0;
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
    void wrap(std::shared_ptr<kelvarra::engine::GraphicsDevice> device) { m_device = std::move(device); }

    std::size_t textures() const { return m_pixels.size(); }
    long megabytes() const { return m_bytes >> 20; }
    /// The most that lived at one time, since the last call.
    long peakMegabytes() { return std::exchange(m_peak, m_bytes) >> 20; }

    glm::ivec2 pixelSize() const override { return m_device->pixelSize(); }
    kelvarra::engine::TextureId createTexture(const kelvarra::engine::Image& image) override {
        const kelvarra::engine::TextureId texture = m_device->createTexture(image);
        count(texture, 4L * image.width * image.height);
        return texture;
    }
    kelvarra::engine::TextureId createTarget(glm::ivec2 size) override {
        const kelvarra::engine::TextureId texture = m_device->createTarget(size);
        if (texture != 0) {
            count(texture, 4L * size.x * size.y);
        }
        return texture;
    }
    void drawInto(kelvarra::engine::TextureId target, const kelvarra::engine::DrawList& list,
                  kelvarra::engine::Color background) override {
        m_device->drawInto(target, list, background);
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
    void count(kelvarra::engine::TextureId texture, long bytes) {
        m_pixels[texture] = bytes;
        m_bytes += bytes;
        m_peak = std::max(m_peak, m_bytes);
    }

    std::shared_ptr<kelvarra::engine::GraphicsDevice> m_device;
    std::map<kelvarra::engine::TextureId, long> m_pixels;
    long m_bytes = 0;
    long m_peak = 0;
};

/// Keeps every library loaded so far until the process ends. The system's GL driver leaves allocations behind when it
/// is unloaded; with its library still there, the leak checker names where they came from.
void keepLibrariesLoaded() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            if (library->dlpi_name != nullptr && library->dlpi_name[0] != '\0') {
                static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            }
            return 0;
        },
        &names);
    for (const std::string& name : names) {
        // Opened again without loading anything, only to be marked as never to be unloaded.
        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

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

/// The client as its main assembles it, and a pointer that finds what is on the screen by its texts.
class Client {
public:
    Client(const std::string& application, const std::string& data, std::shared_ptr<TextureTally> tally)
        : m_window({.size = kSize, .frameRate = 0}),
          m_engine({.applicationPath = application, .persistentFolder = data}),
          m_tally(std::move(tally)) {
        m_tally->wrap(m_window.graphics());
        m_engine.provide<kelvarra::engine::GraphicsDevice>(m_tally);
        m_engine.provide<kelvarra::engine::InputDevice>(m_input);
        m_engine.provide<kelvarra::engine::FontDevice>(std::make_shared<kelvarra::platform::SdlFonts>());
        m_engine.provide<kelvarra::engine::JavaBridge>(std::make_shared<kelvarra::platform::DesktopJavaBridge>());
        m_engine.provide<kelvarra::engine::HttpClient>(std::make_shared<kelvarra::platform::CurlHttpClient>());
        m_engine.provide<kelvarra::engine::AudioDevice>(std::make_shared<kelvarra::platform::SdlAudio>());
        kelvarra::startApplication(m_engine);
    }

    /// A frame of the clock, read back before it is shown: a software GL driver draws only when asked to finish, and
    /// unpaced it would queue frames without limit, which would count as ours.
    void frame() {
        m_engine.frame(kFrame);
        m_window.graphics()->readPixels();
        m_window.graphics()->present();
    }
    /// Frames until `done` holds, for at most `seconds` of the clock; whether it came to hold.
    bool runUntil(const std::function<bool()>& done, float seconds) {
        for (float spent = 0; spent < seconds && !done(); spent += kFrame) {
            frame();
        }
        return done();
    }
    void run(float seconds) {
        runUntil([] { return false; }, seconds);
    }

    static kelvarra::engine::Object* canvas(std::string_view name) {
        for (kelvarra::engine::UiCanvas* const shown :
             kelvarra::engine::service<kelvarra::engine::UiSystem>().screenCanvases()) {
            if (shown->object().name() == name) {
                return &shown->object();
            }
        }
        return nullptr;
    }
    static bool onMainScreen() {
        const kelvarra::engine::Object* const found = canvas("Canvas");
        return found != nullptr && found->sceneName() == "mainScene";
    }
    /// The shown button whose label reads `text`, or null.
    static kelvarra::engine::Object* button(std::string_view text) {
        for (kelvarra::engine::UiCanvas* const shown :
             kelvarra::engine::service<kelvarra::engine::UiSystem>().screenCanvases()) {
            for (kelvarra::engine::UiText* const label :
                 shown->object().getComponentsInChildren<kelvarra::engine::UiText>()) {
                if (label->text == text) {
                    if (auto* const pressed = label->object().getComponentInParents<kelvarra::engine::UiButton>()) {
                        return &pressed->object();
                    }
                }
            }
        }
        return nullptr;
    }
    /// Waits for the button labelled `text`, then presses and releases on its middle; whether there was one.
    bool click(std::string_view text, float seconds = 10) {
        if (!runUntil([&] { return button(text) != nullptr; }, seconds)) {
            return false;
        }
        const kelvarra::engine::Object& element = *button(text);
        const kelvarra::engine::UiCanvas* const owner = kelvarra::engine::UiCanvas::of(element);
        const float scale = owner != nullptr ? owner->scaleFactor(glm::vec2(kSize)) : 1;
        const glm::vec2 at = element.component<kelvarra::engine::UiRect>().placement().at({0.5F, 0.5F}) * scale;
        m_input->down(0, at);
        frame();
        m_input->up(0, at);
        frame();
        return true;
    }

private:
    kelvarra::platform::Window m_window;
    kelvarra::engine::Engine m_engine;
    std::shared_ptr<TextureTally> m_tally;
    std::shared_ptr<kelvarra::engine::ScriptedInputDevice> m_input =
        std::make_shared<kelvarra::engine::ScriptedInputDevice>();
};

/// Plays one battle from the main screen back to it; what went wrong, or nothing.
std::string playBattle(Client& client, const Mode& mode, float duelSeconds) {
    if (!client.click(mode.card)) {
        return std::string("the main screen shows no card ") + mode.card;
    }
    // A team battle shows no button of its own until its result.
    const char* const underWay = mode.duel ? "Surrender" : "Continue";
    if (!client.runUntil([&] { return Client::button(underWay) != nullptr || Client::button("Got it") != nullptr; },
                         mode.duel ? 60 : 20 * 60)) {
        return "the battle does not get under way";
    }
    // The help that the first battle of a kind shows goes with its button.
    client.run(1);
    client.click("Got it", 0);
    if (mode.duel) {
        client.run(duelSeconds);
        if (!client.click("Surrender") || !client.click("OK") || !client.click("Continue", 20)) {
            return "the battle cannot be given up";
        }
    } else if (!client.click("Continue", 20 * 60)) {
        return "the team battle does not end";
    }
    return client.runUntil(Client::onMainScreen, 30) ? "" : "the main screen does not come back";
}

int soak(const std::string& application, int battles, float duelSeconds) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const DataFolder data;
    ErrorCount log;
    const auto tally = std::make_shared<TextureTally>();
    Client client(application, data.path, tally);
    if (!client.runUntil(Client::onMainScreen, 60)) {
        std::fputs("kelvarra-soak: the main screen does not come\n", stderr);
        return 1;
    }
    std::printf("resident on the main screen at first %ld kB\n", kelvarra::residentKilobytes());
    std::vector<long> resident;
    std::vector<std::string> modes;
    std::string failure;
    for (int i = 0; i < battles && failure.empty(); ++i) {
        const Mode& mode = kModes[static_cast<std::size_t>(i) % std::size(kModes)];
        failure = playBattle(client, mode, duelSeconds);
        // A moment on the main screen, as a person takes to choose the next battle.
        client.run(1);
        resident.push_back(kelvarra::residentKilobytes());
        modes.emplace_back(mode.card);
        std::printf(
            "%2d %-13s resident on the main screen %ld kB, heap in use %zu kB, textures at most %ld MB, left %zu "
            "(%ld MB)%s%s\n",
            i + 1, mode.card, resident.back(), mallinfo2().uordblks >> 10U, tally->peakMegabytes(), tally->textures(),
            tally->megabytes(), failure.empty() ? "" : ": ", failure.c_str());
        std::fflush(stdout);
    }
    keepLibrariesLoaded();
    bool failed = log.errors() > 0 || !failure.empty();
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
    // As the client does: large passing buffers are mapped alone, so that they go back at once.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    int battles = 30;
    float seconds = 60;
    std::string application = "build/kelvarra";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arguments[i] == "--battles" && i + 1 < arguments.size()) {
            battles = std::stoi(arguments[++i]);
        } else if (arguments[i] == "--seconds" && i + 1 < arguments.size()) {
            seconds = std::stof(arguments[++i]);
        } else if (arguments[i] == "--application" && i + 1 < arguments.size()) {
            application = arguments[++i];
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    try {
        return soak(std::filesystem::absolute(application).string(), battles, seconds);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kelvarra-soak: %s\n", error.what());
        return 1;
    }
}
