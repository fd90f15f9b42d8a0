/*
 * Converts between JSON text and Value trees. Reading parses the text into a JSON tree first and
 * then copies it into records, lists and scalars; writing builds such a tree from the value and
 * dumps it. Both directions recurse over nested data and share one depth limit, applied while
 * parsing on the way in and at each step of the recursion on the way out.
 */
#include "engine/reflect/Json.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <utility>

namespace kelvarra::engine {
namespace {

using OrderedJson = nlohmann::ordered_json;

/// Everything that walks a value recurses, so hostile input must not choose the depth.
void checkJsonDepth(int depth) {
    constexpr int kDeepestNesting = 100;
    if (depth > kDeepestNesting) {
        throw std::invalid_argument("JSON is nested too deeply");
    }
}

// Needs no depth check of its own, because parseJson() has already refused any tree too deep to
// recurse over.
Value valueOfJson(const OrderedJson& json) {
    if (json.is_object()) {
        Value::Record record;
        for (const auto& [key, item] : json.get_ref<const OrderedJson::object_t&>()) {
            record.entries.emplace_back(key, valueOfJson(item));
        }
        return Value(std::move(record));
    }
    if (json.is_array()) {
        Value::List list;
        for (const OrderedJson& item : json) {
            list.push_back(valueOfJson(item));
        }
        return Value(std::move(list));
    }
    // Integers are signed 64-bit here, so 9223372036854775807 stays an integer while
    // 9223372036854775808 becomes a double. Without this test the next branch would wrap it to a
    // negative number.
    if (json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>())) {
        return Value(json.get<double>()); // Beyond the integers, as the interpreter reads such a literal.
    }
    if (json.is_number()) {
        return json.is_number_float() ? Value(json.get<double>()) : Value(json.get<std::int64_t>());
    }
    if (json.is_string()) {
        return json.get<std::string>();
    }
    return json.is_boolean() ? Value(json.get<bool>()) : Value();
}

// The outermost value has depth 0 and each level adds one. A value that contains itself therefore
// ends in an exception at depth 101 instead of recursing without end.
OrderedJson jsonOfValue(const Value& given, int depth) {
    checkJsonDepth(depth);
    // Must stay a named local: for a foreign value expanded() returns a new Value, and the
    // pointers taken from it below are valid only while that one lives.
    const Value value = given.expanded();
    OrderedJson json;
    if (value.record() != nullptr) {
        json = OrderedJson::object();
        for (const auto& [key, item] : value.record()->entries) {
            // When a key occurs twice in the record, it keeps its first position and takes the
            // last value.
            json[key] = jsonOfValue(item, depth + 1);
        }
    } else if (value.list() != nullptr) {
        json = OrderedJson::array();
        for (const Value& item : *value.list()) {
            json.push_back(jsonOfValue(item, depth + 1));
        }
    } else if (value.text() != nullptr) {
        json = *value.text();
    } else if (value.integer() != nullptr) {
        json = *value.integer();
    } else if (value.real() != nullptr) {
        json = *value.real();
    } else if (value.flag() != nullptr) {
        json = *value.flag();
    } else if (!value.isNil()) {
        // Functions and instances end up here. Nil skips this branch and leaves the tree at its
        // default, null.
        value.reject("plain data");
    }
    return json;
}

/// The reader would take a NUL byte for the end of the text and quietly drop the rest.
void checkNoNulByte(std::string_view text) {
    if (const std::size_t at = text.find('\0'); at != std::string_view::npos) {
        throw std::invalid_argument("JSON text holds a NUL byte at offset " + std::to_string(at));
    }
}

} // namespace

Value parseJson(std::string_view text) {
    checkNoNulByte(text);
    // The parser calls this as it enters and leaves nested data, so text that is too deep is
    // refused partway through rather than after a full tree was built. Returning true keeps the
    // element.
    const auto limitDepth = [](int depth, OrderedJson::parse_event_t, OrderedJson&) {
        checkJsonDepth(depth);
        return true;
    };
    return valueOfJson(OrderedJson::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true));
}

std::string writeJson(const Value& value) {
    // An indent of -1 puts everything on one line. The replace handler turns invalid UTF-8 into
    // U+FFFD, where the default would throw.
    return jsonOfValue(value, 0).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

} // namespace kelvarra::engine
