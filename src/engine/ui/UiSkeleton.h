#pragma once

#include "engine/skeleton/SkeletonFigure.h"
#include "engine/ui/UiGraphic.h"

#include <string>

namespace kelvarra::engine {

/// A figure in the interface, one skeleton unit to an interface unit, its feet at the rectangle's pivot.
class UiSkeleton final : public UiGraphic, public SkeletonFigure {
public:
    void build(UiDrawContext& context) override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    std::string describe() const override;
};

} // namespace kelvarra::engine
