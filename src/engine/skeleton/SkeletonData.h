#pragma once

#include "engine/assets/Asset.h"
#include "engine/reflect/Value.h"
#include "engine/render/DrawList.h"
#include "engine/render/Pictures.h"
#include "engine/tween/Keys.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kelvarra::engine {

/// A bone of the set-up pose, in skeleton units (hundredths of a world unit), y up, degrees anticlockwise.
struct BoneData {
    std::string name;
    int parent = -1; ///< always before the bone itself
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
};

/// Where parts are drawn. Slots are kept in drawing order: by `order`, then as written.
struct SlotData {
    std::string name;
    int bone = 0;
    int order = 0;
    Color color = Color::white();
    Shader shader = Shader::Alpha;
    /// Part ids from back to front, as the skeleton sets them.
    std::vector<std::string> parts;
};

struct SkinData {
    std::string name;
    /// The skeleton's palette with this skin's colours over it.
    Palette palette;
    /// Parts that replace the skeleton's, by slot index.
    std::map<int, std::vector<std::string>> parts;
};

struct BoneTimeline {
    int bone = 0;
    Keys<float> x, y, rotation, scaleX, scaleY;
};

struct SlotTimeline {
    int slot = 0;
    Keys<float> alpha;
    Keys<Color> color;
    /// An empty id hides the slot's parts.
    Keys<std::string> part;
};

struct AnimationEvent {
    float time = 0;
    std::string name;
    int value = 0;
};

struct AnimationData {
    std::string name;
    float duration = 1;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<AnimationEvent> events; ///< by time
};

/// A `.skeleton` file with everything it extends merged in. Shared by every figure that shows it; never changes.
class SkeletonData final : public Asset {
public:
    static constexpr std::string_view kSuffix = ".skeleton";

    /// Reads the merged source. Throws std::invalid_argument, naming the key, for anything malformed.
    explicit SkeletonData(Value source);

    /// What this file says with what it extends merged in: the base of any skeleton that extends this one.
    const Value& source() const { return m_source; }

    float scale() const { return m_scale; }
    float shadow() const { return m_shadow; }
    const std::vector<BoneData>& bones() const { return m_bones; }
    const std::vector<SlotData>& slots() const { return m_slots; }
    const Palette& palette() const { return m_palette; }
    /// By name, so that the first is the first by alphabet.
    const std::map<std::string, SkinData, std::less<>>& skins() const { return m_skins; }
    const std::map<std::string, std::shared_ptr<const AnimationData>, std::less<>>& animations() const {
        return m_animations;
    }

    /// -1 when there is none of that name.
    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
    const SkinData* findSkin(std::string_view name) const;
    /// Null when there is none of that name.
    std::shared_ptr<const AnimationData> findAnimation(std::string_view name) const;

private:
    void readBones(const Value* bones);
    /// Without declared bones, every slot hangs on the one root.
    void readSlots(const Value* slots, const Value* parts, bool bonesDeclared);
    void readSkins(const Value* skins);
    void readAnimations(const Value* animations);
    std::shared_ptr<AnimationData> readAnimation(const std::string& name, const Value& source) const;

    Value m_source;
    float m_scale = 1;
    float m_shadow = 0;
    std::vector<BoneData> m_bones;
    std::vector<SlotData> m_slots;
    Palette m_palette;
    std::map<std::string, SkinData, std::less<>> m_skins;
    std::map<std::string, std::shared_ptr<const AnimationData>, std::less<>> m_animations;
};

/// The sheets whose parts a skeleton draws: `name_Atlas.asset` beside `name.skeleton`.
class SkeletonAtlas final : public Asset {
public:
    explicit SkeletonAtlas(std::vector<std::string> sheets) : m_sheets(std::move(sheets)) {}

    /// Searched in order; the first that has a part wins.
    const std::vector<std::string>& sheets() const { return m_sheets; }

private:
    std::vector<std::string> m_sheets;
};

/// Objects merge key by key, null removes a key, anything else replaces.
Value mergeJson(const Value& base, const Value& over);

/// The path of the atlas that lies beside a skeleton.
std::string atlasPathOf(std::string_view skeletonPath);

class Assets;

/// Lets `assets` decode `.skeleton` files (with what they extend, which must be open too) and `_Atlas.asset` files.
void registerSkeletonDecoders(Assets& assets);

} // namespace kelvarra::engine
