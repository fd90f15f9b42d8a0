/*
 * Turns a skill stage's launch into flying bullets and moves them all once per logic update. Each
 * launch takes a finished bullet from the stage or makes one in the battle's store, sets it up
 * with `Create` and appends it to `g_listBullets`. A bullet that arrives may call back into
 * `CreateHitSplitBullet` from within `updateLogic`, so the list can grow while it is being walked.
 * The list only points at bullets, and dropping one from it leaves the object to be launched
 * again.
 */
#include "battle/bullets/BulletFactory.h"

#include "battle/GameData.h"
#include "battle/Ground.h"
#include "battle/GrowingList.h"
#include "battle/bullets/LineBulletObject.h"
#include "battle/units/BattleUnitObject.h"
#include "math/FixQuaternion.h"

namespace kelvarra {
namespace {

/// How far above the point of arrival a burst begins.
constexpr FixVector3 kBurstLift{0, Fix64(0.5F), 0};

/// `finished`, or else a new bullet in the stage's pool.
template <typename Kind>
Kind& reuseOrMake(Kind* finished, SkillTargetData& stage) {
    // A finished bullet comes back as its last flight left it, so the caller must run `Create` on
    // it before it moves again.
    if (finished != nullptr) {
        return *finished;
    }
    auto& bullet = GameData::g_store.make<Kind>();
    stage.CacheBullet(bullet);
    return bullet;
}

/// The height comes from the ground under the logic position: where the maker is drawn differs between clients.
FixVector3 muzzleOf(const BattleUnitObject& maker, const BulletSkin& skin) {
    FixVector3 muzzle = maker.m_fixv3LogicPosition;
    // Where no ground is found, the muzzle keeps the height of the maker's logic position.
    if (const std::optional<float> ground = groundHeight(muzzle.ToVector3(), kLowProbe)) {
        muzzle.y = Fix64(*ground);
    }
    // The offset grows with the unit: an offset of 1.5 on a unit of scale 2 raises the muzzle by
    // 3.
    muzzle.y += Fix64(skin.m_offset.y * maker.m_unitBase->m_unitScale);
    return muzzle;
}

} // namespace

void BulletFactory::CreateBullet(SkillTargetData& stage, BattleUnitObject& maker,
                                 const std::vector<TargetObject>& targets, const HurtObject& hurt) {
    const SkillTargetBase& row = *stage.m_skillTargetBase;
    // This must come before the fan, which reads `targets.front()`.
    if (targets.empty()) {
        return;
    }
    if (row.m_bulletSkin.m_type == BulletSkin::BulletType::SPLIT) {
        launchFan(stage, maker, *targets.front().m_target, hurt);
        return;
    }
    for (const TargetObject& target : targets) {
        if (!target.m_target->m_bKilled) {
            BulletObject& bullet = reuseOrMake(stage.GetFreeBullet(), stage);
            // Each bullet gets its own copy of the hurt, because `Create` writes that bullet's
            // victim into it.
            bullet.Create(stage, maker, target, row.m_stBulletSpeed, hurt.copyWithoutSplash());
            target.m_target->addAttackMeBulletObj(bullet);
            g_listBullets.push_back(&bullet);
        }
    }
}

void BulletFactory::launchFan(SkillTargetData& stage, BattleUnitObject& maker, const BattleUnitObject& target,
                              const HurtObject& hurt) {
    const SkillTargetBase& row = *stage.m_skillTargetBase;
    const FixVector3 muzzle = muzzleOf(maker, row.m_bulletSkin);
    const FixVector3 aim = maker.directionTo(target.m_fixv3LogicPosition);
    // All bullets of the fan share one muzzle and differ only in heading: for angles -15, 0 and 15
    // the middle one flies along `aim`.
    for (const int angle : row.m_bulletSkin.m_split) {
        const FixVector3 direction = QuaternionUtils::AngleAxisByUp(angle) * aim;
        LineBulletObject& bullet = reuseOrMake(stage.GetFreeLineBullet(), stage);
        bullet.Create(stage, maker, muzzle, direction, row.m_stBulletSpeed, hurt.copyWithoutSplash(), nullptr);
        g_listBullets.push_back(&bullet);
    }
}

void BulletFactory::CreateHitSplitBullet(SkillTargetData& stage, const FixVector3& position,
                                         const FixVector3& direction, Fix64 speed, BattleUnitObject& maker,
                                         const HurtObject& hurt, BattleUnitObject* excludeUnit) {
    // A bullet whose maker has been killed in the meantime still arrives, but does not burst.
    if (maker.m_bKilled) {
        return;
    }
    const BulletSkin& skin = stage.m_skillTargetBase->m_bulletSkin;
    for (const int angle : skin.m_hitSplit) {
        const FixVector3 turned = QuaternionUtils::AngleAxisByUp(angle) * direction;
        HurtObject share = hurt.copyWithoutSplash();
        // Each fragment carries this share whatever their number: a hurt of 100 with a factor of
        // 0.3 gives 30 to each, so three angles carry 90 together.
        share.m_fixDamage *= skin.m_hitSplitHurt;
        LineBulletObject& bullet = reuseOrMake(stage.GetFreeLineBullet(), stage);
        bullet.Create(stage, maker, position + kBurstLift, turned, speed, std::move(share), excludeUnit);
        bullet.m_bSplited = true;
        g_listBullets.push_back(&bullet);
    }
}

void BulletFactory::updateLogic(Fix64 dt) {
    // A burst appends to this list during the walk, which could invalidate the iterators of a
    // plain loop. Walking by index also gives the new fragments their first move in this same
    // pass.
    for (BulletObject* bullet : GrowingList(g_listBullets)) {
        bullet->OnLogic(dt);
    }
    // Ended bullets leave only after the walk, so that no entry shifts under its index and gets
    // skipped.
    std::erase_if(g_listBullets, [](const BulletObject* bullet) { return bullet->m_bEnd; });
}

} // namespace kelvarra
