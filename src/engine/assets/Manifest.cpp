/*
 * Stores the table of direct dependencies as JSON inside a package, and walks that table to list
 * everything a package needs.
 */
#include "engine/assets/Manifest.h"

#include "engine/assets/Package.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Convert.h"
#include "engine/reflect/Json.h"

#include <set>

namespace kelvarra::engine {

Manifest Manifest::decode(std::string_view file) {
    return Manifest(fromValue<Table>(parseJson(PackageContent::decode(file).bytes)));
}

std::string Manifest::encode() const {
    return PackageContent{kPackageName, writeJson(toValue(m_direct))}.encode();
}

std::vector<std::string> Manifest::allDependencies(std::string_view package) const {
    struct Visit {
        std::string name;
        std::size_t nextDependency = 0;
    };
    // A depth-first walk with its own stack. If a needs b and c, and b needs c, the names finish
    // as c, b, a, and the result is c, b. The seen set drops repeats and ends cycles.
    std::vector<Visit> trail{{lowerCase(package)}};
    std::set<std::string> seen{trail.front().name};
    std::vector<std::string> found;
    while (!trail.empty()) {
        Visit& visit = trail.back();
        const auto direct = m_direct.find(visit.name);
        if (direct == m_direct.end() || visit.nextDependency == direct->second.size()) {
            found.push_back(std::move(visit.name));
            trail.pop_back();
        } else if (const std::string& next = direct->second[visit.nextDependency++]; seen.insert(next).second) {
            // This may move the trail's elements, so visit must not be used afterwards.
            trail.push_back({next});
        }
    }
    found.pop_back(); // the package itself
    return found;
}

} // namespace kelvarra::engine
