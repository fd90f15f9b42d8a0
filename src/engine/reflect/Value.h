#pragma once

#include "engine/core/Handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kelvarra::engine {

class Type;
class Value;

using Arguments = std::span<const Value>;

/// A C++ object together with its type.
struct Instance {
    const Type* type = nullptr;
    void* address = nullptr;
    /// Keeps the object alive; empty when it is only borrowed.
    std::shared_ptr<void> owner;
    /// Set when the object can be destroyed at any time.
    Lifeline lifeline;

    bool alive() const { return !lifeline || *lifeline; }
};

/// A script's own table or function. It keeps its identity while the host only passes it on.
class Foreign {
public:
    virtual ~Foreign() = default;

    /// The list, record, function or instance that it stands for.
    virtual Value expand() const = 0;
};

/// What templates, scripts and notifications exchange with C++. Cheap to copy. "engine/reflect/Convert.h" has the
/// conversions from and to C++ types.
class Value {
public:
    using List = std::vector<Value>;
    using Function = std::function<Value(Arguments)>;
    struct Record;

    Value() = default;
    Value(bool flag) : m_content(flag) {}
    Value(int number) : m_content(std::int64_t{number}) {}
    Value(std::int64_t number) : m_content(number) {}
    Value(double number) : m_content(number) {}
    Value(const char* text) : m_content(std::string(text)) {}
    Value(std::string text) : m_content(std::move(text)) {}
    Value(Instance instance) : m_content(std::move(instance)) {}
    explicit Value(List list);
    explicit Value(Record record);
    explicit Value(Function function);
    explicit Value(std::shared_ptr<const Foreign> foreign) : m_content(std::move(foreign)) {}
    /// A pointer would otherwise pass for a flag.
    Value(const void*) = delete;

    bool isNil() const { return std::holds_alternative<std::monostate>(m_content); }

    /// Each gives the content when it is of that kind, else null.
    const bool* flag() const { return std::get_if<bool>(&m_content); }
    const std::int64_t* integer() const { return std::get_if<std::int64_t>(&m_content); }
    const double* real() const { return std::get_if<double>(&m_content); }
    const std::string* text() const { return std::get_if<std::string>(&m_content); }
    const Instance* instance() const { return std::get_if<Instance>(&m_content); }
    const List* list() const { return shared<List>(); }
    const Record* record() const { return shared<Record>(); }
    const Function* function() const { return shared<Function>(); }
    const Foreign* foreign() const { return shared<Foreign>(); }

    /// The value itself, or what a foreign value stands for.
    Value expanded() const { return foreign() != nullptr ? foreign()->expand() : *this; }

    /// Throws std::invalid_argument, saying what was wanted and what this is.
    [[noreturn]] void reject(std::string_view wanted) const;

private:
    template <class T>
    const T* shared() const {
        const auto* const pointer = std::get_if<std::shared_ptr<const T>>(&m_content);
        return pointer != nullptr ? pointer->get() : nullptr;
    }

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Instance, std::shared_ptr<const List>,
                 std::shared_ptr<const Record>, std::shared_ptr<const Function>, std::shared_ptr<const Foreign>>
        m_content;
};

/// Named values, in order.
struct Value::Record {
    std::vector<std::pair<std::string, Value>> entries;
    /// Lets a script give the record behaviour, as with "Vector3"; usually empty.
    std::string_view kind{};

    const Value* find(std::string_view key) const;
};

} // namespace kelvarra::engine
