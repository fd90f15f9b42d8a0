#pragma once

namespace kelvarra {

/// The visual of one buff skin. Buffs and aura memberships count their uses; the unit's view releases it at zero.
class BuffVisual {
public:
    virtual ~BuffVisual() = default;

    int m_nUseCount = 0;
};

} // namespace kelvarra
