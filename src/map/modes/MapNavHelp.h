#pragma once

#include "engine/core/Handle.h"
#include "map/MapObject.h"
#include "map/tutorial/NavHelpUtils.h"

#include <glm/vec3.hpp>

namespace kelvarra {

namespace engine {
class Object;
}
class UnitArsenalTower;

/// The scripted tutorial battle. A guide leads the local player through seventeen steps: walk to a mark, take an
/// energy box, open a hero chest, a tour of the heads-up display, a card for an arsenal tower, five units, a computer
/// enemy that the map makes, a late, fast poison ring, and the enemy leader. A teaching step pauses the battle and
/// shows a chain of dialogs, whose last dismissal resumes it and moves to the next step; the steps between wait for
/// a condition in the battle. `m_step` only grows. The tutorial never calls `GameToEnd`: when a troop is dead the
/// closing dialog shows and its dismissal adds the win scene.
class MapNavHelp : public MapObject {
public:
    static constexpr int kArsenalTowerUnitId = 2003;
    static constexpr int kHeroChestUnitId = 4001;
    static constexpr int kTutorialEnergyBoxUnitId = 4004;
    static constexpr int kLastStep = 17;

    int m_step = 0;
    glm::vec3 m_location1{-5, 1.02F, -0.5F};
    glm::vec3 m_location2{3, 1.02F, -2};
    glm::vec3 m_location3{-0.5F, 1.02F, -5};
    glm::vec3 m_location4{0, 1.02F, 0};
    glm::vec3 m_location5{0, 1.02F, 0};
    engine::Handle<engine::Object> m_indicator;
    engine::Handle<engine::Object> m_circle;
    engine::Handle<engine::Object> m_finger;
    engine::Handle<engine::Object> m_finger2;
    engine::Handle<engine::Object> m_routeArrow;
    UnitTreasure* m_treasure = nullptr;
    UnitArsenalTower* m_tower = nullptr;
    Player* m_player2 = nullptr;
    engine::Handle<engine::Object> m_taskTips;
    engine::Handle<engine::Object> m_taskText;
    /// The task's text, also while there is no panel to show it.
    std::string m_taskLine;

    explicit MapNavHelp(const MapInfo& info);

    void OnBattleInit() override;
    void OnBattleInited() override;
    bool OnPlayerPlaceCard(Player& maker, CardData& card, Fix64 x, Fix64 y) override;
    void OnLogic() override;
    void OnHeroDie(UnitHero& hero) override;
    bool IsHeroEnableStrength() const override { return true; }
    PickCheckResult CanPickupTreasure(UnitTreasure& treasure, Player& player) override;

    /// The close control of the battle screen: shows the closing dialog.
    void CloseTraining();

private:
    using Dialog = std::shared_ptr<NavHelpUtils::NavHelpBuilder>;

    void runStep();
    void introduceJoystick();
    void walkToFirstMark();
    void placeEnergyBox();
    void introduceEnergyBox();
    void awaitEnergyBox();
    void placeHeroChest();
    void introduceHeroChest();
    void awaitHeroChest();
    void tourHeadsUpDisplay();
    void pointAtTower();
    void introduceTower();
    void awaitTowerCard();
    void announceEnemy();
    void awaitFiveUnits();
    void startFight();
    void warnOfRing();
    void walkToCentre();

    void createEnemy();
    void showClosingDialog();
    void Resume();
    /// Pauses the battle, sets the task text and shows the chain of dialogs, each dismissal running its callback.
    void teach(const std::string& task, std::vector<Dialog> chain);

    static Dialog guide(const std::string& text, NavHelpUtils::NavHelpBuilder::CallBack callback = {});
    static Dialog tip(const std::string& text, glm::vec2 at, NavHelpUtils::NavHelpBuilder::CallBack callback = {});

    /// The distance of the local hero from `mark`, if both exist.
    std::optional<float> heroDistanceTo(const glm::vec3& mark) const;
    void showIndicator(const glm::vec3& at);
    void removeMarks(bool arrow, bool indicator, bool finger);
    void showFingerOn(const BattleUnitObject* unit, const glm::vec3& offset);
    void showUiFinger(const char* parentPath, const glm::vec3& local, const char* frame, float scale);
    void removeUiFinger();
    void giveCards(std::initializer_list<int> cardIds) const;

    void SetTaskText(const std::string& text);
    void ShowTask();
    void HideTask();
};

} // namespace kelvarra
