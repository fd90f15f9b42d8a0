/*
 * Chooses at compile time, from the C++ type alone, how a value is read and written. `fromValue`
 * and `toValue` are the entry points and pass the work to a `Convert` specialisation; containers
 * call them again for their items. Types without a specialisation fall to the general `Convert`,
 * which treats them as declared classes and wraps them in an `Instance` through `instanceOf`.
 * `callableTaking` joins both directions to make a C++ function callable with values, and the
 * `std::function` conversion does the reverse.
 */
#pragma once

#include "engine/reflect/Type.h"

#include <glm/fwd.hpp>

#include <array>
#include <optional>
#include <type_traits>

/// The conversions between C++ types and `Value`, deduced from the C++ type. A wrong value throws
/// std::invalid_argument. To teach it a type that is not simply a declared class, specialise `Convert`.
namespace kelvarra::engine {

template <class T>
struct Convert;

namespace detail {

// Only the general `Convert` has this member type, so each specialisation takes its type out of
// the declared classes.
template <class T>
concept DeclaredClass = requires { typename Convert<std::remove_cv_t<T>>::IsDeclaredClass; };

/// Whether a `T&` or `const T&` refers to the very object instead of a copy.
template <class T>
concept PassedByIdentity =
    DeclaredClass<T> && (!std::is_const_v<T> || !std::is_copy_constructible_v<std::remove_const_t<T>>);

template <class T>
Value instanceOf(T* object, std::shared_ptr<void> owner) {
    using Plain = std::remove_const_t<T>;
    if (object == nullptr) {
        return {};
    }
    auto* const target = const_cast<Plain*>(object);
    Instance instance{&typeOf<Plain>(), target, std::move(owner), {}};
    if constexpr (std::is_polymorphic_v<Plain>) {
        // An object seen through a base pointer is recorded as its actual type if that is known to
        // derive from the base. Type and address must change together: with several bases, the
        // base part may start elsewhere than the whole object, which is what `dynamic_cast<void*>`
        // finds.
        if (const Type& actual = Type::of(typeid(*target)); actual.derivesFrom(*instance.type)) {
            instance.type = &actual;
            instance.address = dynamic_cast<void*>(target);
        }
    }
    if constexpr (std::is_base_of_v<Mortal, Plain>) {
        instance.lifeline = target->lifeline();
    }
    return instance;
}

std::int64_t integerFrom(const Value& value, std::int64_t lowest, std::int64_t highest);
double realFrom(const Value& value);
std::int64_t enumeratorFrom(const Value& value, const Type& type);
const Value::List& listFrom(const Value& value);
const Value::Record& recordFrom(const Value& value);

} // namespace detail

/// `value` as a `T`. For a declared class, `T` may be a reference.
template <class T>
decltype(auto) fromValue(const Value& value) {
    using Target = std::remove_reference_t<T>;
    using Plain = std::remove_cv_t<Target>;
    // Handled before all else, so that code asking for a `Value` gets it as it is, without
    // expansion.
    if constexpr (std::is_same_v<Plain, Value>) {
        return Value(value);
    } else if constexpr (std::is_lvalue_reference_v<T> && detail::PassedByIdentity<Target>) {
        // Yields the object itself, so changes made through the reference reach it. A `const T&`
        // to a copyable class takes the branch below instead, which is why a record can be passed
        // for it.
        return *static_cast<Target*>(typeOf<Plain>().cast(value.expanded()).address);
    } else {
        return Convert<Plain>::from(value.foreign() != nullptr ? value.expanded() : value);
    }
}

/// Copies `object` into a value. Pointers and handles are borrowed, shared pointers shared.
template <class T>
Value toValue(T&& object) {
    // Decay drops references and const, and turns a string literal such as "abc" into `const
    // char*`, for which there is a conversion.
    return Convert<std::decay_t<T>>::to(std::forward<T>(object));
}

/// Like `toValue`, but a reference to a declared class is borrowed.
template <class T>
Value resultToValue(T&& result) {
    if constexpr (std::is_lvalue_reference_v<T> && detail::PassedByIdentity<std::remove_reference_t<T>>) {
        // Taking the address selects the pointer conversion, which stores no owner, so the object
        // has to outlive the value.
        return toValue(&result);
    } else {
        return toValue(std::forward<T>(result));
    }
}

/// A declared class by value. It can also be written as a record of its stored fields.
template <class T>
struct Convert {
    using IsDeclaredClass = void;

    static T from(const Value& value) {
        if constexpr (std::is_default_constructible_v<T>) {
            if (value.record() != nullptr || (value.list() != nullptr && value.list()->empty())) {
                // The record is applied on top of a default-constructed object, wrapped by pointer
                // so that `assign` writes straight into `result`. A type without a default
                // constructor can therefore be given only as an instance.
                T result{};
                typeOf<T>().assign(toValue(&result), detail::recordFrom(value));
                return result;
            }
        }
        const Instance instance = typeOf<T>().cast(value);
        if constexpr (std::is_copy_constructible_v<T>) {
            return *static_cast<T*>(instance.address);
        } else {
            // A type that cannot be copied is moved out, which leaves the object behind the value
            // in its moved-from state.
            return std::move(*static_cast<T*>(instance.address));
        }
    }
    // The value owns the new object through the shared pointer, independent of the one passed in.
    static Value to(T object) { return toValue(std::make_shared<T>(std::move(object))); }
};

// Needs no `from`, since `fromValue` deals with `Value` itself.
template <>
struct Convert<Value> {
    static Value to(Value value) { return value; }
};

// `bool` is also an integral type; without this more specific version it would travel as a number.
template <>
struct Convert<bool> {
    static bool from(const Value& value);
    static Value to(bool flag) { return flag; }
};

/// Unsigned 64-bit numbers travel as the signed number with the same bits.
template <std::integral T>
struct Convert<T> {
    // Every 64-bit type is checked against the signed range. The largest unsigned number goes out
    // as -1, and the cast turns -1 back into it. Smaller types use their own limits.
    static T from(const Value& value) {
        using Range = std::numeric_limits<std::conditional_t<sizeof(T) == sizeof(std::int64_t), std::int64_t, T>>;
        return static_cast<T>(detail::integerFrom(value, Range::min(), Range::max()));
    }
    static Value to(T number) { return static_cast<std::int64_t>(number); }
};

template <std::floating_point T>
struct Convert<T> {
    static T from(const Value& value) { return static_cast<T>(detail::realFrom(value)); }
    static Value to(T number) { return static_cast<double>(number); }
};

/// An enumerator is its number, and can also be written as its declared name.
template <class T>
    requires std::is_enum_v<T>
struct Convert<T> {
    // A number is not compared with the declared enumerators, so combined flags pass.
    static T from(const Value& value) { return static_cast<T>(detail::enumeratorFrom(value, typeOf<T>())); }
    static Value to(T enumerator) { return static_cast<std::int64_t>(enumerator); }
};

template <>
struct Convert<std::string> {
    static std::string from(const Value& value);
    static Value to(std::string_view text) { return std::string(text); }
};
// `from` still returns a `std::string`. A `string_view` parameter then looks at a temporary that
// lives until the wrapped call is over.
template <>
struct Convert<std::string_view> : Convert<std::string> {};
template <>
struct Convert<const char*> : Convert<std::string> {};

/// Vectors are written [x, y, z] or {x, y, z}. Four components may be a colour too: {r, g, b, a}, "#rgb", "#rrggbb" or
/// "#rrggbbaa". A rotation is written as three Euler angles in degrees, or as {x, y, z, w}.
template <class Vector>
struct ConvertVector {
    static Vector from(const Value& value);
    static Value to(const Vector& vector);
};
template <>
struct Convert<glm::vec2> : ConvertVector<glm::vec2> {};
template <>
struct Convert<glm::vec3> : ConvertVector<glm::vec3> {};
template <>
struct Convert<glm::vec4> : ConvertVector<glm::vec4> {};
template <>
struct Convert<glm::quat> {
    static glm::quat from(const Value& value);
    static Value to(const glm::quat& rotation);
};

template <class T>
struct Convert<T*> {
    static T* from(const Value& value) {
        // Nil is tested first because it stands for a null pointer, not for a wrong type.
        return value.isNil() ? nullptr : static_cast<T*>(typeOf<std::remove_const_t<T>>().cast(value).address);
    }
    static Value to(T* object) { return detail::instanceOf(object, nullptr); }
};

template <class T>
struct Convert<Handle<T>> {
    static Handle<T> from(const Value& value) { return Convert<T*>::from(value); }
    static Value to(const Handle<T>& handle) { return Convert<T*>::to(handle.get()); }
};

template <class T>
struct Convert<std::shared_ptr<T>> {
    static std::shared_ptr<T> from(const Value& value) {
        if (value.isNil()) {
            return nullptr;
        }
        const Instance instance = typeOf<std::remove_const_t<T>>().cast(value);
        // Shares ownership with `owner` but points to `address`, which may be a base or a member
        // of the owned object. If the instance is only borrowed, `owner` is empty and the result
        // does not keep the object alive.
        return {instance.owner, static_cast<T*>(instance.address)};
    }
    static Value to(const std::shared_ptr<T>& object) {
        // The owner is a `shared_ptr<void>`, to which a pointer to const does not convert, hence
        // the cast.
        return detail::instanceOf(object.get(), std::const_pointer_cast<std::remove_const_t<T>>(object));
    }
};

/// What a unique pointer owns is only borrowed.
template <class T>
struct Convert<std::unique_ptr<T>> {
    // Without a `from`, a function that takes a unique pointer cannot be wrapped: a value has no
    // sole ownership to give away.
    static Value to(const std::unique_ptr<T>& object) { return Convert<T*>::to(object.get()); }
};

template <class T>
struct Convert<std::optional<T>> {
    static std::optional<T> from(const Value& value) {
        return value.isNil() ? std::nullopt : std::optional<T>(fromValue<T>(value));
    }
    static Value to(const std::optional<T>& object) { return object ? toValue(*object) : Value(); }
};

template <class T>
struct Convert<std::vector<T>> {
    static std::vector<T> from(const Value& value) {
        std::vector<T> items;
        // One item that does not convert throws and abandons the whole list.
        for (const Value& item : detail::listFrom(value)) {
            items.push_back(fromValue<T>(item));
        }
        return items;
    }
    static Value to(const std::vector<T>& items) {
        Value::List list;
        list.reserve(items.size());
        for (const T& item : items) {
            // Items of a declared class are copied, so changing them in the list leaves the vector
            // as it was.
            list.push_back(toValue(item));
        }
        return Value(std::move(list));
    }
};

template <class T, class Order>
struct Convert<std::map<std::string, T, Order>> {
    static std::map<std::string, T, Order> from(const Value& value) {
        std::map<std::string, T, Order> items;
        for (const auto& [key, item] : detail::recordFrom(value).entries) {
            // `emplace` keeps what is there, so the first of several entries with the same key
            // wins.
            items.emplace(key, fromValue<T>(item));
        }
        return items;
    }
    static Value to(const std::map<std::string, T, Order>& items) {
        Value::Record record;
        for (const auto& [key, item] : items) {
            record.entries.emplace_back(key, toValue(item));
        }
        return Value(std::move(record));
    }
};

namespace detail {

/// Nil when there are too few.
const Value& argumentAt(Arguments arguments, std::size_t index);

template <class... Parameters, class Function>
Callable callableTaking(Function function) {
    // Exactly one value is read for each parameter; surplus arguments are ignored and missing ones
    // read as nil.
    return {sizeof...(Parameters), [function = std::move(function)]([[maybe_unused]] Arguments arguments) {
                return [&]<std::size_t... Index>(std::index_sequence<Index...>) -> Value {
                    if constexpr (std::is_void_v<std::invoke_result_t<const Function&, Parameters...>>) {
                        std::invoke(function, fromValue<Parameters>(argumentAt(arguments, Index))...);
                        return {};
                    } else {
                        // Call and conversion form one expression, so temporaries made for the
                        // arguments still exist while a result that refers to them is converted.
                        return resultToValue(
                            std::invoke(function, fromValue<Parameters>(argumentAt(arguments, Index))...));
                    }
                }(std::index_sequence_for<Parameters...>());
            }};
}

} // namespace detail

template <class Result, class... Parameters>
struct Convert<std::function<Result(Parameters...)>> {
    using Function = std::function<Result(Parameters...)>;

    static Function from(const Value& value) {
        if (value.isNil()) {
            return nullptr;
        }
        if (value.function() == nullptr) {
            value.reject("a function");
        }
        // Captures a copy of the value, which keeps the callee available for as long as the
        // `std::function` exists.
        return [value](Parameters... parameters) -> Result {
            // Forwarding keeps the kind of each parameter: a `T&` to a declared class is lent to
            // the callee, who can change the caller's object.
            const std::array<Value, sizeof...(Parameters)> arguments{
                resultToValue(std::forward<Parameters>(parameters))...};
            [[maybe_unused]] const Value result = (*value.function())(arguments);
            if constexpr (!std::is_void_v<Result>) {
                return fromValue<Result>(result);
            }
        };
    }
    static Value to(const Function& function) {
        // An empty function becomes nil, which `from` turns back into an empty one. Only the call
        // is stored; the number of parameters is dropped.
        return function ? Value(detail::callableTaking<Parameters...>(function).call) : Value();
    }
};

} // namespace kelvarra::engine
