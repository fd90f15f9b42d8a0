#pragma once

#include "math/Fix64.h"

#include <string>
#include <string_view>
#include <vector>

namespace kelvarra {

class TableItem;

enum class HitType { Hit = 1, Buff = 2 };

enum class ValignType { None = 0, Top = 1, Bottom = 2 };

/// What a hit or a buff shows on the unit that it affects.
struct HitSkin {
    HitType m_type;
    std::string m_skin;
    std::vector<std::string> m_animation;
    /// In table units.
    float m_fHeight = 80;
    Fix64 m_skinBodyWidth;
    Fix64 m_skinHeight;
    Fix64 m_skinY;
    /// 0 or less scales nothing.
    float m_fScale = 0;
    /// A picture instead of a skeleton.
    bool m_bPng = false;
    /// Hides the unit's own animation.
    bool m_bHide = false;
    bool m_bLoop = false;
    /// Hides the unit's whole view.
    bool m_bDisappear = false;
    ValignType m_valign = ValignType::None;

    explicit HitSkin(HitType type) : m_type(type) {}

    /// The `Hit` entry for the key "skin", then a `Buff` entry for each name in "buff". A text that is no JSON object
    /// gives none; a member of the wrong type throws TableError.
    static std::vector<HitSkin> GetHitSkin(const TableItem& item);
    static std::vector<HitSkin> GetHitSkin(std::string_view text);

    /// Fills this record from a JSON object.
    HitSkin& Create(const TableItem& item);
    HitSkin& Create(const TableItem& item, std::string skin);

    bool IsNull() const { return m_skin.empty(); }

private:
    void readLook(const TableItem& object);
    bool readAnimations(const TableItem& object);
    bool readPlacement(const TableItem& object);
};

} // namespace kelvarra
