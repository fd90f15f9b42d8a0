#pragma once

namespace kelvarra {

/// Answers whether an object belongs to the local side, for the skins of the effects below it.
class IUnitIsLocal {
public:
    virtual ~IUnitIsLocal() = default;
    virtual bool IsLocal() const = 0;
};

} // namespace kelvarra
