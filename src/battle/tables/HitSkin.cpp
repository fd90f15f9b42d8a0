/*
 * Builds the skins that a hit or buff record describes, from an object or from text that holds
 * one. GetHitSkin() decides which entries exist, and Create() fills each from the same record, so
 * a hit and its buffs share look, animations and placement and differ in type and skin name.
 * Create() appends animations and keeps the fields that the record omits, so it expects a fresh
 * HitSkin.
 */
#include "battle/tables/HitSkin.h"

#include "battle/tables/TableItem.h"

#include <nlohmann/json.hpp>

namespace kelvarra {
namespace {

/// The height, in table units, of a skin at scale 1.
constexpr float kNaturalSkinHeight = 200;

std::optional<TableItem> arrayIn(const TableItem& item) {
    const std::optional<TableItem> nested = item.tryNested();
    return nested && nested->isArray() ? nested : std::nullopt;
}

} // namespace

std::vector<HitSkin> HitSkin::GetHitSkin(const TableItem& item) {
    std::vector<HitSkin> skins;
    const std::optional<TableItem> record = item.tryNested();
    if (!record || !record->isObject()) {
        return skins;
    }
    if (record->member("skin")) {
        skins.push_back(HitSkin(HitType::Hit).Create(item));
    }
    const std::optional<TableItem> buffs = record->member("buff");
    // A "buff" that is no array adds no entries.
    if (buffs && arrayIn(*buffs)) {
        for (const TableItem& name : buffs->elements()) {
            skins.push_back(HitSkin(HitType::Buff).Create(item, name.text()));
        }
    }
    return skins;
}

std::vector<HitSkin> HitSkin::GetHitSkin(std::string_view text) {
    return GetHitSkin(TableItem(text, "hit skin"));
}

HitSkin& HitSkin::Create(const TableItem& item) {
    if (item.isEmpty()) {
        return *this;
    }
    const TableItem record = item.nested();
    readLook(record);
    // A malformed animation list or size turns the whole record's text into the skin name; after a
    // bad animation list the placement is not read at all.
    if (!readAnimations(record) || !readPlacement(record)) {
        m_skin = item.text();
    }
    return *this;
}

HitSkin& HitSkin::Create(const TableItem& item, std::string skin) {
    // Assigned after Create(), so the given name replaces both the record's "skin" and the
    // fallback text.
    Create(item).m_skin = std::move(skin);
    return *this;
}

void HitSkin::readLook(const TableItem& object) {
    object.read("skin", m_skin);
    if (object.read("h", m_fHeight)) {
        // A height of 80 gives scale 0.4, unless "scale", read later, overrides it.
        m_fScale = m_fHeight / kNaturalSkinHeight;
    }
    object.read("hide", m_bHide);
    object.read("scale", m_fScale);
    object.read("png", m_bPng);
    object.read("loop", m_bLoop);
}

/// False when the member is no array.
bool HitSkin::readAnimations(const TableItem& object) {
    const std::optional<TableItem> names = object.member("animation");
    if (!names) {
        m_animation.emplace_back("animation");
        return true;
    }
    if (!arrayIn(*names)) {
        return false;
    }
    for (const TableItem& name : names->elements()) {
        m_animation.push_back(name.text());
    }
    return true;
}

/// False when the size is no array.
bool HitSkin::readPlacement(const TableItem& object) {
    if (const auto valign = object.member("valign")) {
        m_valign = valign->as<ValignType>();
    }
    object.read("disappear", m_bDisappear);
    const std::optional<TableItem> member = object.member("size");
    if (!member) {
        return true;
    }
    const std::optional<TableItem> size = arrayIn(*member);
    if (!size) {
        return false;
    }
    // The order is y, height, body width; a shorter array throws.
    m_skinY = Fix64((*size)[0].realDistance());
    m_skinHeight = Fix64((*size)[1].realDistance());
    m_skinBodyWidth = Fix64((*size)[2].realDistance());
    return true;
}

} // namespace kelvarra
