#pragma once

#include "engine/reflect/Value.h"

namespace kelvarra::engine {

/// What the path of every asset that content can refer to starts with.
inline constexpr std::string_view kResourceRoot = "Res/";

/// In content files, a text that starts with "Res/" is the path of an asset, and one that starts with "&" the path of
/// an object. A backslash in front makes the rest a plain text.
struct ReferenceResolver {
    std::function<Value(std::string_view path)> asset;
    /// Where it is empty, texts that start with "&" stay as they are.
    std::function<Value(std::string_view path)> object;
};

/// `value` with every reference in it, at any depth, replaced by what `resolver` gives for it.
Value replaceReferences(const Value& value, const ReferenceResolver& resolver);

/// `value` with everything that is neither a list nor a record replaced by what `replace` gives for it.
Value replaceLeaves(const Value& value, const std::function<Value(const Value&)>& replace);

} // namespace kelvarra::engine
