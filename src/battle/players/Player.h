#pragma once

#include "battle/Required.h"
#include "battle/players/CardData.h"
#include "battle/ports/PlayerPanel.h"
#include "battle/tables/CardLevelEffect.h"
#include "battle/units/UnitCreateParams.h"
#include "net/PacketFwd.pb.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

namespace kelvarra {

class Troop;
class UnitHero;
class UnitTreasure;

/// The bits of a command's `changeCard`.
inline constexpr int kChangeCardBit = 1;
inline constexpr int kDrawCardBit = 2;

/// A participant of the battle: a human here or elsewhere, a computer player, or a side that the map owns.
class Player {
public:
    Player(int playerId, int index);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    virtual ~Player();

    int m_nPlayerId;
    /// The position in the battle's list of players.
    int m_nIndex;
    std::string m_name;
    std::string m_avatar;
    int m_frame = 0;
    Troop* m_troop = nullptr;
    /// The owner of this device.
    bool m_bLocal = false;
    bool m_bAiOpen = false;
    /// Set these three through `setArenaLevel`.
    int m_arenaLevel = 0;
    bool m_bAIPlaceCardInArsenalTower = false;
    bool m_bAIAttackArsenalTower = false;
    RaceType m_raceType = RaceType::None;

    int m_nEnergy = 0;
    /// Seconds per energy point; 0 earns none.
    Fix64 m_energyFreq;
    Fix64 m_nextAddEnergy;

    /// The hand.
    std::vector<CardData*> m_listCards;
    /// The cards that wait to enter the hand.
    std::vector<CardData*> m_listDecks;
    /// What a draw can still produce before this pool is refilled from the initial deck.
    std::vector<CardData*> m_listInitedDecks;
    /// The initial deck.
    std::vector<CardData*> m_listLockedInitedDecks;
    int m_nCardSlotIndex = 1;
    /// Seconds between two moves of a card into the hand.
    Fix64 m_fixCardAddFreq;
    Fix64 m_fixNextTakeCard;
    int m_nMaxChangeCardTimes = 0;
    int m_nChangeCardTimes = 0;

    /// When positive, the id of the hero; otherwise `m_nRace` decides.
    int m_nUnit = 0;
    RaceType m_nRace = RaceType::None;
    int m_nRaceLevel = 0;
    /// The number of the base at which the hero starts.
    int m_nBase = 0;
    /// Bonuses for every hero of this player.
    CardLevelEffect m_mapUnitEffects;
    /// The latest hero, dead or alive; null when there has been none.
    UnitHero* m_hero = nullptr;
    bool m_bRespawning = false;
    int m_nRespawnFrame = 0;
    /// In the order of creation, the hero included. A dead unit stays until its last skill has run. Change it
    /// only through `AddUnit` and `RemoveUnit`.
    std::vector<BattleUnitObject*> m_listUnits;

    /// The command that the next frame executes, if any.
    std::unique_ptr<Packet::GameOpToClient> m_lastOpt;
    bool m_bSurrender = false;
    int m_nKillTimes = 0;
    int m_nDieTimes = 0;
    int m_nDestroyTowerTimes = 0;

    engine::Handle<PlayerPanel> playerStatusView;

    /// Fills the player from its packet and makes its hero; nothing for null. Throws for a card that does not exist.
    void init(const Packet::PlayerPacket* packet);
    void setArenaLevel(int level);
    /// Throws std::logic_error before the player has joined one.
    Troop& troop() const { return required(m_troop, "the player's troop"); }
    /// Null while there is no hero, or it is dead.
    UnitHero* liveHero() const;

    // What the kinds of player replace.

    virtual void OnInit() {}
    /// Keeps a copy of this frame's command, which may be null, and lets it steer the hero.
    virtual void SetLastLogicOpt(const Packet::GameOpToClient* op);
    virtual void updateLogic(Fix64 dt);
    /// A hero has been made.
    virtual void HeroRespawn() {}
    virtual void ShowDrawCard(CardData& card);
    virtual void OnPickTreasure(UnitTreasure& treasure);
    /// A computer player's hero has ended its walk to `position`, which may be `FixVector3::Infinity`.
    virtual void OnMovePositionFinish(const FixVector3& /*position*/) {}
    virtual void OnHeroDie() {}
    /// The local player's steering input.
    virtual glm::vec2 JoystickPosition() const { return {}; }
    /// Refreshes the local player's hand, once per rendered frame.
    virtual void ShowCardList() {}

    // The frame.

    /// Executes the command stored in the previous frame.
    void OnSyncLastLogicFrame();
    void AdjustPosition();
    void updateRenderPosition(float interpolation);
    void recordLastPos();

    // Local requests. They change nothing until the command comes back in a frame.

    /// False when the placement is not permitted, or another one still waits to be sent.
    bool PlaceCardCommand(const CardData* card, Fix64 x, Fix64 y);
    bool CheckPlacePermit(const CardData* card, Fix64 x, Fix64 y) const;
    void ChangeCardCommand();
    void DrawCardCommand();
    bool CanChangeCard() const { return m_nChangeCardTimes < m_nMaxChangeCardTimes; }
    bool canDrawCard() const;

    // Cards.

    /// Plays a hand card at (x, 0, y), even when the energy is short: then it costs nothing. Nothing for null.
    void placeCard(CardData* card, Fix64 x, Fix64 y);
    /// Swaps each hand card with a random one of the deck.
    void ChangeCard();
    void DrawCard();
    /// Gives one new card, whatever `amount` and `index` say: into the hand when `inCards`, else into the deck.
    CardData& addCardToDecks(int cardId, int amount, int index, int level, bool inCards);
    void DecksToCards();
    CardData* getCardBySlotId(int slot) const;
    void ClearCardsAndDecks();
    int getAllCardAmount() const { return static_cast<int>(m_listCards.size()) + getDecksCount(); }
    int getDecksCount() const { return static_cast<int>(m_listDecks.size()); }

    // Energy.

    /// Capped above, not below.
    void addEnergy(int value, bool showText);
    /// False, with nothing paid, when the energy is short.
    bool decEnergy(int value);
    /// The fraction of the present energy period that is still to run.
    Fix64 nextAddEnergyPrecent() const;
    void addEnergyFreq();

    // Units.

    void makeHero();
    void ToRespawn();
    void Respawn();
    /// Returns the units made: none when the request names nothing that can be made.
    std::vector<BattleUnitObject*> createUnit(const UnitCreateParams& ucp, int amount, const CardLevelEffect* effect,
                                              bool delayIn = false);
    void AddBuilding(int id, const FixVector3& pos);
    void AddRandomTreasure(const FixVector3& pos);
    void AddUnit(BattleUnitObject& unit);
    void RemoveUnit(BattleUnitObject& unit);
    /// The number of living soldiers that the player placed in person.
    int getUnitAmount() const;
    BattleUnitObject* getMinHpUnit() const;
    BattleUnitObject* getMaxHpUnit() const;
    /// Whether `ucp` is a soldier card placed at one of this player's arsenal towers. With `accept` the tower gets it.
    bool AcceptCard(Player& maker, const UnitCreateParams& ucp, const CardLevelEffect* effect, bool accept);

    void AddKillTimes() { ++m_nKillTimes; }
    void AddDieTimes() { ++m_nDieTimes; }
    void AddDestroyTowerTimes() { ++m_nDestroyTowerTimes; }

    /// Shows an image tip if this is the local player.
    void showTip(const char* imagePath) const;

private:
    void readRates(const Packet::PlayerPacket& packet);
    int heroCardId() const;
    CardLevelEffect heroBonuses(int cardId) const;
    void removeDeadUnits();
    void takeCardWhenDue();
    bool isHandFull() const;
};

} // namespace kelvarra
