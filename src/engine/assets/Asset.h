#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kelvarra::engine {

/// Something loaded from a package and shared by all who use it.
class Asset {
public:
    virtual ~Asset() = default;

    /// Its file's name without folder and suffix.
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    /// The assets it contains, such as the sprites of a sheet.
    virtual std::vector<std::shared_ptr<Asset>> subAssets() const { return {}; }

    /// Points what the asset draws with at the run-time shaders of the same names. The loader calls it after decoding.
    virtual void rebindShaders() {}

private:
    std::string m_name;
};

/// The unchanged bytes of a ".json", ".txt" or ".bytes" file.
class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string bytes) : m_bytes(std::move(bytes)) {}

    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

} // namespace kelvarra::engine
