#pragma once

#include <map>
#include <string>

namespace kelvarra::engine {

class Engine;

/// Small named values that outlive the process, kept in the persistent data folder. Every change is saved at once.
/// A file that cannot be read is logged and set aside, and the values start empty. Reached as `service<Preferences>()`.
class Preferences {
public:
    explicit Preferences(const Engine& engine);

    bool has(const std::string& key) const { return m_values.contains(key); }
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    int getInt(const std::string& key, int fallback = 0) const;

    void setString(const std::string& key, const std::string& value);
    void setInt(const std::string& key, int value);

private:
    void save() const;
    void setAside(const std::string& failure) const;

    std::string m_path;
    std::map<std::string, std::string> m_values;
};

} // namespace kelvarra::engine
