#include "engine/assets/References.h"

#include <stdexcept>

namespace kelvarra::engine {

Value replaceLeaves(const Value& value, const std::function<Value(const Value&)>& replace) {
    if (value.list() != nullptr) {
        Value::List list = *value.list();
        for (Value& item : list) {
            item = replaceLeaves(item, replace);
        }
        return Value(std::move(list));
    }
    if (value.record() != nullptr) {
        Value::Record record = *value.record();
        for (auto& entry : record.entries) {
            entry.second = replaceLeaves(entry.second, replace);
        }
        return Value(std::move(record));
    }
    return replace(value);
}

Value replaceReferences(const Value& value, const ReferenceResolver& resolver) {
    return replaceLeaves(value, [&resolver](const Value& leaf) -> Value {
        const std::string* const text = leaf.text();
        if (text == nullptr || !(text->starts_with('@') || text->starts_with('&'))) {
            return leaf;
        }
        const std::string_view rest = std::string_view(*text).substr(1);
        if (rest.starts_with(text->front())) {
            return std::string(rest);
        }
        const auto& resolve = text->front() == '@' ? resolver.asset : resolver.object;
        if (!resolve) {
            throw std::invalid_argument("the reference \"" + *text + "\" is out of place here");
        }
        return resolve(rest);
    });
}

} // namespace kelvarra::engine
