/*
 * Small text helpers that work on bytes. Those returning views copy nothing, so the results last
 * only as long as the text passed in.
 */
#include "engine/core/Strings.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace kelvarra::engine {
namespace {

std::string_view fileNameOf(std::string_view path) {
    // Without a "/" `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole path.
    return path.substr(path.rfind('/') + 1);
}

} // namespace

std::string lowerCase(std::string_view text) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return result;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    // For nothing but white space the search gives `npos`; `min` turns that into removing
    // everything.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a//b" gives "a", "" and "b"; the rest after the last separator is added below, even when
    // empty.
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view fileStem(std::string_view path) {
    const std::string_view name = fileNameOf(path);
    // "a.tar.gz" gives "a.tar", and a name without a dot is kept whole.
    return name.substr(0, name.rfind('.'));
}

std::string_view fileSuffix(std::string_view path) {
    // Begins where the stem ends, so stem and suffix together always make up the file name.
    return fileNameOf(path).substr(fileStem(path).size());
}

std::string readableName(const std::type_info& type) {
    // The demangled name is allocated with `malloc`, hence `std::free`. It is null on failure, and
    // the raw name is returned instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

} // namespace kelvarra::engine
