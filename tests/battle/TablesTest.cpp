/*
 * Feeds small JSON tables through TableItem::parse into the card and unit managers and checks what
 * comes out: order, converted numbers and error texts. The managers are shared instances, so a
 * test loads its own table before it asks for anything. The presentation records at the end are
 * read straight from JSON and need no manager.
 */
#include "battle/Rows.h"
#include "battle/tables/CardManager.h"
#include "battle/tables/TableItem.h"
#include "battle/tables/UnitManager.h"
#include "math/SRandom.h"

#include <gtest/gtest.h>

namespace kelvarra {
namespace {

void loadCards(const std::vector<CardRow>& cards) {
    CardManager::Instance().load(TableItem::parse(tableOf(cards)));
}

std::vector<int> catalogueOrder() {
    std::vector<int> ids;
    for (const auto& card : CardManager::Instance().list()) {
        ids.push_back(card->m_nCardId);
    }
    return ids;
}

TEST(CardTable, CardsOfEqualEnergyEndInTheOrderThatEveryClientShares) {
    // The sort is not stable and must stay so: for energies 3, 3, 1 a stable one would give 2, 0,
    // 1, but 2, 1, 0 is expected.
    const struct {
        const char* name;
        std::vector<int> energies;
        std::vector<int> order;
    } cases[] = {
        {"two", {3, 3}, {0, 1}},
        {"three", {3, 3, 1}, {2, 1, 0}},
        {"few", {3, 3, 1, 3}, {2, 0, 1, 3}},
        {"partitioned",
         {0, 2, 4, 1, 3, 0, 2, 4, 1, 3, 0, 2, 4, 1, 3, 0, 2, 4, 1, 3},
         {0, 15, 5, 10, 3, 8, 18, 13, 1, 16, 6, 11, 14, 9, 4, 19, 7, 2, 17, 12}},
        {"every pivot is bad, so a heap sorts the last twenty",
         {0, 27, 5, 40, 7,  42, 9,  41, 11, 40, 13, 42, 15, 41, 17, 40, 19, 42, 21, 41, 23, 40, 25, 3,
          2, 4,  6, 8,  10, 12, 14, 16, 18, 20, 22, 24, 26, 41, 42, 40, 41, 42, 40, 41, 42, 40, 41, 1},
         {0,  47, 24, 23, 25, 2,  26, 4,  27, 6,  28, 8,  29, 10, 30, 12, 31, 14, 32, 16, 33, 18, 34, 20,
          35, 22, 36, 1,  39, 42, 21, 15, 3,  45, 9,  13, 40, 19, 37, 7,  46, 43, 41, 38, 5,  17, 44, 11}},
    };
    for (const auto& each : cases) {
        std::vector<CardRow> cards;
        for (const int energy : each.energies) {
            // The id is the card's place in the input, read before the card is added, so the
            // expected orders are lists of input places.
            cards.push_back({.id = static_cast<int>(cards.size()), .energy = energy});
        }
        loadCards(cards);
        EXPECT_EQ(catalogueOrder(), each.order) << each.name;
    }
}

TEST(CardTable, RandomCardsComeFromTheCatalogueAndDrawOnlyWhenOneFits) {
    using enum MakeUnitBase::MakeUnitCardType;
    loadCards({{.id = 4, .type = 4}, {.id = 2, .type = 2, .race = 1}, {.id = 3, .type = 3, .energy = 2}, {.id = 1}});
    // Card 1 with energy 3 comes before card 3 with energy 2, so energy alone does not decide the
    // order.
    EXPECT_EQ(catalogueOrder(), (std::vector{1, 3, 2, 4}));

    SRandom::seed(7);
    EXPECT_EQ(CardManager::Instance().GetRandomCard(RaceType::Orc, BuildingOrMagic, 3), nullptr);
    // A draw without a fitting card would shift all later random numbers.
    EXPECT_EQ(SRandom::state(), 7U);
    EXPECT_EQ(CardManager::Instance().GetRandomCard(RaceType::Orc, BuildingOrMagic, 0)->m_nCardId, 3);
    EXPECT_NE(SRandom::state(), 7U);
}

TEST(CardTable, ALevelHoldsItsOwnBonusesAndThenTheEarlierOnes) {
    // Level 2 has two parts instead of three, and its [1, 1] is absent from the result for level
    // 3. The 150 of level 1 comes out as 2, being 150 / 75 world units. Level 3 gives its lists as
    // quoted text, which is read as well.
    loadCards({{.levels = R"([[1, [[[17, 150]], [[2, 1, 22, -1]], [[[1, 5]], [], []]], ""],
                              [2, [[[1, 1]], []], ""],
                              [3, "[[[1, 40]], [], [[[2, 6]], [], []]]", ""]])"}});
    const CardBase& card = *CardManager::Instance().getCardById(1);

    EXPECT_EQ(card.bonusesAt(3)->ToString(),
              "self:[1,40][17,2]skill:[22,-1, 2]makeunit:\nself:[2,6][1,5]skill:makeunit:\nnull");
    EXPECT_EQ(card.bonusesAt(0), nullptr);
    EXPECT_EQ(card.bonusesAt(4), nullptr);
}

TEST(UnitTable, NumbersAreConvertedAsEveryClientDoes) {
    const StageRow fan{.knockBack = 500, .bulletSpeed = 800, .shape = 3, .reach = -100, .explode = 90};
    // Both rows have id 1, and the later one wins.
    UnitManager::Instance().load(
        TableItem::parse(tableOf({{.hp = 1}, UnitRow{.hp = 2, .skills = {{.stages = {fan}}}}})));
    const UnitBase& unit = *UnitManager::Instance().getUnitBaseById(1);
    const SkillTargetBase& stage = unit.m_unitSkills.at(0).getMainTarget();

    EXPECT_EQ(unit.m_unitHp, 2);
    // 60 / 75 * 1.1 is 0.88, and times 4096 that is 3604.48, cut to 3604.
    EXPECT_EQ(unit.m_unitWidth.raw(), 3604);
    EXPECT_EQ(unit.m_unitAtkDistanceDescription, "7.5米");
    EXPECT_EQ(stage.m_stBeatBackDistance, 2);
    // 800 / 75 is 10.67 and loses its fraction. Likewise -100 / 75 * 4096 is -5461.33 and is cut
    // towards zero, not down to -5462.
    EXPECT_EQ(stage.m_stBulletSpeed, 10);
    EXPECT_EQ(stage.m_stTargetDistance.raw(), -5461);
    EXPECT_EQ(stage.m_stTargetExplode, 45);
}

TEST(UnitTable, AnErrorNamesTheFileTheRowAndTheItem) {
    // The path in the first message runs inward: the unit's skills, first skill, its stages, first
    // stage, its effects, first effect, second value. The deep nesting must end in an error and
    // not in an exhausted stack. The length 5 keeps the nul character in the string, and text
    // behind it still counts.
    const std::pair<std::string, std::string> cases[] = {
        {tableOf({{}, UnitRow{.skills = {{.stages = {{.effects = "[[1, true]]"}}}}}}),
         "units.json, row 1, item 25/0/12/0/5/0/1: expected an integer"},
        {tableOf({UnitRow{.attributes = R"("[[3")"}}), "units.json, row 0, item 21: expected valid JSON"},
        {"[[1, 2]]", "units.json, row 0: item 2 is missing"},
        {std::string(100000, '[') + std::string(100000, ']'), "units.json: expected valid JSON"},
        {tableOf({UnitRow{}}) + std::string("\0, 1]", 5), "units.json: expected valid JSON"},
        {tableOf({UnitRow{.attributes = R"("[[3]]\u0000 ]")"}}), "units.json, row 0, item 21: expected valid JSON"},
    };
    for (const auto& [table, message] : cases) {
        try {
            UnitManager::Instance().load(TableItem::parse(table, "units.json"));
            ADD_FAILURE() << message;
        } catch (const TableError& error) {
            EXPECT_EQ(error.what(), message);
        }
        // After a failed load the manager must report that it holds no table.
        EXPECT_FALSE(UnitManager::Instance().Inited());
    }
}

TEST(PresentationRecords, HitSkinsShareTheMembersOfTheirRecord) {
    const auto skins = HitSkin::GetHitSkin(
        R"({"scale": 2, "h": 100, "skin": "spark", "buff": ["a", "b"], "loop": 1, "size": [75, 150, 37.5]})");

    ASSERT_EQ(skins.size(), 3U);
    EXPECT_EQ(std::pair(skins[0].m_type, skins[0].m_skin), std::pair(HitType::Hit, std::string("spark")));
    EXPECT_EQ(std::pair(skins[2].m_type, skins[2].m_skin), std::pair(HitType::Buff, std::string("b")));
    EXPECT_EQ(skins[2].m_fScale, 2);
    EXPECT_TRUE(skins[2].m_bLoop);
    // Half a world unit, from the 37.5 in the third place of size.
    EXPECT_EQ(skins[2].m_skinBodyWidth.raw(), 2048);
    EXPECT_EQ(skins[2].m_animation, std::vector<std::string>{"animation"});
    EXPECT_EQ(HitSkin::GetHitSkin(R"({"buff": ["a"], "h": 100})").at(0).m_fScale, 0.5F);
}

TEST(PresentationRecords, OnlyHitSkinsForgiveBadSyntax) {
    const std::string badAnimation = R"({"skin": "spark", "animation": "idle"})";

    EXPECT_TRUE(HitSkin::GetHitSkin("spark").empty());
    EXPECT_EQ(HitSkin::GetHitSkin(R"({"skin": "spark", "buff": "a"})").size(), 1U);
    // A buff that is no list is passed over, but an animation that is no list turns the whole text
    // into the skin's name.
    EXPECT_EQ(HitSkin::GetHitSkin(badAnimation).at(0).m_skin, badAnimation);
    EXPECT_THROW(HitSkin::GetHitSkin(R"({"skin": "spark", "size": [1, 2]})"), TableError);
    EXPECT_THROW(SkillControllerData(TableItem::parse("[]")), TableError);
    EXPECT_THROW(SkillAudio(TableItem::parse("[30]")), TableError);
}

} // namespace

} // namespace kelvarra
