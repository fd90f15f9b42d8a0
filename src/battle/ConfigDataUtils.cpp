/*
 * Holds the server's table and derives the server's time from the device's clock and a stored
 * difference. Until setData has run, lookups find nothing and the difference is 0, so the device's
 * clock is used as it is.
 */
#include "battle/ConfigDataUtils.h"

#include <nlohmann/json.hpp>

#include <ctime>

namespace kelvarra {
namespace {

constexpr std::chrono::seconds kServerZoneOffset = std::chrono::hours(8);

std::int64_t deviceSeconds() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()).time_since_epoch().count();
}

} // namespace

ConfigDataUtils& ConfigDataUtils::Instance() {
    static ConfigDataUtils instance;
    return instance;
}

void ConfigDataUtils::setData(nlohmann::json data) {
    obj.emplace(std::move(data), "server configuration");
    // If the device reads 1000 and the server sent 940, the difference is 60; when the device
    // reads 1010, GetNowTime gives 950.
    fix_time = wrapping::subtract(deviceSeconds(), obj->at("fix_time").longInteger());
}

std::optional<TableItem> ConfigDataUtils::GetVal(std::string_view key) const {
    return obj && obj->isObject() ? obj->member(key) : std::nullopt;
}

std::int64_t ConfigDataUtils::GetNowTime() const {
    return wrapping::subtract(deviceSeconds(), fix_time);
}

std::chrono::local_seconds ConfigDataUtils::GetDateTimeByStamp(std::int64_t stamp) {
    return std::chrono::local_seconds(std::chrono::seconds(wrapping::add(stamp, kServerZoneOffset.count())));
}

std::int64_t ConfigDataUtils::GetNowDay0Stamp() const {
    // The date is taken in UTC+8, but mktime reads it in the device's zone. At stamp 72000 the
    // server's wall shows 04:00 on 2 January 1970, so a device on UTC gets 86400.
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(GetDateTimeByStamp(GetNowTime())));
    std::tm midnight{};
    midnight.tm_year = static_cast<int>(date.year()) - 1900;
    midnight.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    midnight.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    // A negative value lets mktime work out whether daylight saving time applies.
    midnight.tm_isdst = -1;
    return std::mktime(&midnight);
}

} // namespace kelvarra
