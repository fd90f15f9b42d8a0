#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kelvarra {

struct VersionFileInfo {
    /// 32 hexadecimal digits.
    std::string md5;
    /// The server folder that holds the file's current copy.
    std::string version;
};

/// A version file: the downloadable files by relative path, in the order they were first listed.
class VersionFileModel {
public:
    using Entry = std::pair<std::string, VersionFileInfo>;

    std::string resVersion = "0.0";

    const std::vector<Entry>& files() const { return m_files; }

    /// Null when the path, exactly as it is spelt, is not listed.
    const VersionFileInfo* find(const std::string& path) const {
        const auto found = m_indexOfPath.find(path);
        return found != m_indexOfPath.end() ? &m_files[found->second].second : nullptr;
    }

    void set(const std::string& path, VersionFileInfo info) {
        const auto [place, isNew] = m_indexOfPath.emplace(path, m_files.size());
        (isNew ? m_files.emplace_back() : m_files[place->second]) = {path, std::move(info)};
    }

private:
    std::vector<Entry> m_files;
    std::map<std::string, std::size_t> m_indexOfPath;
};

} // namespace kelvarra
