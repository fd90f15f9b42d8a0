/*
 * Resolves "extends" in object templates and scenes by loading the base, flattening it in turn and
 * laying the extending object's changes over it. Flattener works recursively on the unchanged
 * assets, and flattenTemplates gathers the results apart and swaps them in at the end.
 */
#include "packer/Extends.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Strings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace kelvarra::packer {
namespace {

using Json = nlohmann::ordered_json;

Json parseWithComments(const std::string& text) {
    // The last two arguments let the parser throw on bad input and skip comments.
    return Json::parse(text, nullptr, true, true);
}

/// Changes an object's description. Children are matched by name; everything else follows RFC 7396.
void applyChanges(Json& object, Json changes) {
    // Children are taken out before the merge, because a merge patch replaces an array as a whole
    // and would drop the inherited ones. A null elsewhere in the changes removes that key.
    const Json children = changes.value("children", Json::array());
    changes.erase("children");
    object.merge_patch(changes);
    // Only children from the base can be matched, not those appended below. With base children arm
    // and leg and changes leg, hat and hat, leg is altered and both hats are added, making four.
    const auto inherited = static_cast<std::ptrdiff_t>(object.value("children", Json::array()).size());
    for (const Json& child : children) {
        Json& row = object.emplace("children", Json::array()).first.value();
        const auto namesake = std::find_if(row.begin(), row.begin() + inherited, [&](const Json& other) {
            return other.value("name", "") == child.value("name", "");
        });
        if (namesake != row.begin() + inherited) {
            applyChanges(*namesake, child);
        } else {
            row.push_back(child);
        }
    }
}

class Flattener {
public:
    explicit Flattener(const Files& assets) : m_assets(assets) {}

    Json flatTemplate(const std::string& path) {
        if (!m_assets.contains(path) || !path.ends_with(engine::ObjectTemplate::kSuffix)) {
            throw std::runtime_error("there is no template \"" + path + "\" to extend");
        }
        // The trail holds the templates now being flattened, from the outermost in, so finding the
        // path there means a cycle that would otherwise recurse without end.
        if (std::ranges::count(m_trail, path) != 0) {
            throw std::runtime_error("\"" + path + "\" extends itself");
        }
        m_trail.push_back(path);
        Json object = flatObject(parseWithComments(m_assets.at(path)));
        m_trail.pop_back();
        // The file's name replaces any name in the text; an object that extends this template can
        // still override it with its own.
        object["name"] = engine::fileStem(path);
        return object;
    }

    Json flatScene(const std::string& path) {
        Json scene = parseWithComments(m_assets.at(path));
        flattenEach(scene.at("objects"));
        return scene;
    }

private:
    void flattenEach(Json& objects) {
        for (Json& object : objects) {
            object = flatObject(object);
        }
    }

    // Flattens the object's own children first and then its base, so applyChanges only meets
    // descriptions without "extends".
    Json flatObject(Json object) {
        if (object.contains("children")) {
            flattenEach(object["children"]);
        }
        if (!object.contains("extends")) {
            return object;
        }
        Json base = flatTemplate(object["extends"].get<std::string>());
        object.erase("extends");
        applyChanges(base, std::move(object));
        return base;
    }

    const Files& m_assets;
    std::vector<std::string> m_trail;
};

} // namespace

void flattenTemplates(Files& assets) {
    Files flat;
    Flattener flattener(assets);
    for (const auto& asset : assets) {
        const std::string& path = asset.first;
        blaming(path, [&] {
            if (path.ends_with(engine::ObjectTemplate::kSuffix)) {
                flat[path] = flattener.flatTemplate(path).dump();
            } else if (path.ends_with(engine::SceneAsset::kSuffix)) {
                flat[path] = flattener.flatScene(path).dump();
            }
        });
    }
    // Merging moves over only paths that are not yet in the flat set, so rewritten texts win over
    // their originals and other assets pass through.
    flat.merge(assets);
    assets = std::move(flat);
}

} // namespace kelvarra::packer
