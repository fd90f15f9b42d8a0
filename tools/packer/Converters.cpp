/*
 * Turns source files into assets by passing each through the first converter that accepts it, and
 * its results through the table again, until no converter wants them. What is left is kept if its
 * path lies under one of the asset roots.
 */
#include "packer/Converters.h"

#include "engine/assets/References.h"
#include "engine/core/Strings.h"
#include "packer/Recipe.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace kelvarra::packer {
namespace {

struct Converter {
    bool (*accepts)(const std::string& path);
    /// What it gives is converted in turn.
    Files (*convert)(const std::string& path, const std::string& bytes, const Files& sources);
};

bool isDrawing(const std::string& path) {
    return path.ends_with(".svg");
}

/// A drawing stays as it is, to be rasterised at the size it has on screen, but goes by the name of a picture.
Files asPicture(const std::string& path, const std::string& bytes, const Files& /*sources*/) {
    // For example, "Res/Art/people.svg" gives "Res/Art/people.png" with the same bytes. The new
    // suffix also ends the recursion, as isDrawing no longer accepts it.
    return {{path.substr(0, path.rfind('.')) + ".png", bytes}};
}

constexpr Converter kConverters[] = {
    {isDrawing, asPicture},
    {isRecipe, runRecipe},
};

class Conversion {
public:
    // Does all the work during construction; the sources must outlive the object, which keeps only
    // a reference.
    explicit Conversion(const Files& sources) : m_sources(sources) { convertAll(sources); }

    Files assets;

private:
    void convertAll(const Files& files) {
        for (const auto& file : files) {
            // Nested conversions wrap each other, so a failure message lists the chain of paths
            // from source to result.
            blaming(file.first, [&] { convert(file.first, file.second); });
        }
    }

    void convert(const std::string& path, const std::string& bytes) {
        const auto* const converter =
            std::ranges::find_if(kConverters, [&](const Converter& row) { return row.accepts(path); });
        if (converter != std::end(kConverters)) {
            convertAll(converter->convert(path, bytes, m_sources));
        } else if (path.starts_with(engine::kResourceRoot) || path.starts_with("scenes/")) {
            // Compared in lower case because packages are stored under lower-case names:
            // "Res/A.png" and "Res/a.png" would overwrite each other.
            if (!m_packageNames.insert(engine::lowerCase(path)).second) {
                throw std::runtime_error("another file gives the same package");
            }
            assets[path] = bytes;
        }
    }

    const Files& m_sources;
    std::set<std::string> m_packageNames;
};

} // namespace

Files convertSources(const Files& sources) {
    return Conversion(sources).assets;
}

} // namespace kelvarra::packer
