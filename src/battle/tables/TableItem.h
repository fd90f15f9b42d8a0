#pragma once

#include "math/Fix64.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kelvarra {

/// A table that cannot be read. The message names the file, the row and the item.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value in a JSON table, which knows its place for error messages. Every read that does not fit throws TableError.
///
/// The tables are arrays of positional rows, and any nested array or object may be given as a string that holds its
/// text.
class TableItem {
public:
    /// `source` names the whole value in error messages.
    TableItem(nlohmann::json value, std::string source);
    static TableItem parse(std::string_view text, std::string source = "text");
    /// Reads the text asset at `path`.
    static TableItem load(const std::string& path);

    /// This value as a whole table, under a name of its own.
    TableItem named(std::string source) const { return {m_value, std::move(source), 0}; }

    /// Null, or the empty string.
    bool isEmpty() const;
    bool isArray() const;
    bool isObject() const;

    /// This item, or the value that it holds as text.
    TableItem nested() const;
    /// The same, if the text is valid JSON.
    std::optional<TableItem> tryNested() const;
    /// The nested array.
    TableItem list() const;
    /// The elements of the nested array.
    std::vector<TableItem> elements() const;
    std::vector<int> integers() const;
    /// A `Record` made from each element of the nested array.
    template <typename Record>
    std::vector<Record> records() const {
        const std::vector<TableItem> items = elements();
        return {items.begin(), items.end()};
    }

    /// These two need a real array.
    std::size_t size() const;
    TableItem operator[](std::size_t index) const;
    /// These need a real object.
    std::optional<TableItem> member(std::string_view key) const;
    TableItem at(std::string_view key) const;
    /// The elements of an array member; none when there is no such member.
    std::vector<TableItem> elementsOf(std::string_view key) const;
    /// Sets `value` to the member, if there is one. Returns whether there is.
    template <typename Value>
    bool read(std::string_view key, Value& value) const {
        const std::optional<TableItem> item = member(key);
        if (item) {
            item->readInto(value);
        }
        return item.has_value();
    }

    /// A number, truncated, or a string of decimal digits.
    int integer() const;
    std::int64_t longInteger() const;
    template <typename Enum>
    Enum as() const {
        return static_cast<Enum>(integer());
    }
    float real() const;
    /// A boolean, a number (not zero), or the word true or false in any case.
    bool boolean() const;
    /// A string's content, nothing for null, else the JSON text.
    std::string text() const;
    /// A float number of seconds.
    Fix64 time() const { return Fix64(real()); }
    /// An integer in table units, as world units.
    Fix64 distance() const;
    /// A float in table units, as world units.
    float realDistance() const;

    [[noreturn]] void fail(const std::string& problem) const;

private:
    TableItem(std::shared_ptr<const nlohmann::json> value, std::string place, int depth);
    TableItem child(const nlohmann::json& value, const std::string& name) const;
    void readInto(std::string& value) const { value = text(); }
    void readInto(int& value) const { value = integer(); }
    void readInto(bool& value) const { value = boolean(); }
    void readInto(float& value) const { value = real(); }

    std::shared_ptr<const nlohmann::json> m_value;
    std::string m_place;
    int m_depth = 0;
};

} // namespace kelvarra
