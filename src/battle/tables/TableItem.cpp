/*
 * Wraps a JSON value as a read-only handle with typed, checked accessors for the table records. A
 * cell may hold JSON directly or as text, so nested(), list() and elements() decode text first,
 * while size(), operator[] and member() work on the value as it stands. Handles share ownership of
 * the document they point into, and carry the path that led to them, which fail() puts before its
 * message when it throws.
 */
#include "battle/tables/TableItem.h"

#include "app/services/SimpleLoader.h"
#include "battle/GameData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace kelvarra {
namespace {

using Json = nlohmann::json;

/// Far more than any table needs. Reading and printing recurse, so the depth must have a bound.
constexpr int kMaxTableDepth = 64;

/// Null for a text that is not JSON, that nests too deeply, or that holds a NUL byte, which the reader would take for
/// the end of the text.
std::shared_ptr<const Json> parseTableText(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) {
        return nullptr;
    }
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, const Json&) {
        // Returning false discards a value but does not stop the parser, so the flag stays set and
        // is tested again after the parse.
        tooDeep = tooDeep || depth > kMaxTableDepth;
        return !tooDeep;
    };
    // The last argument turns syntax errors into a discarded value instead of an exception.
    Json value = Json::parse(text, watchDepth, false);
    return value.is_discarded() || tooDeep ? nullptr : std::make_shared<const Json>(std::move(value));
}

std::optional<std::int64_t> wholeNumberIn(const Json& value) {
    if (value.is_number_integer()) {
        // An unsigned value above the signed maximum would wrap in the conversion.
        const bool fits = !value.is_number_unsigned() || std::in_range<std::int64_t>(value.get<std::uint64_t>());
        return fits ? std::optional(value.get<std::int64_t>()) : std::nullopt;
    }
    // The bound keeps the cast defined; a fraction is cut towards zero, so 2.9 gives 2 and -2.9
    // gives -2.
    if (value.is_number_float() && std::abs(value.get<double>()) < 0x1p63) {
        return static_cast<std::int64_t>(value.get<double>());
    }
    if (value.is_string()) {
        const auto& digits = value.get_ref<const std::string&>();
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // The whole text has to be the number: "12" passes, while "12a", " 12" and "+12" are
        // refused.
        if (error == std::errc{} && end == digits.data() + digits.size()) {
            return number;
        }
    }
    return std::nullopt;
}

} // namespace

TableItem::TableItem(Json value, std::string source)
    : TableItem(std::make_shared<const Json>(std::move(value)), std::move(source), 0) {}

TableItem::TableItem(std::shared_ptr<const Json> value, std::string place, int depth)
    : m_value(std::move(value)), m_place(std::move(place)), m_depth(depth) {}

TableItem TableItem::parse(std::string_view text, std::string source) {
    // The text is wrapped as a JSON string, so that nested() does the decoding and reports failure
    // under the source name.
    return TableItem(Json(text), std::move(source)).nested();
}

TableItem TableItem::load(const std::string& path) {
    const std::optional<std::string> text = SimpleLoader::LoadText(path);
    if (!text) {
        throw TableError(path + ": the table is missing");
    }
    return parse(*text, path);
}

bool TableItem::isEmpty() const {
    // Zero, [] and {} do not count as empty.
    return m_value->is_null() || (m_value->is_string() && m_value->get_ref<const std::string&>().empty());
}

bool TableItem::isArray() const {
    return m_value->is_array();
}

bool TableItem::isObject() const {
    return m_value->is_object();
}

std::optional<TableItem> TableItem::tryNested() const {
    if (!m_value->is_string()) {
        return *this;
    }
    if (auto value = parseTableText(m_value->get_ref<const std::string&>())) {
        // Place and depth stay the same, so decoding a cell leaves no trace in error paths.
        return TableItem(std::move(value), m_place, m_depth);
    }
    return std::nullopt;
}

TableItem TableItem::nested() const {
    std::optional<TableItem> item = tryNested();
    if (!item) {
        fail("expected valid JSON");
    }
    return std::move(*item);
}

TableItem TableItem::list() const {
    TableItem item = nested();
    if (!item.isArray()) {
        fail("expected an array");
    }
    return item;
}

std::vector<TableItem> TableItem::elements() const {
    const TableItem array = list();
    std::vector<TableItem> items;
    for (std::size_t i = 0; i < array.size(); ++i) {
        items.push_back(array[i]);
    }
    return items;
}

std::vector<int> TableItem::integers() const {
    std::vector<int> numbers;
    for (const TableItem& element : elements()) {
        numbers.push_back(element.integer());
    }
    return numbers;
}

std::size_t TableItem::size() const {
    // Text that holds an array fails here; it has to go through list() first.
    if (!isArray()) {
        fail("expected an array");
    }
    return m_value->size();
}

TableItem TableItem::operator[](std::size_t index) const {
    if (index >= size()) {
        fail("item " + std::to_string(index) + " is missing");
    }
    return child((*m_value)[index], std::to_string(index));
}

std::optional<TableItem> TableItem::member(std::string_view key) const {
    if (!isObject()) {
        fail("expected an object");
    }
    const auto found = m_value->find(key);
    // A member that is present but null is returned as an item, not as absent.
    return found != m_value->end() ? std::optional(child(*found, '"' + std::string(key) + '"')) : std::nullopt;
}

TableItem TableItem::at(std::string_view key) const {
    std::optional<TableItem> item = member(key);
    if (!item) {
        fail('"' + std::string(key) + "\" is missing");
    }
    return std::move(*item);
}

std::vector<TableItem> TableItem::elementsOf(std::string_view key) const {
    const std::optional<TableItem> item = member(key);
    return item ? item->elements() : std::vector<TableItem>();
}

// From source "t", the first element of item 5 in row 3 gets the place "t, row 3, item 5/0". The
// value has to lie inside the document that m_value keeps alive.
TableItem TableItem::child(const Json& value, const std::string& name) const {
    // The first two indices into a table are a row and an item.
    const char* const separator = m_depth >= 2 ? "/" : isObject() ? ", " : m_depth == 0 ? ", row " : ", item ";
    // The aliasing pointer refers to the nested value but owns the whole document, so a child
    // copies no JSON and may outlive its parent.
    return {std::shared_ptr<const Json>(m_value, &value), m_place + separator + name, m_depth + 1};
}

std::int64_t TableItem::longInteger() const {
    const std::optional<std::int64_t> number = wholeNumberIn(*m_value);
    if (!number) {
        fail("expected an integer");
    }
    return *number;
}

int TableItem::integer() const {
    const std::int64_t number = longInteger();
    if (!std::in_range<int>(number)) {
        fail("expected an integer of 32 bits");
    }
    return static_cast<int>(number);
}

float TableItem::real() const {
    // Unlike integer(), this refuses digits held in text.
    if (!m_value->is_number() || std::abs(m_value->get<double>()) > std::numeric_limits<float>::max()) {
        fail("expected a number");
    }
    return static_cast<float>(m_value->get<double>());
}

bool TableItem::boolean() const {
    if (m_value->is_number()) {
        return m_value->get<double>() != 0;
    }
    // A JSON true prints as "true", so real booleans and words in any letter case take the same
    // path.
    std::string word = text();
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (word != "true" && word != "false") {
        fail("expected a boolean");
    }
    return word == "true";
}

std::string TableItem::text() const {
    if (m_value->is_string()) {
        return m_value->get<std::string>();
    }
    // An object or array comes back as compact JSON, with invalid UTF-8 replaced because dump()
    // would otherwise throw.
    return m_value->is_null() ? std::string() : m_value->dump(-1, ' ', false, Json::error_handler_t::replace);
}

Fix64 TableItem::distance() const {
    // Converting before dividing keeps fractions of a world unit.
    return Fix64(integer()) / GameData::g_nDistanceRatio;
}

float TableItem::realDistance() const {
    return real() / GameData::g_nDistanceRatio;
}

void TableItem::fail(const std::string& problem) const {
    // Callers dereference a missing value right after this call, so it must not return.
    throw TableError(m_place + ": " + problem);
}

} // namespace kelvarra
