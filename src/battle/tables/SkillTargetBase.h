#pragma once

#include "battle/tables/BulletSkin.h"
#include "battle/tables/HitEffect.h"
#include "battle/tables/HitSkin.h"
#include "battle/tables/Kinds.h"
#include "battle/tables/MakeUnitBase.h"

#include <string>
#include <vector>

namespace kelvarra {

/// An instant action, a timed effect on each target, or an aura around the caster.
enum class SkillTargetCatalog { Skill = 1, Buff = 2, Halo = 3 };

enum class TargetType { All = 0, Friend = 1, Enemy = 2, Self = 3 };

enum class TargetPosType { Single = 1, Line = 2, Fan = 3, Circle = 4 };

/// What happens when a buff meets a live one of its overlay group.
enum class OverlayRule {
    Ignore = 0,
    /// Both exist. Auras and direct effects, too, stack only under this rule.
    Stack = 1,
    /// The old one starts again with its row's values.
    Refresh = 2,
    /// The old one starts again, and gains its row's values once more.
    Accumulate = 3,
};

/// A stage row of a skill: whom it affects, when, and how. Times are in seconds, distances in world units.
struct SkillTargetBase {
    /// The id of the skill.
    int m_nId = 0;
    int m_stTargetId = 0;
    /// 0 for a top-level stage.
    int m_stParentId = 0;
    SkillTargetCatalog m_stCatalog{};
    TargetType m_stTarget{};
    /// The delay from the skill's start. With 0 the stage acts at once, and only once.
    Fix64 m_stAttackIndex;
    /// The hit times, each added to the delay.
    std::vector<Fix64> m_stHitIndex;
    std::vector<HitSkin> m_hitSkin;
    std::vector<HitEffect> m_stHitEffects;
    std::vector<MakeUnitBase> m_stMakeUnits;
    /// The speed at which a knock-back starts; 0 is none.
    Fix64 m_stBeatBackDistance;
    /// 0 fires no bullet.
    Fix64 m_stBulletSpeed;
    BulletSkin m_bulletSkin;
    TargetPosType m_stTargetPos{};
    /// The reach of a fan or a circle, or the radius of an aura.
    Fix64 m_stTargetDistance;
    /// A fan's half-angle in degrees, a line's half-width, or a single hit's splash radius.
    Fix64 m_stTargetExplode;
    /// The armour mask and the race of the candidates; 0 admits any.
    int m_stTargetArmor = 0;
    RaceType m_stTargetRace{};
    /// The same, applied after the shape has chosen.
    int m_stEffectiveArmor = 0;
    RaceType m_stEffectiveRace{};
    OverlayRule m_stOverlay{};
    int m_stOverlayId = 0;
    /// A buff's lifetime and tick interval; 0 or less is none.
    Fix64 m_stDuration;
    Fix64 m_stInterval;
    HurtType m_stHurtType{};
    /// As a child stage it acts only when its parent has a target.
    bool m_stForceOnParent = false;
    /// Empty for none.
    std::string m_stHitAudio;

    SkillTargetBase(int skillId, const TableItem& item);
};

} // namespace kelvarra
