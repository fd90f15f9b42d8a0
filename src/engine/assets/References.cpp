/*
 * Rewrites a tree of values by copying and walking its lists and records, and handing everything
 * else to a callback. Resolving references is one such callback, which chooses by how a text
 * begins.
 */
#include "engine/assets/References.h"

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
        // A leaf that is no text counts as an empty one here, matches no prefix and is returned
        // unchanged.
        const std::string_view text = leaf.text() != nullptr ? *leaf.text() : std::string_view();
        if (text.starts_with(kResourceRoot)) {
            return resolver.asset(text);
        }
        if (text.starts_with('&') && resolver.object) {
            return resolver.object(text.substr(1));
        }
        // One backslash goes and the rest is not examined again, so \&Door becomes the plain text
        // &Door.
        return text.starts_with('\\') ? Value(std::string(text.substr(1))) : leaf;
    });
}

} // namespace kelvarra::engine
