/*
 * Builds a tower's view in two steps: createAnimation lays the ground plate at once and requests
 * the template, and onTowerArrived fits the figure whenever that comes. From then on UpdateSkin
 * derives skin, bar, plate and minimap mark from the tower's troop and m_currentPlayer. SetCard
 * ends in UpdateSkin, so a change of owner and a new ghost soldier show together. Until a figure
 * is adopted, UpdateSkin just refreshes the fog teams and the plate stays "base0".
 */
#include "view/units/ArsenalTowerController.h"

#include "app/services/SimpleLoader.h"
#include "battle/GameData.h"
#include "battle/tables/CardManager.h"
#include "battle/units/UnitArsenalTower.h"
#include "engine/world/Object.h"
#include "view/Layers.h"
#include "view/Looks.h"
#include "view/skeleton/SkeletalAnimUtils.h"

namespace kelvarra {
namespace {

constexpr float kGhostScale = 0.9F;
constexpr engine::Color kGhostColor{1, 1, 1, 0.5F};

struct TowerLook {
    const char* skin;
    bool barShown;
    /// Null keeps the fill.
    const char* barSprite;
    const char* plate;
    const char* minimapMaterial;
};

// The friendly test comes first, so a friendly troop gives blue even while m_currentPlayer is
// null. A troop that is not friendly gives purple without a player and red with one.
TowerLook towerLookOf(const UnitArsenalTower& tower) {
    if (isFriendly(tower.troop())) {
        return {"blue", true, "Images/battle/bt_hp_bar1", "base1", "Materials/FriendMaterial"};
    }
    if (tower.m_currentPlayer == nullptr) {
        return {"purple", false, nullptr, "base0", "Materials/TreasureMaterial"};
    }
    return {"red", true, "Images/battle/bt_hp_bar2", "base2", "Materials/EnemyMaterial"};
}

} // namespace

void ArsenalTowerController::init() {
    // With this rule fogTeamsOf keeps the tower's own team as revealer even in a replay: troop 2
    // gives revealer 1, where the soldier rule gives 0.
    bindFog(FogRule::TreasureAndTower);
}

void ArsenalTowerController::createAnimation() {
    engine::Object& plate = engine::Object::create("base_bg", m_view.get());
    plate.transform().setLocalPosition({0, 0.001F, 0});
    plate.transform().setLocalEulerAngles({90, 0, 0});
    m_plate = plate;
    setPlate("base0");
    const engine::Handle<ArsenalTowerController> self(this);
    SimpleLoader::InstantiateObjectAsync("Prefabs/Tower/" + m_unit->m_unitBase->m_unitSkin,
                                         [self](engine::Object& tower) {
                                             // The load can outlast this controller or its view.
                                             // The arriving object would then belong to nobody, so
                                             // it is destroyed here.
                                             if (!self || !self->m_view) {
                                                 tower.destroy();
                                                 return;
                                             }
                                             self->onTowerArrived(tower);
                                         });
}

void ArsenalTowerController::setPlate(const std::string& plate) {
    if (!m_plate) {
        return;
    }
    // The plate object stays and its sprite component is swapped. The old one goes at once, before
    // the new one is added, so the object never carries two.
    if (engine::Component* const old = m_srBase.get()) {
        old->destroyNow();
    }
    m_srBase = looks::addSprite(*m_plate, "Animation/Tower/" + m_unit->m_unitBase->m_unitSkin + "/" + plate, true);
    // A new sprite needs its mirroring set again. The test is x > 0, so a tower at exactly 0
    // counts as left.
    looks::flipSprite(m_srBase.get(), transform().localPosition().x > 0);
}

void ArsenalTowerController::onTowerArrived(engine::Object& tower) {
    tower.setParent(m_view.get(), engine::Keep::LocalPlace);
    const std::string& skin = m_unit->m_unitBase->m_unitSkin;
    SkeletonAnimation* skeleton = SkeletonAnimation::on(tower);
    if (skeleton == nullptr) {
        // A template without its own figure takes the tower's of the same name.
        skeleton = SkeletalAnimUtils::AddToObject(tower, "Animation/Tower/" + skin + "/", skin);
    }
    // Without a figure the tower keeps its place under the view, but OnAnimationLoaded is never
    // reached.
    if (skeleton == nullptr) {
        return;
    }
    adoptSkeleton(*skeleton);
    tower.transform().setLocalPosition({0, 0.19F, -0.4F});
    skeleton->setAnimation("stand", true);
    transform().setLocalScale(glm::vec3(unitScale()));
    skeleton->setCastsShadow(true);
    // The right half of the map looks at the tower from behind.
    const bool rightHalf = transform().localPosition().x > 0;
    tower.transform().setLocalEulerAngles(rightHalf ? glm::vec3(-40, 180, 0) : glm::vec3(40, 0, 0));
    looks::flipSprite(m_srBase.get(), rightHalf);
    skeleton->setSortingOrder(sortingOrderAt(transform().position().z));
    UpdateSkin();
    OnAnimationLoaded();
}

void ArsenalTowerController::updateFrame() {
    // A killed unit shows an empty bar whatever its hit points say. Otherwise the bar is the
    // remaining share: 150 of 600 gives 0.25.
    looks::setBarValue(m_slider.get(), m_unit->m_bKilled ? 0 : (m_unit->m_fixHp / m_unit->m_fixOrignalHp).toFloat());
}

void ArsenalTowerController::PlayAnimation(const std::string& name, BattleUnitObject* /*target*/,
                                           SkillData* /*skillData*/) {
    if (name.empty() || !skeletonAnimation) {
        return;
    }
    // Pose and tracks are cleared first so that nothing of an interrupted animation carries over.
    // The named one plays once, then "stand" loops.
    skeletonAnimation->setToSetupPose();
    skeletonAnimation->clearTracks();
    skeletonAnimation->setAnimation(name, false);
    skeletonAnimation->queue("stand", true);
}

void ArsenalTowerController::UpdateSkin() {
    if (skeletonAnimation) {
        const TowerLook look = towerLookOf(static_cast<const UnitArsenalTower&>(*m_unit));
        skeletonAnimation->setSkin(look.skin);
        setBarShown(m_slider.get(), look.barShown);
        if (look.barSprite != nullptr) {
            looks::setBarFill(m_slider.get(), look.barSprite);
        }
        setPlate(look.plate);
        looks::setMaterial(m_mrMiniMapBox.get(), look.minimapMaterial);
        // Runs after setSkin because it resets the pose; whatever was playing is cut off.
        PlayAnimation("stand", nullptr, nullptr);
    }
    refreshFogTeams();
}

void ArsenalTowerController::SetCard(int cardId) {
    const CardBase* const card = CardManager::Instance().getCardById(cardId);
    // An unknown card, or a tower whose figure has not arrived, gets no ghost, but UpdateSkin
    // below still runs.
    if (card != nullptr && skeletonAnimation) {
        const UnitBase* const unitBase = card->getUnitBase();
        const std::string& skin = unitBase->m_unitSkin;
        if (SkeletonAnimation* const ghost =
                SkeletalAnimUtils::CreateSkeletonAnimation("Animation/Soldier/" + skin + "/", skin)) {
            engine::Object& figure = ghost->object();
            figure.setParent(&object(), engine::Keep::LocalPlace);
            figure.transform().setLocalPosition({});
            figure.transform().setLocalEulerAngles({40, 0, 0});
            // A unit scale of 1.5 gives 1.35. The ghost hangs from the unit's object, so the scale
            // set there in onTowerArrived applies on top.
            figure.transform().setLocalScale(glm::vec3(kGhostScale * unitBase->m_unitScale));
            figure.setLayer(layers::kUnits);
            ghost->setAnimation("stand", true);
            ghost->setSkin(isFriendly(m_unit->troop()) ? "blue" : "red");
            ghost->setColor(kGhostColor);
            figure.setName(card->m_sCardName);
            // One above the order the tower's figure gets for the same z, so the ghost is drawn
            // over it.
            ghost->setSortingOrder(sortingOrderAt(transform().position().z) + 1);
            skeletonAnimation->setCastsShadow(false);
        }
    }
    UpdateSkin();
}

// Copies the order anew every frame, so the bow follows whenever the figure's order changes.
void BartizanBowScript::OnFrame() {
    if (AnimationMR) {
        looks::setSortingOrder(looks::spriteOn(object()), looks::sortingOrderOf(AnimationMR.get()));
    }
}

} // namespace kelvarra
