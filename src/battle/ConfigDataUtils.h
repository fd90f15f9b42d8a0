#pragma once

#include "battle/tables/TableItem.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvarra {

/// The configuration table that the server sent, and the server's clock.
class ConfigDataUtils {
public:
    static ConfigDataUtils& Instance();

    /// Keeps `data`, a JSON object, and sets the clock by its "fix_time". Throws TableError without that entry; the
    /// table is kept even so.
    void setData(nlohmann::json data);
    std::optional<TableItem> GetVal(std::string_view key) const;

    /// The server's clock, in seconds since 1970.
    std::int64_t GetNowTime() const;
    /// The time on the wall of the server's zone, UTC+8.
    static std::chrono::local_seconds GetDateTimeByStamp(std::int64_t stamp);
    /// When the server's present calendar day begins in the device's zone, in seconds since 1970.
    std::int64_t GetNowDay0Stamp() const;

private:
    std::optional<TableItem> obj;
    /// The device's clock minus the server's, in seconds.
    std::int64_t fix_time = 0;
};

} // namespace kelvarra
