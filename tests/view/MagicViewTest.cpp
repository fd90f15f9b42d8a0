#include "engine/world/Object.h"
#include "view/ViewArena.h"
#include "view/effects/LoadPreloadRes.h"
#include "view/hooks/SizedEffect.h"
#include "view/units/MagicController.h"

namespace kelvarra::test {
namespace {

/// Counts what the magic view asks of its effect.
class CountingEffect : public engine::Component, public SizedEffect {
public:
    float size = -1;
    int plays = 0;

    void SetSize(float attackDistance) override { size = attackDistance; }
    void Play() override { ++plays; }
};

class MagicViews : public ViewArena {
protected:
    ~MagicViews() override { LoadPreloadRes::CachedMagicList.clear(); }
};

TEST_F(MagicViews, AMagicTakesItsParkedEffectReplaysItAndParksItAgain) {
    start({{.id = 1, .type = 3, .skills = {{}}}}, {{1, {"spark"}}});
    engine::Object& parked = engine::Object::create("spark");
    auto& effect = parked.addComponent<CountingEffect>();
    LoadPreloadRes::CacheMagic("Prefabs/Magic/spark", parked);

    BattleUnitObject& magic = place(1, 1, 2, 0);
    auto& view = viewOf<MagicController>(magic);
    render(3);
    ASSERT_EQ(view.effectObject(), &parked);
    EXPECT_TRUE(parked.isWithin(view.object()));
    EXPECT_EQ(parked.layer(), 15);
    EXPECT_EQ(LoadPreloadRes::GetCachedMagic("Prefabs/Magic/spark"), nullptr);
    EXPECT_FLOAT_EQ(effect.size, magic.m_fixAttackDistance.toFloat());

    // Without a controller every skill start plays the effect again.
    view.PlayAnimation({}, nullptr, magic.m_listSkills.at(0));
    view.PlayAnimation({}, nullptr, magic.m_listSkills.at(0));
    EXPECT_EQ(effect.plays, 2);

    // A second magic of the skin finds the pool empty and no template: it shows nothing, and fails nothing.
    BattleUnitObject& second = place(1, 1, -2, 0);
    render(3);
    EXPECT_EQ(viewOf<MagicController>(second).effectObject(), nullptr);

    view.OnDie();
    view.OnDie();
    EXPECT_FALSE(parked.isWithin(view.object()));
    EXPECT_EQ(LoadPreloadRes::CachedMagicList.at("Prefabs/Magic/spark").get(), &parked);
    EXPECT_EQ(view.effectObject(), nullptr);
}

} // namespace
} // namespace kelvarra::test
