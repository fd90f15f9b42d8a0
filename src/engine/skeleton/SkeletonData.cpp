/*
 * Reads the JSON source of a skeleton into bones, slots, skins and animations that refer to one
 * another by index. The constructor's order matters: the palette is read before the skins that
 * copy it, bones before the slots that hang on them, and slots are sorted before skins and
 * animations store their numbers. Names that do not resolve throw, so no half-read skeleton is
 * made. The decoders at the end first merge a skeleton over the one it extends, so the constructor
 * sees one complete source.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Convert.h"
#include "engine/reflect/Json.h"

#include <algorithm>
#include <stdexcept>

namespace kelvarra::engine {
namespace {

const Value::Record& recordAt(const Value& value, std::string_view what) {
    const Value::Record* const record = value.record();
    if (record == nullptr) {
        value.reject(std::string(what) + " as an object");
    }
    return *record;
}

float numberAt(const Value::Record& record, std::string_view key, float fallback) {
    const Value* const value = record.find(key);
    return value != nullptr && !value->isNil() ? numberOf(*value) : fallback;
}

Shader shaderNamed(const std::string& name) {
    constexpr std::pair<std::string_view, Shader> kShaders[] = {{"Alpha", Shader::Alpha},
                                                                {"Additive", Shader::Additive},
                                                                {"Multiply", Shader::Multiply},
                                                                {"Gray", Shader::Gray}};
    for (const auto& [known, shader] : kShaders) {
        if (known == name) {
            return shader;
        }
    }
    throw std::invalid_argument("there is no shader \"" + name + "\"");
}

// A single name becomes a list of one, and an empty name an empty list, so that the slot shows
// nothing.
std::vector<std::string> partsOf(const Value& value) {
    if (value.list() != nullptr) {
        return fromValue<std::vector<std::string>>(value);
    }
    std::string part = textOf(value);
    return part.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::move(part)};
}

// Adds to what the palette already holds, replacing colours of the same name. A skin that starts
// with red and blue and gives only a new blue keeps the red.
void readPalette(const Value* source, Palette& palette) {
    if (source == nullptr) {
        return;
    }
    for (const auto& [name, colour] : recordAt(*source, "a palette").entries) {
        palette[name] = colorOf(colour);
    }
}

/// Runs `read`, putting `where` in front of what it throws.
template <class Read>
void within(const std::string& where, Read read) {
    // Calls nest, so the places add up from the outside in: the animation first, then the bone and
    // channel, then the message. Whatever standard exception came in, an invalid_argument goes
    // out.
    try {
        read();
    } catch (const std::exception& failure) {
        throw std::invalid_argument(where + ": " + failure.what());
    }
}

// Works on a copy, since the original stays in use under its own name. From 2 seconds to 3 the
// factor is 1.5, so a key or event at 1 moves to 1.5. An original of no length keeps its key
// times, as there is nothing to divide by.
std::shared_ptr<AnimationData> stretched(const AnimationData& original, std::string name, float duration) {
    auto copy = std::make_shared<AnimationData>(original);
    copy->name = std::move(name);
    const float factor = original.duration > 0 ? duration / original.duration : 1.0F;
    copy->duration = duration;
    for (BoneTimeline& timeline : copy->bones) {
        for (Keys<float>* keys : {&timeline.x, &timeline.y, &timeline.rotation, &timeline.scaleX, &timeline.scaleY}) {
            keys->stretch(factor);
        }
    }
    for (SlotTimeline& timeline : copy->slots) {
        timeline.alpha.stretch(factor);
        timeline.color.stretch(factor);
        timeline.part.stretch(factor);
    }
    for (AnimationEvent& event : copy->events) {
        event.time *= factor;
    }
    return copy;
}

} // namespace

// Merges records key by key at every depth; anything else, lists included, is replaced whole, and
// nil removes a key. A base arm of x 2 and y 3 under an arm of x 5 gives x 5 and y 3.
Value mergeJson(const Value& base, const Value& over) {
    const Value::Record* const baseRecord = base.record();
    const Value::Record* const overRecord = over.record();
    if (baseRecord == nullptr || overRecord == nullptr) {
        return over;
    }
    // Starting from the base keeps its keys in their places and puts new ones behind them. That
    // order counts later, as slots of equal order are drawn in the order they are listed.
    Value::Record merged = *baseRecord;
    for (const auto& [key, value] : overRecord->entries) {
        const auto existing = std::find_if(merged.entries.begin(), merged.entries.end(),
                                           [&key](const auto& entry) { return entry.first == key; });
        if (value.isNil()) {
            if (existing != merged.entries.end()) {
                merged.entries.erase(existing);
            }
        } else if (existing != merged.entries.end()) {
            existing->second = mergeJson(existing->second, value);
        } else {
            merged.entries.emplace_back(key, value);
        }
    }
    return Value(std::move(merged));
}

// Swaps the skeleton suffix for the atlas ending, so Hero plus the suffix gives Hero_Atlas.asset.
// A path without the suffix just gets the ending added.
std::string atlasPathOf(std::string_view skeletonPath) {
    std::string_view stem = skeletonPath;
    if (stem.ends_with(SkeletonData::kSuffix)) {
        stem.remove_suffix(SkeletonData::kSuffix.size());
    }
    return std::string(stem) + "_Atlas.asset";
}

// The source is kept because a skeleton that extends this one merges over it.
SkeletonData::SkeletonData(Value source) : m_source(std::move(source)) {
    const Value::Record& record = recordAt(m_source, "a skeleton");
    m_scale = numberAt(record, "scale", 1);
    m_shadow = numberAt(record, "shadow", 0);
    readPalette(record.find("palette"), m_palette);
    readBones(record.find("bones"));
    // Noted before the root bone is added: readSlots needs to know whether a slot without a
    // matching bone is a mistake or belongs to a figure without bones.
    const bool bonesDeclared = !m_bones.empty();
    if (!bonesDeclared) {
        // Parts need a bone to hang on; a figure of parts alone stands on one at its feet.
        m_bones.push_back({"root"});
    }
    readSlots(record.find("slots"), record.find("parts"), bonesDeclared);
    readSkins(record.find("skins"));
    readAnimations(record.find("animations"));
}

// While readBones runs, this finds only the bones placed so far, and the -1 for others is what
// makes a child wait.
int SkeletonData::findBone(std::string_view name) const {
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        if (m_bones[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Sorting in readSlots moves slots, so a number from here can be stored only once that is done.
int SkeletonData::findSlot(std::string_view name) const {
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const SkinData* SkeletonData::findSkin(std::string_view name) const {
    const auto found = m_skins.find(name);
    return found != m_skins.end() ? &found->second : nullptr;
}

std::shared_ptr<const AnimationData> SkeletonData::findAnimation(std::string_view name) const {
    const auto found = m_animations.find(name);
    return found != m_animations.end() ? found->second : nullptr;
}

// Goes over the waiting bones until none is left, placing those whose parent is placed. With hand
// under arm listed before arm, the first pass skips hand and places arm, and the second places
// hand.
void SkeletonData::readBones(const Value* bones) {
    if (bones == nullptr) {
        return;
    }
    // Parents come first, so that posing walks the list once.
    std::vector<std::pair<std::string, Value>> waiting = recordAt(*bones, "bones").entries;
    while (!waiting.empty()) {
        const std::size_t before = waiting.size();
        for (auto entry = waiting.begin(); entry != waiting.end();) {
            const Value::Record& fields = recordAt(entry->second, "a bone");
            const Value* const parentName = fields.find("parent");
            const int parent = parentName != nullptr ? findBone(textOf(*parentName)) : -1;
            if (parentName != nullptr && parent < 0) {
                ++entry;
                continue;
            }
            // The common scale multiplies both axes: scale 2 with scaleX -1 gives -2 and 2.
            const float scale = numberAt(fields, "scale", 1);
            m_bones.push_back({entry->first, parent, numberAt(fields, "x", 0), numberAt(fields, "y", 0),
                               numberAt(fields, "rotation", 0), scale * numberAt(fields, "scaleX", 1),
                               scale * numberAt(fields, "scaleY", 1)});
            // The fields belong to this entry, so it goes only after the bone has been built from
            // them.
            entry = waiting.erase(entry);
        }
        if (waiting.size() == before) {
            throw std::invalid_argument("bones: \"" + waiting.front().first +
                                        "\" has a parent that is missing or is its own descendant");
        }
    }
}

void SkeletonData::readSlots(const Value* slots, const Value* parts, bool bonesDeclared) {
    const auto addSlot = [this](const std::string& name) -> SlotData& {
        const int existing = findSlot(name);
        if (existing >= 0) {
            return m_slots[existing];
        }
        const int bone = findBone(name);
        // Without a bone of the same name, the -1 becomes 0, the first bone. A name found only
        // under parts stays there without an error.
        m_slots.push_back({name, std::max(bone, 0)});
        return m_slots.back();
    };
    if (slots != nullptr) {
        for (const auto& [name, value] : recordAt(*slots, "slots").entries) {
            within("slots: " + name, [&] {
                const Value::Record& fields = recordAt(value, "a slot");
                SlotData& slot = addSlot(name);
                if (const Value* const bone = fields.find("bone")) {
                    slot.bone = findBone(textOf(*bone));
                    if (slot.bone < 0) {
                        throw std::invalid_argument("there is no bone \"" + textOf(*bone) + "\"");
                    }
                } else if (findBone(name) < 0 && bonesDeclared) {
                    // With bones declared, a slot must name its bone or share a bone's name, so
                    // that a misspelling is caught here. Without them it stands on the root.
                    throw std::invalid_argument("there is no bone of that name");
                }
                slot.order = static_cast<int>(numberAt(fields, "order", 0));
                if (const Value* const colour = fields.find("color")) {
                    slot.color = colorOf(*colour);
                }
                if (const Value* const shader = fields.find("shader")) {
                    slot.shader = shaderNamed(textOf(*shader));
                }
            });
        }
    }
    if (parts != nullptr && !parts->isNil()) {
        for (const auto& [name, value] : recordAt(*parts, "parts").entries) {
            within("parts: " + name, [&] { addSlot(name).parts = partsOf(value); });
        }
    }
    // Skins and animations store positions in this list, so it must not be reordered afterwards.
    // Orders body 0, hat 1, arm 0 give body, arm, hat: equal orders keep their listing.
    std::stable_sort(m_slots.begin(), m_slots.end(),
                     [](const SlotData& left, const SlotData& right) { return left.order < right.order; });
}

void SkeletonData::readSkins(const Value* skins) {
    if (skins == nullptr) {
        return;
    }
    for (const auto& [name, value] : recordAt(*skins, "skins").entries) {
        within("skins: " + name, [&] {
            const Value::Record& fields = recordAt(value, "a skin");
            SkinData skin{name, m_palette, {}};
            readPalette(fields.find("palette"), skin.palette);
            if (const Value* const parts = fields.find("parts")) {
                for (const auto& [slotName, partList] : recordAt(*parts, "parts").entries) {
                    const int slot = findSlot(slotName);
                    if (slot < 0) {
                        throw std::invalid_argument("there is no slot \"" + slotName + "\"");
                    }
                    // An empty list is stored too and hides the slot under this skin; collectParts
                    // uses the slot's own parts only when the skin does not list it.
                    skin.parts[slot] = partsOf(partList);
                }
            }
            m_skins[name] = std::move(skin);
        });
    }
}

void SkeletonData::readAnimations(const Value* animations) {
    if (animations == nullptr) {
        return;
    }
    const auto& entries = recordAt(*animations, "animations").entries;
    // Aliases and stretched copies may name one another, so they are resolved until none is left.
    std::vector<const std::pair<std::string, Value>*> derived;
    for (const auto& entry : entries) {
        const Value::Record* const fields = entry.second.record();
        // Text is an alias, and a record with like is a copy with its own duration if it gives
        // one; its other fields are not read. These wait, as what they name may come later.
        if (entry.second.text() != nullptr || (fields != nullptr && fields->find("like") != nullptr)) {
            derived.push_back(&entry);
        } else {
            within("animations: " + entry.first,
                   [&] { m_animations[entry.first] = readAnimation(entry.first, entry.second); });
        }
    }
    while (!derived.empty()) {
        const std::size_t before = derived.size();
        // Each resolved name can serve others at once: with a like b, b like c and c read above,
        // the first pass skips a and resolves b, and the second resolves a.
        std::erase_if(derived, [this](const std::pair<std::string, Value>* entry) {
            const Value::Record* const fields = entry->second.record();
            const std::string original = textOf(fields != nullptr ? *fields->find("like") : entry->second);
            const std::shared_ptr<const AnimationData> found = findAnimation(original);
            if (!found) {
                return false;
            }
            const float duration = fields != nullptr ? numberAt(*fields, "duration", found->duration) : found->duration;
            // Even a plain alias becomes a copy with its own name, because Skeleton::setData finds
            // an entry's animation again by that name.
            m_animations[entry->first] = stretched(*found, entry->first, duration);
            return true;
        });
        // No progress means a name that does not exist, or names that are like one another in a
        // circle.
        if (derived.size() == before) {
            throw std::invalid_argument("animations: \"" + derived.front()->first +
                                        "\" is like an animation that is missing");
        }
    }
}

// Bone and slot names turn into numbers here, so both lists must be complete, and an unknown name
// throws instead of being skipped.
std::shared_ptr<AnimationData> SkeletonData::readAnimation(const std::string& name, const Value& source) const {
    const Value::Record& fields = recordAt(source, "an animation");
    auto animation = std::make_shared<AnimationData>();
    animation->name = name;
    animation->duration = numberAt(fields, "duration", 1);
    const float duration = animation->duration;
    if (const Value* const bones = fields.find("bones")) {
        for (const auto& [boneName, channels] : recordAt(*bones, "bones").entries) {
            BoneTimeline timeline;
            timeline.bone = findBone(boneName);
            if (timeline.bone < 0) {
                throw std::invalid_argument("there is no bone \"" + boneName + "\"");
            }
            for (const auto& [channel, keys] : recordAt(channels, "bone channels").entries) {
                within(boneName + "." + channel, [&] {
                    Keys<float> read = readKeys<float>(keys, duration, numberOf);
                    if (channel == "x") {
                        timeline.x = std::move(read);
                    } else if (channel == "y") {
                        timeline.y = std::move(read);
                    } else if (channel == "rotation") {
                        timeline.rotation = std::move(read);
                    } else if (channel == "scale") {
                        // Fills both axes. A scaleX listed after it replaces only x, while one
                        // listed before it is overwritten, so the listing order decides.
                        timeline.scaleX = read;
                        timeline.scaleY = std::move(read);
                    } else if (channel == "scaleX") {
                        timeline.scaleX = std::move(read);
                    } else if (channel == "scaleY") {
                        timeline.scaleY = std::move(read);
                    } else {
                        throw std::invalid_argument("there is no such bone channel");
                    }
                });
            }
            animation->bones.push_back(std::move(timeline));
        }
    }
    if (const Value* const slots = fields.find("slots")) {
        for (const auto& [slotName, channels] : recordAt(*slots, "slots").entries) {
            SlotTimeline timeline;
            timeline.slot = findSlot(slotName);
            if (timeline.slot < 0) {
                throw std::invalid_argument("there is no slot \"" + slotName + "\"");
            }
            for (const auto& [channel, keys] : recordAt(channels, "slot channels").entries) {
                within(slotName + "." + channel, [&] {
                    if (channel == "alpha") {
                        timeline.alpha = readKeys<float>(keys, duration, numberOf);
                    } else if (channel == "color") {
                        timeline.color = readKeys<Color>(keys, duration, colorOf);
                    } else if (channel == "part") {
                        timeline.part = readKeys<std::string>(keys, duration, textOf);
                    } else {
                        throw std::invalid_argument("there is no such slot channel");
                    }
                });
            }
            animation->slots.push_back(std::move(timeline));
        }
    }
    if (const Value* const events = fields.find("events")) {
        for (const Value& event : fromValue<std::vector<Value>>(*events)) {
            const auto& parts = fromValue<std::vector<Value>>(event);
            // An event of 0.5 and step gets the value 0, one of 0.5, hit and 3 gets 3, and
            // anything beyond the third is ignored.
            if (parts.size() < 2) {
                event.reject("an event [time, name] or [time, name, value]");
            }
            animation->events.push_back({numberOf(parts[0]), textOf(parts[1]),
                                         parts.size() > 2 ? static_cast<int>(fromValue<std::int64_t>(parts[2])) : 0});
        }
        // Skeleton::raiseEvents walks the list from the front, so this order is what raises the
        // events of one step by time, those of equal time as listed.
        std::stable_sort(animation->events.begin(), animation->events.end(),
                         [](const auto& left, const auto& right) { return left.time < right.time; });
    }
    return animation;
}

void registerSkeletonDecoders(Assets& assets) {
    assets.setDecoder(std::string(SkeletonData::kSuffix), [&assets](const PackageContent& content) {
        Value source = parseJson(content.bytes);
        if (const Value::Record* const record = source.record()) {
            if (const Value* const extends = record->find("extends")) {
                const std::string basePath = textOf(*extends);
                // A base that itself extends another has a source already merged by this decoder,
                // so a chain of skeletons resolves one link at a time.
                const auto base = assets.find<SkeletonData>(basePath);
                if (!base) {
                    throw std::invalid_argument("it extends " + basePath + ", which is missing");
                }
                // A copy, because the record belongs to the source that the merge is about to
                // replace. Dropping extends keeps the merged source from naming a base it already
                // contains.
                Value::Record own = *record;
                std::erase_if(own.entries, [](const auto& entry) { return entry.first == "extends"; });
                source = mergeJson(base->source(), Value(std::move(own)));
            }
        }
        return std::make_shared<SkeletonData>(std::move(source));
    });
    assets.setDecoder(".asset", [](const PackageContent& content) -> std::shared_ptr<Asset> {
        const Value source = parseJson(content.bytes);
        const Value::Record* const record = source.record();
        // An atlas is told apart by its sheets, since other assets share the ending. Anything
        // without sheets becomes plain text from the raw bytes.
        const Value* const sheets = record != nullptr ? record->find("sheets") : nullptr;
        if (sheets == nullptr) {
            return std::make_shared<TextAsset>(content.bytes);
        }
        return std::make_shared<SkeletonAtlas>(fromValue<std::vector<std::string>>(*sheets));
    });
}

} // namespace kelvarra::engine
