/*
 * Shows buildings with a skeleton and base crystals without one. A building waits a frame, loads
 * its template in the background and fits a skeleton to the child "Animation"; its skin and clips
 * take effect after that. A crystal instantiates its shrine directly in createAnimation and sets
 * bar and minimap mark without waiting for a figure. On death a building hides its unit object and
 * leaves a burst in its place, while a crystal adds a blast and leaves its own object as it is.
 */
#include "view/units/BuildingController.h"

#include "app/services/SimpleLoader.h"
#include "battle/players/Troop.h"
#include "battle/skills/SkillData.h"
#include "battle/units/BattleUnitObject.h"
#include "engine/world/Object.h"
#include "view/Looks.h"
#include "view/skeleton/SkeletalAnimUtils.h"
#include "view/units/VisibleTrigger.h"

namespace kelvarra {
namespace {

// The tests run left to right, each guarding the next: no skill data, no controller record, or an
// empty ctrl all give false. m_basicData is read unchecked, so skill data must come with it set.
bool namesController(const SkillData* skillData) {
    return skillData != nullptr && skillData->m_basicData->m_skillControllerData &&
           !skillData->m_basicData->m_skillControllerData->ctrl.empty();
}

} // namespace

void BuildingController::init() {
    bindFog(FogRule::Soldier);
}

void BuildingController::createAnimation() {
    startRoutine(arrive());
}

engine::Routine BuildingController::arrive() {
    co_await engine::nextFrame();
    const engine::Handle<BuildingController> self(this);
    SimpleLoader::InstantiateObjectAsync("Prefabs/Building/" + m_unit->m_unitBase->m_unitSkin,
                                         [self](engine::Object& building) {
                                             if (!self) {
                                                 building.destroy();
                                                 return;
                                             }
                                             self->onTemplateArrived(building);
                                         });
}

void BuildingController::onTemplateArrived(engine::Object& building) {
    // The unit may have been killed while its template was loading. Dropping the template keeps a
    // building from appearing after its death.
    if (!m_view || m_unit->m_bKilled) {
        building.destroy();
        return;
    }
    building.setParent(m_view.get(), engine::Keep::LocalPlace);
    building.transform().setLocalPosition({});
    engine::Object* const holder = building.find("Animation");
    const std::string& skin = m_unit->m_unitBase->m_unitSkin;
    SkeletonAnimation* const skeleton =
        holder != nullptr ? SkeletalAnimUtils::AddToObject(*holder, "Animation/BUilding/" + skin + "/", skin) : nullptr;
    // Reached when the child "Animation" is absent or no skeleton could be made. The template
    // stays in view, but skeletonAnimation is not adopted, so OnDie later takes its branch without
    // a burst.
    if (skeleton == nullptr) {
        return;
    }
    skeleton->setAnimation("stand", true);
    adoptSkeleton(*skeleton);
    // Bars and marks grow with the building.
    transform().setLocalScale(glm::vec3(unitScale()));
    UpdateSkin();
    OnAnimationLoaded();
}

void BuildingController::PlayAnimation(const std::string& name, BattleUnitObject* target, SkillData* skillData) {
    // A name means a clip, played once before returning to "stand"; an empty name means the start
    // of a skill.
    if (!name.empty()) {
        if (skeletonAnimation) {
            skeletonAnimation->setAnimation(name, false);
            skeletonAnimation->queue("stand", true);
        }
        return;
    }
    // OnSkillEnd ends the controller without dropping it, so a second skill finds it here and
    // reuses it, even if its own data names another. Skill data that names none starts nothing on
    // a building that holds none.
    if (m_skillController) {
        startHeldController(target, skillData);
    } else if (namesController(skillData)) {
        startNewController(target, skillData);
    }
}

void BuildingController::OnSkillEnd() {
    if (m_skillController) {
        m_skillController->End();
    }
}

void BuildingController::UpdateSkin() {
    if (skeletonAnimation) {
        const Side now = side();
        skeletonAnimation->setSkin(lookOf(now).skin);
        applyBarLook(now);
        applyMinimapLook(now);
    }
    refreshFogTeams();
}

void BuildingController::OnDie() {
    if (!skeletonAnimation) {
        destroy();
        return;
    }
    engine::Object& unitObject = object();
    // Hidden, not destroyed, because its parent, position and scale are still read below. The
    // burst goes under the parent, since a child of an inactive object would not show.
    unitObject.setActive(false);
    SkeletonAnimation* const burst = SkeletalAnimUtils::CreateSkeletonAnimation("Animation/Hits/die/", "die");
    if (burst == nullptr) {
        return;
    }
    burst->object().setParent(unitObject.parent(), engine::Keep::LocalPlace);
    burst->transform().setLocalPosition(unitObject.transform().position());
    burst->transform().setLocalScale(glm::vec3(unitScale()));
    burst->setAnimation("die1", false);
    burst->object().destroy(UnitController::kDieBurstSeconds);
}

bool CrystalController::isLocalSide() const {
    // Unlike isFriendly, this ignores replay mode. In a replay isFriendly goes by troop id 1, so
    // the two can give different answers.
    return m_unit->troop().m_bHasLocal;
}

void CrystalController::createAnimation() {
    const bool local = isLocalSide();
    applyMinimapLook(local ? Side::Friendly : Side::Enemy, true);
    applyBarLook(local ? Side::Friendly : Side::Enemy);
    // The model is chosen once, here. UpdateSkin later changes the bar and the mark but not the
    // shrine.
    engine::Object* const shrine =
        SimpleLoader::InstantiateObject(std::string("Prefabs/Crystal/") + (local ? "Magic_Shrine1" : "Magic_Shrine2"));
    if (shrine != nullptr && m_view) {
        shrine->setParent(m_view.get(), engine::Keep::LocalPlace);
        shrine->transform().setLocalPosition({});
        vt = &shrine->addComponent<VisibleTrigger>();
    }
    transform().setLocalScale(glm::vec3(unitScale()));
}

void CrystalController::updateFrame() {
    looks::setBarValue(m_slider.get(), m_unit->m_bKilled ? 0 : (m_unit->m_fixHp / m_unit->m_fixOrignalHp).toFloat());
}

void CrystalController::UpdateSkin() {
    const Side now = isLocalSide() ? Side::Friendly : Side::Enemy;
    applyBarLook(now, true);
    applyMinimapLook(now, true);
}

void CrystalController::OnDie() {
    engine::Object* const blast = SimpleLoader::InstantiateObject("Prefabs/Crystal/baozha");
    if (blast != nullptr) {
        // Placed beside the crystal, not below it, so the blast does not depend on the crystal's
        // object.
        blast->setParent(object().parent(), engine::Keep::WorldPlace);
        blast->transform().setPosition(transform().position());
    }
}

} // namespace kelvarra
