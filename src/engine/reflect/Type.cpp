/*
 * Keeps one Type record per C++ type in a process-wide table and answers lookups by C++ type or by
 * declared name. Declaring code obtains a record and fills in name, base, fields and methods;
 * lookups then walk from a type up through its bases. cast() builds on this chain to turn a Value
 * into an instance of a wanted type, and assign() to set fields from a record. The mutex guards
 * the table alone, not the contents of a Type.
 */
#include "engine/reflect/Type.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace kelvarra::engine {
namespace {

// The map's nodes never move, so the pointers in byName and the references handed out by
// Type::of() stay valid as more types are added.
struct TypeTable {
    std::mutex mutex;
    std::unordered_map<std::type_index, Type> byCppType;
    std::map<std::string, const Type*, std::less<>> byName;
};

/// Never destroyed, since values held by other statics point into it.
TypeTable& typeTable() {
    static auto* const table = new TypeTable;
    return *table;
}

} // namespace

// Takes the first overload that is long enough, which is the shortest because addMethod() keeps
// them sorted by arity. With arities 1 and 3, two arguments go to the second and four throw. The
// span is passed on unpadded, so it may be shorter than the arity.
Value Method::operator()(Arguments arguments) const {
    for (const Callable& overload : overloads) {
        if (overload.arity >= arguments.size()) {
            return overload.call(arguments);
        }
    }
    throw std::invalid_argument("too many arguments");
}

// Creates the record on first request, under a name derived from the C++ type that stands until
// setName() replaces it.
Type& Type::of(const std::type_info& type) {
    TypeTable& table = typeTable();
    const std::scoped_lock lock(table.mutex);
    const auto known = table.byCppType.find(type);
    return (known != table.byCppType.end() ? known : table.byCppType.emplace(type, readableName(type)).first)->second;
}

const Type* Type::named(std::string_view name) {
    TypeTable& table = typeTable();
    const std::scoped_lock lock(table.mutex);
    const auto found = table.byName.find(name);
    return found != table.byName.end() ? found->second : nullptr;
}

// Comparing addresses is enough, as each C++ type has a single record.
bool Type::derivesFrom(const Type& other) const {
    return this == &other || (m_base != nullptr && m_base->derivesFrom(other));
}

// A type's own field hides one of the same name in a base.
const Field* Type::findField(std::string_view name) const {
    if (const auto own = std::ranges::find(m_fields, name, &Field::name); own != m_fields.end()) {
        return &*own;
    }
    return m_base != nullptr ? m_base->findField(name) : nullptr;
}

const Method* Type::findMethod(std::string_view name) const {
    if (const auto own = m_methods.find(name); own != m_methods.end()) {
        return &own->second;
    }
    return m_base != nullptr ? m_base->findMethod(name) : nullptr;
}

std::vector<const Field*> Type::storedFields() const {
    auto fields = m_base != nullptr ? m_base->storedFields() : std::vector<const Field*>();
    for (const Field& field : m_fields) {
        if (field.kind == Field::Kind::Stored) {
            fields.push_back(&field);
        }
    }
    return fields;
}

// Bases are not searched: a derived type without its own "new" gives null even when its base has
// one.
const Method* Type::constructor() const {
    const auto own = m_methods.find("new");
    return own != m_methods.end() ? &own->second : nullptr;
}

Value Type::coerced(const Value& given) const {
    if (given.isNil() || (given.instance() != nullptr && given.instance()->type->derivesFrom(*this))) {
        return given;
    }
    // Only the nearest coercion up the chain is tried. It receives the type actually wanted, so
    // one set on a base can serve all types derived from it.
    for (const Type* type = this; type != nullptr; type = type->m_base) {
        if (type->m_coercion) {
            return type->m_coercion(given, *this);
        }
    }
    return given;
}

// Nil passes through coerced() unchanged and is rejected here, as is a coerced result of an
// unrelated type.
Instance Type::cast(const Value& given) const {
    const Value value = coerced(given);
    if (value.instance() == nullptr || !value.instance()->type->derivesFrom(*this)) {
        value.reject(m_name);
    }
    Instance instance = *value.instance();
    if (!instance.alive()) {
        throw std::logic_error("the " + instance.type->name() + " has been destroyed");
    }
    // Climbs one base at a time, since each upcast only leads to the direct base and may shift the
    // address. The derivesFrom() test above guarantees that the loop meets this type before the
    // bases run out.
    for (; instance.type != this; instance.type = instance.type->m_base) {
        instance.address = instance.type->m_upcast(instance.address);
    }
    return instance;
}

void Type::assign(const Value& target, const Value::Record& values) const {
    // All names are checked before anything is set, so an unknown one leaves the target untouched.
    // A setter that throws later leaves the fields before it already changed.
    const std::vector<const Field*> fields = storedFields();
    for (const auto& entry : values.entries) {
        if (std::ranges::find(fields, entry.first, &Field::name) == fields.end()) {
            throw std::invalid_argument(m_name + " has no field \"" + entry.first + "\"");
        }
    }
    for (const Field* field : fields) {
        try {
            if (const Value* value = values.find(field->name)) {
                const Value arguments[] = {target, *value};
                field->set.call(arguments);
            }
        } catch (const std::exception& failure) {
            // Puts the type and field in front of the setter's message, so that the error shows
            // which entry was wrong.
            throw std::invalid_argument(m_name + "." + field->name + ": " + failure.what());
        }
    }
}

void Type::setName(std::string name) {
    TypeTable& table = typeTable();
    const std::scoped_lock lock(table.mutex);
    // emplace() keeps an existing entry, so declaring the same type again passes and a second type
    // under that name throws before m_name changes.
    if (table.byName.emplace(name, this).first->second != this) {
        throw std::logic_error("two types are declared as \"" + name + "\"");
    }
    m_name = std::move(name);
}

// The upcast must turn an address of this type into one of `base`; cast() chains these functions.
void Type::setBase(const Type& base, Upcast upcast) {
    m_base = &base;
    m_upcast = upcast;
}

void Type::addField(Field field) {
    // Replacing in place keeps the field's position in the order that assign() follows.
    if (const auto earlier = std::ranges::find(m_fields, field.name, &Field::name); earlier != m_fields.end()) {
        *earlier = std::move(field);
    } else {
        m_fields.push_back(std::move(field));
    }
}

void Type::addMethod(const std::string& name, Callable overload) {
    Method& method = m_methods[name];
    method.name = name;
    // Leaves at most one overload per arity and inserts in ascending order, which
    // Method::operator() relies on. Adding arity 2 to 1 and 3 gives 1, 2, 3; adding 3 again
    // replaces the old one.
    std::erase_if(method.overloads, [&](const Callable& earlier) { return earlier.arity == overload.arity; });
    const auto place = std::ranges::lower_bound(method.overloads, overload.arity, {}, &Callable::arity);
    method.overloads.insert(place, std::move(overload));
}

} // namespace kelvarra::engine
