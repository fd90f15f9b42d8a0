#pragma once

#include "net/NetPacket.pb.h"
#include "scene/mediator/BattleMediator.h"
#include "scene/ports/BattleScreen.h"
#include "support/EngineTest.h"
#include "trace/BattleFile.h"

#include <map>

namespace kelvarra::test {

/// A screen that remembers what it was told. A screen pixel (x, y) looks straight down on the ground point
/// ((x - 960) / 20, (y - 540) / 20); the confirmation dialogs answer OK.
class RecordingScreen : public BattleScreen {
public:
    std::map<const engine::Object*, std::string> texts;
    std::vector<std::string> sounds;
    std::vector<std::string> confirmations;
    std::map<const engine::Object*, std::string> sprites;
    std::vector<std::vector<int>> reports;
    bool hasReport = true;
    bool answerOk = true;

    void setText(engine::Object& text, const std::string& value) override { texts[&text] = value; }
    void setSprite(engine::Object& image, const std::string& path) override { sprites[&image] = path; }
    void playSound(const std::string& path) override { sounds.push_back(path); }
    void confirm(const std::string& text, std::function<void()> ok, std::function<void()> cancel) override {
        confirmations.push_back(text);
        (answerOk ? ok : cancel)();
    }
    bool saveResult(int a, int b, int c, int d, int e) override {
        if (hasReport) {
            reports.push_back({a, b, c, d, e});
        }
        return hasReport;
    }
    std::optional<engine::Ray> screenRay(glm::vec2 screen) const override {
        return engine::Ray{{(screen.x - 960) / 20, 50, (screen.y - 540) / 20}, {0, -1, 0}};
    }
    static glm::vec2 screenOf(float x, float z) { return {x * 20 + 960, z * 20 + 540}; }
};

/// The battle canvas with every object that the battle scene looks for, a ground, a main camera, and the battle of
/// a check battle file whose player 1 is played on this device.
class SceneTest : public EngineTest {
protected:
    SceneTest();
    ~SceneTest() override;

    /// Makes the map and everything before the battle's start; `online` gives the connection a matched game.
    void load(bool online = false, const char* battle = "b-standard");
    /// Only the tables, the configuration and the connection: what precedes the battle scene.
    void prepare(bool online = false, const char* battle = "b-standard");
    /// Installs the map's scenery, layout and path grid as the loading chain asks for them, or without the scenery.
    void installMap(bool withScenery = true) const;
    /// The mediator, constructed on the canvas, loaded as far as the battle's start. Registered.
    std::shared_ptr<BattleMediator> loadedMediator();
    /// Runs frames of 1/60 s, each of them updating the mediator.
    void runScene(int frames);
    engine::Object& canvasChild(std::string_view path) const;
    /// Installs an object template under its short path, such as "Prefabs/card".
    void installTemplate(const std::string& path, const std::string& json) const;
    const std::string& textOf(std::string_view path) const;

    std::shared_ptr<RecordingScreen> m_screen = std::make_shared<RecordingScreen>();
    engine::Object* m_canvas = nullptr;
    std::shared_ptr<Packet::GameInitPacket> m_packet;
    std::shared_ptr<BattleMediator> m_mediator;
    std::optional<BattleFile> m_file;
};

} // namespace kelvarra::test
