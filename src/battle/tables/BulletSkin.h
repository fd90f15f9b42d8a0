#pragma once

#include "math/Fix64.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace kelvarra {

class TableItem;

/// How a stage's bullets look and split.
struct BulletSkin {
    enum class BulletType { None = 0, SINGLE = 1, LINE = 2, SPLIT = 3 };

    /// `SPLIT` fires a fan of line bullets; no other value is ever set.
    BulletType m_type = BulletType::None;
    std::string m_skin;
    bool m_bPng = false;
    std::string m_hit;
    /// Where the bullet leaves its maker, in world units: sideways and upward.
    glm::vec2 m_offset{};
    /// The angles of the fan, in degrees.
    std::vector<int> m_split;
    /// The angles of the line bullets into which a bullet bursts when it arrives.
    std::vector<int> m_hitSplit;
    /// The share of the damage that each of those carries.
    Fix64 m_hitSplitHurt = Fix64::One;

    BulletSkin() = default;
    explicit BulletSkin(const TableItem& item);
};

} // namespace kelvarra
