/*
 * Holds the conversions that need no template parameter from the caller, plus those of vectors and
 * rotations. Each `from` asks the value for the representation it can use and rejects the value
 * when there is none; the code after a `reject` relies on it not returning. Vectors are read
 * component by component through `vectorComponent`, and rotations build on the vector conversions.
 */
#include "engine/reflect/Convert.h"

#include "engine/world/Geometry.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace kelvarra::engine {
namespace {

constexpr const char* kAxisNames[] = {"x", "y", "z", "w"};
constexpr const char* kChannelNames[] = {"r", "g", "b", "a"};
// Indexed by the number of components, so the first two entries only fill places.
constexpr std::string_view kVectorKinds[] = {"", "", "Vector2", "Vector3", "Vector4"};

glm::vec4 colourFromHex(const std::string& text) {
    std::string digits = text;
    // The size of a literal counts its closing zero, which here makes up for the '#'. "#f80" has 4
    // characters and becomes "#ff8800", then "#ff8800ff" once the opaque alpha is added.
    if (text.size() == std::size("rgb")) {
        digits = {text[0], text[1], text[1], text[2], text[2], text[3], text[3]};
    }
    if (digits.size() == std::size("rrggbb")) {
        digits += "ff";
    }
    const char* const end = digits.data() + digits.size();
    std::uint32_t bits = 0;
    // Parsing has to stop exactly at the end, or a character that is no hex digit would be dropped
    // unnoticed. Eight digits just fill the 32 bits.
    if (digits.size() != std::size("rrggbbaa") || digits[0] != '#' ||
        std::from_chars(digits.data() + 1, end, bits, 16).ptr != end) {
        throw std::invalid_argument("\"" + text + "\" is no colour");
    }
    return glm::vec4(bits >> 24U, (bits >> 16U) & 0xFFU, (bits >> 8U) & 0xFFU, bits & 0xFFU) / 255.0F;
}

// A list must have exactly `length` items, while a record may hold further entries. Each component
// is looked up by axis name first, then by channel name; null means it is missing.
const Value* vectorComponent(const Value& vector, std::size_t index, std::size_t length) {
    if (const Value::List* list = vector.list()) {
        return list->size() == length ? &(*list)[index] : nullptr;
    }
    if (const Value::Record* record = vector.record()) {
        const Value* const axis = record->find(kAxisNames[index]);
        return axis != nullptr ? axis : record->find(kChannelNames[index]);
    }
    return nullptr;
}

} // namespace

std::int64_t detail::integerFrom(const Value& value, std::int64_t lowest, std::int64_t highest) {
    constexpr double kLargestExactReal = 0x1p53;
    const double* const real = value.real();
    // Up to 2^53 a double holds every integer exactly. So 3.0 passes as 3, while 3.5, larger reals
    // and NaN, which fails the comparison, do not.
    const bool isWholeReal = real != nullptr && std::abs(*real) <= kLargestExactReal && std::trunc(*real) == *real;
    if (value.integer() == nullptr && !isWholeReal) {
        value.reject("an integer");
    }
    const std::int64_t number = isWholeReal ? static_cast<std::int64_t>(*real) : *value.integer();
    // For an 8-bit unsigned target the limits are 0 and 255, so 300 throws here instead of
    // wrapping to 44.
    if (number < lowest || number > highest) {
        throw std::invalid_argument(std::to_string(number) + " is out of range");
    }
    return number;
}

double detail::realFrom(const Value& value) {
    if (value.integer() != nullptr) {
        return static_cast<double>(*value.integer());
    }
    if (value.real() == nullptr) {
        value.reject("a number");
    }
    return *value.real();
}

std::int64_t detail::enumeratorFrom(const Value& value, const Type& type) {
    if (value.text() == nullptr) {
        return fromValue<std::int32_t>(value);
    }
    const Field* const enumerator = type.findField(*value.text());
    if (enumerator == nullptr) {
        throw std::invalid_argument("\"" + *value.text() + "\" is no " + type.name());
    }
    // Enumerators are declared as constants, whose getter takes no arguments and returns the
    // number.
    return *enumerator->get.call({}).integer();
}

const Value::List& detail::listFrom(const Value& value) {
    // Nor an empty list from an empty record.
    static const Value::List kEmpty;
    if (value.record() != nullptr && value.record()->entries.empty()) {
        return kEmpty;
    }
    if (value.list() == nullptr) {
        value.reject("a list");
    }
    return *value.list();
}

const Value::Record& detail::recordFrom(const Value& value) {
    // A script cannot tell an empty record from an empty list.
    static const Value::Record kEmpty;
    // The result is a reference, so the empty record is static in order to outlive the call.
    if (value.list() != nullptr && value.list()->empty()) {
        return kEmpty;
    }
    if (value.record() == nullptr) {
        value.reject("a record");
    }
    return *value.record();
}

const Value& detail::argumentAt(Arguments arguments, std::size_t index) {
    static const Value kNil;
    // A missing argument thus becomes an empty optional or a null pointer, while a number or text
    // parameter rejects it.
    return index < arguments.size() ? arguments[index] : kNil;
}

bool Convert<bool>::from(const Value& value) {
    if (value.flag() == nullptr) {
        value.reject("a flag");
    }
    return *value.flag();
}

std::string Convert<std::string>::from(const Value& value) {
    if (value.text() == nullptr) {
        value.reject("a text");
    }
    return *value.text();
}

template <class Vector>
Vector ConvertVector<Vector>::from(const Value& value) {
    if constexpr (std::is_same_v<Vector, glm::vec4>) {
        if (value.text() != nullptr) {
            return colourFromHex(*value.text());
        }
    }
    constexpr auto kLength = static_cast<std::size_t>(Vector::length());
    Vector vector{};
    for (std::size_t i = 0; i < kLength; ++i) {
        const Value* const component = vectorComponent(value, i, kLength);
        if (component == nullptr) {
            value.reject(kVectorKinds[kLength]);
        }
        vector[static_cast<glm::length_t>(i)] = fromValue<float>(*component);
    }
    return vector;
}

template <class Vector>
Value ConvertVector<Vector>::to(const Vector& vector) {
    Value::Record record{{}, kVectorKinds[Vector::length()]};
    for (glm::length_t i = 0; i < Vector::length(); ++i) {
        record.entries.emplace_back(kAxisNames[i], static_cast<double>(vector[i]));
    }
    return Value(std::move(record));
}

// The member templates are defined in this file only, so a further vector type needs its own line
// here to link.
template struct ConvertVector<glm::vec2>;
template struct ConvertVector<glm::vec3>;
template struct ConvertVector<glm::vec4>;

glm::quat Convert<glm::quat>::from(const Value& value) {
    // Only a record with "w" is read as a quaternion. A list always means Euler angles, so a list
    // of four numbers is rejected for not having three.
    if (value.record() == nullptr || value.record()->find("w") == nullptr) {
        return fromEulerDegrees(fromValue<glm::vec3>(value));
    }
    const auto parts = fromValue<glm::vec4>(value);
    // The constructor of `glm::quat` takes w first, unlike the order in the vector.
    return {parts.w, parts.x, parts.y, parts.z};
}

Value Convert<glm::quat>::to(const glm::quat& rotation) {
    // The resulting record has a "w", so `from` reads it back as a quaternion and not as angles.
    return toValue(glm::vec4(rotation.x, rotation.y, rotation.z, rotation.w));
}

} // namespace kelvarra::engine
