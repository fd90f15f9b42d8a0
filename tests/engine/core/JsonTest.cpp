/*
 * Checks how parseJson treats integers at and beyond the 64-bit signed limits, and NUL bytes
 * inside or after a document.
 */
#include "engine/reflect/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace kelvarra::engine {
namespace {

TEST(Json, IntegersBeyondTheSignedRangeAreReadAsTheNumbersTheyAre) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(*parseJson("9223372036854775807").integer(), kLargest);
    EXPECT_EQ(*parseJson("-9223372036854775808").integer(), std::numeric_limits<std::int64_t>::min());
    const struct {
        const char* text;
        double number;
    } beyond[] = {
        {"9223372036854775808", 0x1p63}, {"18446744073709551615", 0x1p64}, {"[18446744073709551616]", 0x1p64}};
    for (const auto& [text, number] : beyond) {
        const Value parsed = parseJson(text);
        // One text is wrapped in a list, so its first item is taken; the others are the number
        // themselves. 18446744073709551615 is expected as 2^64, the nearest double.
        const Value value = parsed.list() != nullptr ? parsed.list()->front() : parsed;
        ASSERT_NE(value.real(), nullptr) << text;
        EXPECT_EQ(*value.real(), number) << text;
    }
}

TEST(Json, ANulByteIsRefusedWherever) {
    using namespace std::string_literals;
    // The s suffix keeps the NULs and what follows them; a plain literal would be cut at the
    // first.
    for (const std::string& text : {"[1]\0[2]"s, "{\"a\": 1}\0"s, "\0"s, "[1,\0 2]"s, "\"a\0b\""s}) {
        EXPECT_THROW(parseJson(text), std::exception) << testing::PrintToString(text);
    }
    // An escaped NUL is valid text, so only the raw byte is refused.
    EXPECT_EQ(*parseJson("\"a\\u0000b\"").text(), std::string("a\0b", 3));
}

} // namespace
} // namespace kelvarra::engine
