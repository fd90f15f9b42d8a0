#include "app/services/settings/XMLManage.h"

#include "app/services/AppTools.h"
#include "app/services/ResourcePathManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace kelvarra {
namespace {

constexpr const char* kSettingsRoot = "userDefaultRoot";
constexpr std::string_view kDefaultSettings = R"(<?xml version="1.0" encoding="utf-8"?>
<userDefaultRoot>
  <versionCode>1</versionCode>
  <bgm>on</bgm>
  <effect>on</effect>
</userDefaultRoot>
)";

bool isXmlName(std::string_view name) {
    const auto canStart = [](unsigned char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || letter == '_' || letter >= 0x80;
    };
    const auto canFollow = [&](unsigned char letter) {
        return canStart(letter) || (letter >= '0' && letter <= '9') || letter == '-' || letter == '.';
    };
    return !name.empty() && canStart(name.front()) && std::ranges::all_of(name, canFollow);
}

pugi::xml_document loadSettings(const std::string& path) {
    pugi::xml_document document;
    const auto result = document.load_file(path.c_str(), pugi::parse_default | pugi::parse_declaration);
    if (!result) {
        throw std::runtime_error(path + ": " + result.description());
    }
    return document;
}

bool hasChildElement(const pugi::xml_node& node) {
    return !node.find_child([](const pugi::xml_node& child) { return child.type() == pugi::node_element; }).empty();
}

} // namespace

XMLManage::XMLManage() : path(ResourcePathManager::Instance().GetPersistentDataPath() + "UserDefault.xml") {
    createMissingFile();
}

XMLManage& XMLManage::Instance() {
    return engine::service<XMLManage>();
}

void XMLManage::createMissingFile() const {
    try {
        if (!engine::files::exists(path)) {
            engine::files::write(path, kDefaultSettings);
        }
    } catch (const std::exception& failure) {
        AppTools::LogError(failure.what());
    }
}

std::string XMLManage::getVal(const std::string& nodeName) const {
    try {
        return std::string(
            engine::trimmed(loadSettings(path).child(kSettingsRoot).child(nodeName.c_str()).text().get()));
    } catch (const std::exception& failure) {
        AppTools::LogError(failure.what());
        return {};
    }
}

void XMLManage::Change(const std::string& nodeName, const std::string& val) const {
    createMissingFile();
    try {
        if (!isXmlName(nodeName)) {
            throw std::invalid_argument("\"" + nodeName + "\" cannot name a setting");
        }
        const pugi::xml_document document = loadSettings(path);
        pugi::xml_node root = document.child(kSettingsRoot);
        if (!hasChildElement(root)) {
            return;
        }
        const pugi::xml_node existing = root.child(nodeName.c_str());
        (existing.empty() ? root.append_child(nodeName.c_str()) : existing).text().set(val.c_str());
        std::ostringstream text;
        document.save(text, "  ");
        engine::files::write(path, text.str());
    } catch (const std::exception& failure) {
        std::puts(failure.what());
    }
}

} // namespace kelvarra
