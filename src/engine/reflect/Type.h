#pragma once

#include "engine/reflect/Value.h"

#include <deque>
#include <map>
#include <typeinfo>

namespace kelvarra::engine {

/// A function with a known number of parameters, the receiver among them. Missing arguments count as nil.
struct Callable {
    std::size_t arity = 0;
    Value::Function call;

    explicit operator bool() const { return call != nullptr; }
};

/// A value that can be read and perhaps written. Unless it is static, both functions take the receiver first.
struct Field {
    enum class Kind {
        Stored,   ///< set by templates, copied by cloning, seen by scripts
        Property, ///< seen by scripts only
        Static,   ///< belongs to the type; seen by scripts only
    };

    std::string name;
    Kind kind;
    Callable get;
    Callable set;
};

/// The overloads of one name, which differ in their number of parameters.
struct Method {
    std::string name;
    std::vector<Callable> overloads;

    /// Calls the overload with the fewest parameters that takes all of `arguments`.
    Value operator()(Arguments arguments) const;
};

/// What templates and scripts know of a C++ type; "engine/reflect/Declare.h" fills it in. Types live as long as the
/// process. They are declared on the main thread before they are used, and may then be read from any thread.
class Type {
public:
    using Upcast = void* (*)(void*);
    /// Finds what another value stands for where this type or one derived from it is wanted.
    using Coercion = std::function<Value(const Value& given, const Type& wanted)>;

    explicit Type(std::string name) : m_name(std::move(name)) {}

    /// The one record of a C++ type, declared or not.
    static Type& of(const std::type_info& type);
    /// Null when nothing was declared under that name.
    static const Type* named(std::string_view name);

    const std::string& name() const { return m_name; }
    const Type* base() const { return m_base; }
    /// True for the type itself too.
    bool derivesFrom(const Type& other) const;

    /// These two search the bases as well; null when there is none.
    const Field* findField(std::string_view name) const;
    const Method* findMethod(std::string_view name) const;
    /// The fields that templates set: those of the bases first, then in the order of declaration.
    std::vector<const Field*> storedFields() const;
    /// The type's own overloads of "new", or null.
    const Method* constructor() const;

    /// `given` as an instance of exactly this type. Throws when it is something else or has been destroyed.
    Instance cast(const Value& given) const;
    /// Sets stored fields of `target` in their order of declaration. Throws on an unknown name or a wrong value.
    void assign(const Value& target, const Value::Record& values) const;

    void setName(std::string name);
    void setBase(const Type& base, Upcast upcast);
    void setCoercion(Coercion coercion) { m_coercion = std::move(coercion); }
    /// Both replace a member declared before, so declaring a type again does no harm.
    void addField(Field field);
    void addMethod(const std::string& name, Callable overload);

private:
    Value coerced(const Value& given) const;

    std::string m_name;
    const Type* m_base = nullptr;
    Upcast m_upcast = nullptr;
    Coercion m_coercion;
    std::deque<Field> m_fields;
    std::map<std::string, Method, std::less<>> m_methods;
};

template <class T>
Type& typeOf() {
    static Type& type = Type::of(typeid(T));
    return type;
}

} // namespace kelvarra::engine
