#pragma once

#include "engine/reflect/Convert.h"

#include <initializer_list>

/// The one declaration of a type's members that serves templates and scripts, one line a member:
///
///     declare<Door, Asset>("Door")
///         .field("width", &Door::width)                      // templates and scripts
///         .field("open", &Door::isOpen, &Door::setOpen)      // the same, through accessors
///         .property("age", &Door::age)                       // scripts only
///         .method("knock", &Door::knock);
///
/// Wherever a member is expected, a function or lambda that takes the receiver first will do.
namespace kelvarra::engine {
namespace detail {

template <class Result, class... Parameters, class Function>
Callable callableLike(std::function<Result(Parameters...)>* /*signature*/, Function function) {
    return callableTaking<Parameters...>(std::move(function));
}

template <class Self, class Result, class Owner, bool kNoexcept, class... Parameters>
Callable memberCallable(Result (Owner::*member)(Parameters...) noexcept(kNoexcept)) {
    return callableTaking<Self&, Parameters...>(member);
}

template <class Self, class Result, class Owner, bool kNoexcept, class... Parameters>
Callable memberCallable(Result (Owner::*member)(Parameters...) const noexcept(kNoexcept)) {
    return callableTaking<Self&, Parameters...>(member);
}

/// A member that is itself a declared class is handed out in place, and keeps its owner alive.
template <class Self, class Member, class Owner>
    requires(!std::is_function_v<Member>)
Callable memberCallable(Member Owner::*member) {
    return {1, [member](Arguments arguments) -> Value {
                const Instance self = typeOf<Self>().cast(argumentAt(arguments, 0).expanded());
                Member& content = static_cast<Self*>(self.address)->*member;
                if constexpr (DeclaredClass<Member> && !std::is_const_v<Member>) {
                    return Instance{&typeOf<Member>(), &content, self.owner, self.lifeline};
                } else {
                    return toValue(std::as_const(content));
                }
            }};
}

} // namespace detail

/// Wraps a function, a lambda or a member of `Self`, with its conversions deduced.
template <class Self = void, class Function>
Callable makeCallable(Function function) {
    if constexpr (std::is_same_v<Function, Callable>) {
        return function;
    } else if constexpr (std::is_member_pointer_v<Function>) {
        return detail::memberCallable<Self>(function);
    } else {
        return detail::callableLike(static_cast<decltype(std::function(function))*>(nullptr), function);
    }
}

/// Adds members to the record of `T`.
template <class T>
class Members {
public:
    /// A data member that templates set and scripts read and write.
    template <class Member, class Owner>
    Members& field(std::string name, Member Owner::*member) {
        return field(std::move(name), member, [member](T& self, Member value) { self.*member = std::move(value); });
    }
    template <class Getter, class Setter>
    Members& field(std::string name, Getter getter, Setter setter) {
        return add({std::move(name), Field::Kind::Stored, makeCallable<T>(getter), makeCallable<T>(setter)});
    }

    /// A value that only scripts see; read-only without a setter.
    template <class Getter, class Setter = Callable>
    Members& property(std::string name, Getter getter, Setter setter = {}) {
        return add({std::move(name), Field::Kind::Property, makeCallable<T>(getter), makeCallable<T>(setter)});
    }

    /// A method, or a static function. One name may be declared once for each number of parameters.
    template <class Function>
    Members& method(const std::string& name, Function function) {
        typeOf<T>().addMethod(name, makeCallable<T>(function));
        return *this;
    }

    /// Lets scripts call `new`. With no parameters, it also lets an asset file name the type.
    template <class... Parameters>
    Members& constructor() {
        return method("new", [](Parameters... parameters) { return std::make_shared<T>(std::move(parameters)...); });
    }

    /// A static or global variable.
    template <class Variable>
    Members& variable(std::string name, Variable* address) {
        return staticProperty(
            std::move(name), [address]() -> Variable& { return *address; },
            [address](Variable value) { *address = std::move(value); });
    }
    template <class Getter, class Setter = Callable>
    Members& staticProperty(std::string name, Getter getter, Setter setter = {}) {
        return add({std::move(name), Field::Kind::Static, makeCallable(getter), makeCallable(setter)});
    }
    Members& constant(std::string name, Value value) {
        return staticProperty(std::move(name), Callable{0, [value = std::move(value)](Arguments) { return value; }});
    }

    /// Lets another kind of value stand for a `T`, as a texture does for a sprite.
    template <class Function>
    Members& convertibleFrom(Function function) {
        return coercion([convert = makeCallable(function)](const Value& given, const Type&) {
            return convert.call({&given, 1});
        });
    }
    Members& coercion(Type::Coercion coercion) {
        typeOf<T>().setCoercion(std::move(coercion));
        return *this;
    }

private:
    Members& add(Field field) {
        typeOf<T>().addField(std::move(field));
        return *this;
    }
};

/// Records that a `T` is a `Base`.
template <class T, class Base>
void declareBase() {
    typeOf<T>().setBase(typeOf<Base>(),
                        [](void* address) -> void* { return static_cast<Base*>(static_cast<T*>(address)); });
}

/// Names a type. `Members<T>()` adds to one that has been declared elsewhere.
template <class T, class Base = void>
Members<T> declare(std::string name) {
    typeOf<T>().setName(std::move(name));
    if constexpr (!std::is_void_v<Base>) {
        declareBase<T, Base>();
    }
    return {};
}

template <class Enum>
void declareEnum(std::string name, std::initializer_list<std::pair<const char*, Enum>> enumerators) {
    Members<Enum> members = declare<Enum>(std::move(name));
    for (const auto& [enumeratorName, enumerator] : enumerators) {
        members.constant(enumeratorName, toValue(enumerator));
    }
}

} // namespace kelvarra::engine
