/*
 * Lets scripts make, read, change, parse and serialise protobuf messages through protobuf's
 * reflection, without a binding for each field. registerMessageBindings puts a record for each
 * top-level message and enum type of one .proto file among the script globals; the records' `new`
 * and `ParseFrom` make messages that travel as instances of the base type Message, with a shared
 * owner. Member access on them goes through memberOf and setMember, which find the field by its
 * upper camel name and convert by its C++ type. Repeated fields come out as RepeatedField views,
 * and declareGenerated lets the same objects reach C++ functions that take a generated class.
 */
#include "app/bindings/Bindings.h"
#include "engine/reflect/Declare.h"
#include "net/NetPacket.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace kelvarra {
namespace {

using engine::Value;
using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

/// A repeated field of a message, which scripts change in place.
struct RepeatedField {
    // Shares ownership of the message that the script made, so the view stays usable after the
    // script drops the message itself.
    std::shared_ptr<void> owner;
    // Not owned. It may point at a nested message inside the one that `owner` holds, so it is
    // valid as long as `owner` is.
    Message* message;
    // Belongs to protobuf's descriptors, not to this view.
    const FieldDescriptor* field;

    int Count() const { return message->GetReflection()->FieldSize(*message, field); }
    Value Get(int index) const;
    void Add(const Value& value) const;
    void Clear() const { message->GetReflection()->ClearField(message, field); }
};

/// "unit_effects" → "UnitEffects", "nickName" → "NickName", "GAME_INIT" → "GameInit".
std::string upperCamel(std::string_view name, bool lowerTheRest) {
    std::string result;
    // True at the start, so the first letter is raised even without an underscore before it.
    bool startsWord = true;
    for (const char letter : name) {
        if (letter == '_') {
            // The underscore is dropped and only marks the next letter. Several in a row act as
            // one: "a__b" gives "AB".
            startsWord = true;
            continue;
        }
        // std::toupper and std::tolower are undefined for negative values, which a plain char may
        // hold, hence the unsigned step.
        const auto code = static_cast<unsigned char>(letter);
        // With lowerTheRest, "GAME" gives "Game"; without it, letters inside a word keep their
        // case, so the N of "nickName" survives.
        result += static_cast<char>(startsWord ? std::toupper(code) : lowerTheRest ? std::tolower(code) : letter);
        startsWord = false;
    }
    return result;
}

// Finds a field by the name that scripts use, converting each declared name and comparing. It
// returns nullptr when none fits. Should two names convert alike, as "unit_id" and "unitId" both
// give "UnitId", the one declared first wins.
const FieldDescriptor* fieldOf(const Message& message, std::string_view accessor) {
    const Descriptor& descriptor = *message.GetDescriptor();
    for (int i = 0; i < descriptor.field_count(); ++i) {
        if (upperCamel(descriptor.field(i)->name(), false) == accessor) {
            return descriptor.field(i);
        }
    }
    return nullptr;
}

// Wraps a message for scripts under the base type Message, whatever its generated class, so that
// one resolver serves them all. `owner` must keep `message` alive; for a nested message it is the
// owner of the outermost one.
Value messageValue(Message* message, std::shared_ptr<void> owner) {
    return engine::Instance{&engine::typeOf<Message>(), message, std::move(owner), nullptr};
}

// Reads a field that is not repeated. A scalar that was never set gives its protobuf default, not
// an empty value.
Value singularOf(const Message& message, const FieldDescriptor& field, const std::shared_ptr<void>& owner) {
    const Reflection& reflection = *message.GetReflection();
    switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        return reflection.GetInt32(message, &field);
    case FieldDescriptor::CPPTYPE_INT64:
        // The cast settles on std::int64_t, whichever 64-bit integer type protobuf's reflection
        // returns.
        return static_cast<std::int64_t>(reflection.GetInt64(message, &field));
    case FieldDescriptor::CPPTYPE_UINT32:
        // Widened because an int32 cannot hold the upper half of the range: 4294967295 stays
        // positive in 64 bits.
        return static_cast<std::int64_t>(reflection.GetUInt32(message, &field));
    case FieldDescriptor::CPPTYPE_UINT64:
        return static_cast<std::int64_t>(reflection.GetUInt64(message, &field));
    case FieldDescriptor::CPPTYPE_BOOL:
        return reflection.GetBool(message, &field);
    case FieldDescriptor::CPPTYPE_FLOAT:
        // Widening to double is exact, but it shows the float's rounding: a field set to 0.1 does
        // not compare equal to the double 0.1.
        return static_cast<double>(reflection.GetFloat(message, &field));
    case FieldDescriptor::CPPTYPE_DOUBLE:
        return reflection.GetDouble(message, &field);
    case FieldDescriptor::CPPTYPE_ENUM:
        // Scripts get the bare number, the same that enumRecord stores under the value's name, so
        // the two can be compared.
        return reflection.GetEnumValue(message, &field);
    case FieldDescriptor::CPPTYPE_STRING:
        return reflection.GetString(message, &field);
    case FieldDescriptor::CPPTYPE_MESSAGE:
        // Scripts may write into the nested message, so they get the live one, not a copy.
        // MutableMessage creates it when absent, so merely reading an unset message field marks it
        // as set.
        return messageValue(reflection.MutableMessage(const_cast<Message*>(&message), &field), owner);
    }
    // The cases above cover all of protobuf's C++ types; this return only closes the function.
    return {};
}

// The counterpart of singularOf: it converts the script's value to the field's exact C++ type
// before storing it. A new case in one of the two belongs in the other as well.
void setSingular(Message& message, const FieldDescriptor& field, const Value& value) {
    const Reflection& reflection = *message.GetReflection();
    using engine::fromValue;
    switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        return reflection.SetInt32(&message, &field, fromValue<std::int32_t>(value));
    case FieldDescriptor::CPPTYPE_INT64:
        return reflection.SetInt64(&message, &field, fromValue<std::int64_t>(value));
    case FieldDescriptor::CPPTYPE_UINT32:
        return reflection.SetUInt32(&message, &field, fromValue<std::uint32_t>(value));
    case FieldDescriptor::CPPTYPE_UINT64:
        return reflection.SetUInt64(&message, &field, fromValue<std::uint64_t>(value));
    case FieldDescriptor::CPPTYPE_BOOL:
        return reflection.SetBool(&message, &field, fromValue<bool>(value));
    case FieldDescriptor::CPPTYPE_FLOAT:
        return reflection.SetFloat(&message, &field, fromValue<float>(value));
    case FieldDescriptor::CPPTYPE_DOUBLE:
        return reflection.SetDouble(&message, &field, fromValue<double>(value));
    case FieldDescriptor::CPPTYPE_ENUM:
        return reflection.SetEnumValue(&message, &field, fromValue<int>(value));
    case FieldDescriptor::CPPTYPE_STRING:
        return reflection.SetString(&message, &field, fromValue<std::string>(value));
    case FieldDescriptor::CPPTYPE_MESSAGE:
        // Copies the contents, so later changes to the given message do not show in this one.
        // CopyFrom requires both to be of the same message type.
        return reflection.MutableMessage(&message, &field)->CopyFrom(fromValue<const Message&>(value));
    }
}

Value RepeatedField::Get(int index) const {
    // Reflection does not report a bad index as an exception, so it is checked here. Indices start
    // at 0: with three elements 2 is the last, and 3 or -1 throws. On an empty field every index
    // throws.
    if (index < 0 || index >= Count()) {
        throw std::out_of_range("index " + std::to_string(index) + " lies outside " + field->name());
    }
    const Reflection& reflection = *message->GetReflection();
    // Handles fewer types than singularOf: int32, int64, strings and messages. Others, enums and
    // floats among them, reach the default and throw.
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        return reflection.GetRepeatedInt32(*message, field, index);
    case FieldDescriptor::CPPTYPE_INT64:
        return static_cast<std::int64_t>(reflection.GetRepeatedInt64(*message, field, index));
    case FieldDescriptor::CPPTYPE_STRING:
        return reflection.GetRepeatedString(*message, field, index);
    case FieldDescriptor::CPPTYPE_MESSAGE:
        // Gives the element itself with the shared owner, so a script's changes to it land in the
        // list.
        return messageValue(reflection.MutableRepeatedMessage(message, field, index), owner);
    default:
        throw std::invalid_argument(field->name() + " holds numbers that scripts do not read");
    }
}

void RepeatedField::Add(const Value& value) const {
    const Reflection& reflection = *message->GetReflection();
    // Accepts the same four types as Get, so whatever a script can add it can also read back.
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        return reflection.AddInt32(message, field, engine::fromValue<std::int32_t>(value));
    case FieldDescriptor::CPPTYPE_INT64:
        return reflection.AddInt64(message, field, engine::fromValue<std::int64_t>(value));
    case FieldDescriptor::CPPTYPE_STRING:
        return reflection.AddString(message, field, engine::fromValue<std::string>(value));
    case FieldDescriptor::CPPTYPE_MESSAGE:
        // AddMessage appends an empty element and returns it to be filled. The list holds a copy,
        // so the script's own message stays separate and can be reused for the next element.
        return reflection.AddMessage(message, field)->CopyFrom(engine::fromValue<const Message&>(value));
    default:
        throw std::invalid_argument(field->name() + " holds numbers that scripts do not write");
    }
}

// The reading half of the resolver. std::nullopt means that the message has no such member, which
// differs from a member with an empty value.
std::optional<Value> memberOf(const Value& self, std::string_view key) {
    // The cast gives an instance whose address is that of a Message, which the static_cast from
    // void* below relies on.
    const engine::Instance instance = engine::typeOf<Message>().cast(self);
    auto* const message = static_cast<Message*>(instance.address);
    // Tested before the fields, so this name wins over a field whose converted name is the same.
    if (key == "ToByteArray") {
        // Captures nothing and takes the message from its first argument, so scripts must pass the
        // message in the call. The bytes come back as a std::string, which may contain zeros.
        return Value(Value::Function([](engine::Arguments arguments) {
            return Value(engine::fromValue<const Message&>(arguments[0]).SerializeAsString());
        }));
    }
    const FieldDescriptor* const field = fieldOf(*message, key);
    if (field == nullptr) {
        return std::nullopt;
    }
    if (field->is_repeated()) {
        // Handing on the instance's owner keeps the whole message alive for as long as the view
        // exists.
        return engine::toValue(RepeatedField{instance.owner, message, field});
    }
    return singularOf(*message, *field, instance.owner);
}

// The writing half of the resolver; false means that nothing was stored. Repeated fields are
// refused like unknown names: scripts change them through Add and Clear of the view that memberOf
// gives.
bool setMember(const Value& self, std::string_view key, const Value& value) {
    auto* const message = static_cast<Message*>(engine::typeOf<Message>().cast(self).address);
    const FieldDescriptor* const field = fieldOf(*message, key);
    if (field == nullptr || field->is_repeated()) {
        return false;
    }
    setSingular(*message, *field, value);
    return true;
}

/// {new = ..., Parser = {ParseFrom = ...}} and the nested types of one message type.
Value typeRecord(const Descriptor& descriptor) {
    // The default instance of the generated class, which protobuf owns. It is never changed here
    // and serves only to make new messages.
    const Message* const prototype = google::protobuf::MessageFactory::generated_factory()->GetPrototype(&descriptor);
    // Captures the pointer by value, since the function outlives this call inside the record.
    const auto make = [prototype] {
        // New() leaves ownership to the caller, so the result goes into a shared pointer at once;
        // that pointer then becomes the value's owner.
        std::shared_ptr<Message> message(prototype->New());
        return messageValue(message.get(), message);
    };
    const auto parse = [make](engine::Arguments arguments) {
        const Value made = make();
        // make() always returns an instance, so the pointer needs no check.
        auto* const message = static_cast<Message*>(made.instance()->address);
        // Argument 0 is the bytes, so scripts call ParseFrom as a plain function, without the
        // parser as first argument. Malformed bytes throw, and the half-filled message is released
        // with `made`.
        if (!message->ParseFromString(engine::fromValue<std::string>(engine::detail::argumentAt(arguments, 0)))) {
            throw std::invalid_argument("the bytes are no " + message->GetTypeName());
        }
        return made;
    };
    Value::Record parser;
    parser.entries.emplace_back("ParseFrom", Value(Value::Function(parse)));
    Value::Record record;
    // Arguments to `new` are ignored; fields are set afterwards by assignment.
    record.entries.emplace_back("new", Value(Value::Function([make](engine::Arguments) { return make(); })));
    record.entries.emplace_back("Parser", Value(std::move(parser)));
    // Recurses into the types declared inside this one, which scripts reach through the outer
    // record, as in GameResultPacket.PlayerScorePacket. Enums declared inside a message are not
    // added.
    for (int i = 0; i < descriptor.nested_type_count(); ++i) {
        record.entries.emplace_back(descriptor.nested_type(i)->name(), typeRecord(*descriptor.nested_type(i)));
    }
    return Value(std::move(record));
}

Value enumRecord(const google::protobuf::EnumDescriptor& descriptor) {
    Value::Record record;
    for (int i = 0; i < descriptor.value_count(); ++i) {
        // Value names are lowered after their first letter, unlike field names: GAME_INIT is read
        // as GameInit and yields its number.
        record.entries.emplace_back(upperCamel(descriptor.value(i)->name(), true), descriptor.value(i)->number());
    }
    return Value(std::move(record));
}

/// Lets a message that a script made stand where C++ wants its generated class.
template <class Generated>
void declareGenerated() {
    // Makes the generated class known as a kind of Message, so that it can also be used where a
    // Message is wanted.
    engine::declareBase<Generated, Message>();
    engine::typeOf<Generated>().setCoercion([](const Value& given, const engine::Type& wanted) -> Value {
        const engine::Instance* const instance = given.instance();
        // The order matters: the instance must exist and be typed as Message before its address
        // may be read as one. Comparing descriptors then proves the generated class, as each
        // message type has a single descriptor.
        if (instance == nullptr || instance->type != &engine::typeOf<Message>() ||
            static_cast<Message*>(instance->address)->GetDescriptor() != Generated::descriptor() ||
            &wanted != &engine::typeOf<Generated>()) {
            // Whatever does not match passes through unchanged, so the coercion itself never
            // throws for it.
            return given;
        }
        // Goes through Message first because the address was stored as a Message pointer; a cast
        // straight from void* to the generated class would skip any adjustment between base and
        // derived.
        auto* const generated = static_cast<Generated*>(static_cast<Message*>(instance->address));
        // The new instance points at the same object and shares its owner, so nothing is copied
        // and changes made on either side are seen by both.
        return engine::Instance{&engine::typeOf<Generated>(), generated, instance->owner, instance->lifeline};
    });
}

} // namespace

// Declares the types themselves; Message comes before the generated classes that name it as their
// base. A further generated class gets the coercion only when it has its own declareGenerated line
// here.
void declareMessageBindings() {
    engine::declare<Message>("Message");
    declareGenerated<Packet::GameInitPacket>();
    declareGenerated<Packet::GameMatchedPacket>();
    declareGenerated<Packet::GameResultPacket>();
    declareGenerated<Packet::GameResultPacket_PlayerScorePacket>();
    declareGenerated<Packet::PlayerInitProgressPacket>();
    engine::declare<RepeatedField>("RepeatedField")
        .property("Count", &RepeatedField::Count)
        .method("Get", &RepeatedField::Get)
        .method("Add", &RepeatedField::Add)
        .method("Clear", &RepeatedField::Clear);
}

void registerMessageBindings(engine::script::ScriptDomain& domain) {
    // One resolver on the base type serves the fields of all messages, since messageValue gives
    // them all this type.
    domain.addResolver(engine::typeOf<Message>(), {memberOf, setMember});
    // NetPacket serves only to reach the .proto file that declares it. A message or enum added at
    // the top level of that file becomes a global without a change here.
    const google::protobuf::FileDescriptor& file = *Packet::NetPacket::descriptor()->file();
    for (int i = 0; i < file.message_type_count(); ++i) {
        domain.setGlobal(file.message_type(i)->name(), typeRecord(*file.message_type(i)));
    }
    for (int i = 0; i < file.enum_type_count(); ++i) {
        domain.setGlobal(file.enum_type(i)->name(), enumRecord(*file.enum_type(i)));
    }
}

} // namespace kelvarra
