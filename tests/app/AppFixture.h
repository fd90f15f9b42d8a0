/*
 * Lets a test install templates and Lua modules as files, start the application on them and read
 * back what happened as lists of text lines. The install methods write below m_installed, startApp
 * puts a StartAppUI into the world, and two records collect the results: JavaStandIn::calls for
 * the Java side and the Lua global `calls` for the scripts. A test therefore installs first, then
 * starts the application and runs frames, and looks at the records last.
 */
#pragma once

#include "app/GameTypes.h"
#include "app/StartAppUI.h"
#include "app/services/AppDomain.h"
#include "engine/assets/Manifest.h"
#include "engine/assets/Package.h"
#include "engine/assets/ScriptBundle.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/device/JavaBridge.h"
#include "engine/reflect/Type.h"
#include "engine/script/ScriptDomain.h"
#include "engine/world/Object.h"
#include "engine/world/World.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace kelvarra::test {

/// Stands in for the Java side: notes every call as "method arg, arg" and answers "{}".
class JavaStandIn : public engine::JavaBridge {
public:
    class Object : public engine::JavaObject {
    public:
        // Keeps a reference to the bridge's own list, so the lines of all objects land in one list
        // in call order. The bridge must outlive the objects that it creates.
        explicit Object(std::vector<std::string>& calls) : m_calls(calls) {}
        void call(const std::string& method, const std::vector<std::string>& arguments) override {
            std::string line = method;
            for (std::size_t i = 0; i < arguments.size(); ++i) {
                line += (i == 0 ? " " : ", ") + arguments[i];
            }
            m_calls.push_back(line);
        }
        std::string callForString(const std::string& method, const std::vector<std::string>& arguments) override {
            // Recorded through call, so a call for a string leaves the same line as one without an
            // answer.
            call(method, arguments);
            return "{\"answer\": 1}";
        }

    private:
        std::vector<std::string>& m_calls;
    };

    std::unique_ptr<engine::JavaObject> create(const std::string& className) override {
        calls.push_back("new " + className);
        return std::make_unique<Object>(calls);
    }

    void showToast(const std::string& text) override { calls.push_back("toast " + text); }

    std::vector<std::string> calls;
};

/// An installed application with a script assembly made of the test's Lua files, and the start-up component.
class AppTest : public EngineTest {
protected:
    // The members have been built before this body runs, so m_manifest can take the template and
    // m_java can be handed to the engine.
    AppTest() {
        declareGameTypes();
        installTemplate("Res/Prefabs/SDKManager.object", R"({"components": {"SDKManager": {}}})");
        m_engine.provide<engine::JavaBridge>(m_java);
    }

    /// The Lua files below tests/app/scripts, by module name, with `extra` added or replacing.
    static std::map<std::string, std::string> fixtureModules(std::map<std::string, std::string> extra = {}) {
        const std::filesystem::path root = std::filesystem::path(KELVARRA_SOURCE_DIR) / "tests/app/scripts";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() == ".lua") {
                // The path below the root becomes a module name: ui/login.lua turns into ui.login.
                std::string name = entry.path().lexically_relative(root).replace_extension().string();
                std::ranges::replace(name, '/', '.');
                std::ifstream file(entry.path());
                std::stringstream text;
                text << file.rdbuf();
                // emplace leaves an existing key alone, which is how an entry in `extra` wins over
                // the file of the same module name.
                extra.emplace(name, text.str());
            }
        }
        return extra;
    }

    void installAssembly(const std::string& bytes, const std::string& folder = {}) const {
        engine::files::write((folder.empty() ? m_installed : folder) + "/" + engine::ScriptBundle::kPath, bytes);
    }
    void installModules(std::map<std::string, std::string> modules) const {
        installAssembly(engine::ScriptBundle{std::move(modules)}.encode());
    }
    // The manifest is written anew with each call, but from a table that keeps growing, so
    // templates installed earlier stay listed. The manifest key and the file name are in lower
    // case, while the package keeps the path as given.
    void installTemplate(const std::string& path, const std::string& json) {
        m_manifest[engine::lowerCase(path)] = {};
        engine::files::write(m_installed + "/StreamingAssets", engine::Manifest(m_manifest).encode());
        engine::files::write(m_installed + "/" + engine::lowerCase(path), engine::PackageContent{path, json}.encode());
    }

    engine::Object& startApp(const std::string& name = "Canvas") {
        engine::Object& canvas = engine::Object::create(name);
        canvas.addComponent<StartAppUI>();
        return canvas;
    }

    /// What the scripts noted since last asked.
    std::vector<std::string> calls() const {
        // Reading and emptying happen in one run, so each note is handed out once. The domain must
        // exist by now; `or {}` covers scripts that have noted nothing yet.
        const engine::Value noted = appdomain->run("local noted = calls or {} calls = {} return noted").expanded();
        std::vector<std::string> lines;
        if (const auto* list = noted.list()) {
            for (const engine::Value& line : *list) {
                lines.push_back(*line.text());
            }
        }
        return lines;
    }

    engine::Manifest::Table m_manifest;
    std::shared_ptr<JavaStandIn> m_java = std::make_shared<JavaStandIn>();
};

} // namespace kelvarra::test
