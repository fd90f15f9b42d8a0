/*
 * Keeps a map of strings in memory, loaded once from a JSON file and written back whole by each
 * setter. Numbers are stored as text and parsed again when they are read.
 */
#include "engine/core/Preferences.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <filesystem>

namespace kelvarra::engine {
namespace {

// The whole text must be a number in range: "12" gives 12, while "12px", an empty text or an
// overflow gives the fallback. A missing key reaches this as an empty text.
template <class Number>
Number parsedOr(const std::string& text, Number fallback) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, number);
    return failure == std::errc() && stop == end ? number : fallback;
}

} // namespace

Preferences::Preferences(const Engine& engine) : m_path(engine.settings().persistentFolder + "/preferences.json") {
    if (const auto text = files::read(m_path)) {
        try {
            // Anything but an object whose values are all strings throws here, before the
            // assignment, so `m_values` stays empty.
            m_values = nlohmann::json::parse(*text).get<decltype(m_values)>();
        } catch (const std::exception& failure) {
            setAside(failure.what());
        }
    }
}

/// Moves a file that cannot be read out of the way of the next save, so that what it holds can still be looked at.
void Preferences::setAside(const std::string& failure) const {
    const std::string aside = m_path + ".damaged";
    std::error_code error;
    // With an error code a failed move does not throw; the message then just leaves out where the
    // file was kept.
    std::filesystem::rename(m_path, aside, error);
    log::error(m_path + " cannot be read, so the preferences start afresh" + (error ? "" : "; it is kept as " + aside) +
               ": " + failure);
}

std::string Preferences::getString(const std::string& key, const std::string& fallback) const {
    return has(key) ? m_values.at(key) : fallback;
}

int Preferences::getInt(const std::string& key, int fallback) const {
    return parsedOr(getString(key), fallback);
}

void Preferences::setString(const std::string& key, const std::string& value) {
    m_values[key] = value;
    save();
}

void Preferences::setInt(const std::string& key, int value) {
    setString(key, std::to_string(value));
}

void Preferences::save() const {
    // A failed save is logged and the new value stays in memory, so setters do not throw for a
    // full disk.
    log::guarded([&] {
        // Invalid UTF-8 in a value is written as the replacement character; by default `dump`
        // would throw and nothing would be saved.
        files::write(m_path, nlohmann::json(m_values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    });
}

} // namespace kelvarra::engine
