/*
 * Holds the parts of Value that need complete types: wrapping lists, records and functions in
 * shared, constant storage, so that copies share them, and describing a value in an error.
 */
#include "engine/reflect/Value.h"

#include "engine/reflect/Type.h"

#include <stdexcept>

namespace kelvarra::engine {

Value::Value(List list) : m_content(std::make_shared<const List>(std::move(list))) {}

Value::Value(Record record) : m_content(std::make_shared<const Record>(std::move(record))) {}

Value::Value(Function function) : m_content(std::make_shared<const Function>(std::move(function))) {}

void Value::reject(std::string_view wanted) const {
    // Indexed by the variant's alternative, so the order must match m_content. The empty entry is
    // the instance's, which is named by its type instead.
    static constexpr const char* kKinds[] = {"nil", "a flag", "an integer", "a number",   "a text",
                                             "",    "a list", "a record",   "a function", "a script value"};
    static_assert(std::size(kKinds) == std::variant_size_v<decltype(m_content)>);

    const std::string given = instance() != nullptr ? instance()->type->name() : kKinds[m_content.index()];
    throw std::invalid_argument("expected " + std::string(wanted) + ", got " + given);
}

// Searches linearly; among duplicates the first entry wins.
const Value* Value::Record::find(std::string_view key) const {
    for (const auto& [name, value] : entries) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

} // namespace kelvarra::engine
