/*
 * Fills the result row and the loading card from player records, and tells from the troops who has
 * won and lost. Both views look up their controls once, in the constructor, and Show then writes
 * names and pictures into them. Picture paths are built from the numbers and the avatar name in
 * the record. LoadingProgressView::Update can be called repeatedly after that, as it touches just
 * the progress text and the bar. RecordedBattle reads the current troops at each call and keeps
 * nothing.
 */
#include "scene/requests/ResultViews.h"

#include "app/services/SimpleLoader.h"
#include "battle/GameData.h"
#include "battle/players/Player.h"
#include "battle/players/PlayerCrystal.h"
#include "battle/players/Troop.h"
#include "engine/reflect/Declare.h"
#include "engine/ui/UiGraphic.h"
#include "engine/world/Object.h"
#include "net/UDPManager.h"

#include <algorithm>
#include <sstream>

namespace kelvarra {
namespace {

// For parts that the template must contain; the caller gets a reference and has no null to check.
template <class T>
T& part(engine::Object& root, std::string_view path) {
    return root.at(path).component<T>();
}

// Null both when the path leads nowhere and when the object there lacks the component.
template <class T>
T* optionalPart(engine::Object& root, std::string_view path) {
    engine::Object* const found = root.find(path);
    return found != nullptr ? found->getComponent<T>() : nullptr;
}

/// A picture below "Res/", by the game's short path without its suffix; a missing one leaves the image empty.
void showPicture(engine::UiImage& image, const std::string& path, bool nativeSize) {
    image.picture = SimpleLoader::LoadSprite(path, ".png");
    if (nativeSize) {
        image.setNativeSize();
    }
}

std::string head(const PlayerInfo& player) {
    return "image/playerHead/" + player.Avatar;
}
// Frame 3 gives "image/playerFrame/frame_3".
std::string frame(const PlayerInfo& player) {
    return "image/playerFrame/frame_" + std::to_string(player.Frame);
}
std::string ladder(const PlayerInfo& player) {
    return "image/arena/" + std::to_string(player.ArenaLadder);
}
std::string ladderTitle(const PlayerInfo& player) {
    return "image/arena/t_" + std::to_string(player.ArenaLadder);
}

} // namespace

LogResultView::LogResultView(engine::Object& row)
    : m_txtName(part<engine::UiText>(row, "lblName")),
      m_imgWin(part<engine::UiImage>(row, "imgWin")),
      m_imgHead(part<engine::UiImage>(row, "imgHead")),
      m_imgHeadFrame(part<engine::UiImage>(row, "imgHead/Image")),
      m_imgLadder(part<engine::UiImage>(row, "imgLadder")),
      m_imgLadderTitle(part<engine::UiImage>(row, "imgLadderTitle")) {}

void LogResultView::Show(const PlayerInfo& player, const GameResult& result) {
    m_txtName->text = player.NickName;
    showPicture(*m_imgHead, head(player), true);
    showPicture(*m_imgHeadFrame, frame(player), true);
    showPicture(*m_imgLadder, ladder(player), false);
    showPicture(*m_imgLadderTitle, ladderTitle(player), true);
    // The first row with this player's id decides, and a Win other than 1 hides the mark. Without
    // such a row the mark stays as it was.
    const auto entry = std::ranges::find(result.Scores, player.PlayerId, &PlayerInfo::PlayerId);
    if (entry != result.Scores.end()) {
        m_imgWin->object().setActive(entry->Win == 1);
    }
}

// The ladder title and the scrollbar may be absent. Once a "Scrollbar" exists, though, its handle
// is fetched as a required part, so the path below it must be complete.
LoadingProgressView::LoadingProgressView(engine::Object& card)
    : m_txtName(part<engine::UiText>(card, "lblName")),
      m_txtProgress(part<engine::UiText>(card, "lblVal")),
      m_txtRanking(part<engine::UiText>(card, "lblRanking")),
      m_imgHead(part<engine::UiImage>(card, "imgHead")),
      m_imgHeadFrame(part<engine::UiImage>(card, "imgHead/Image")),
      m_imgLadder(part<engine::UiImage>(card, "imgLadder")),
      m_imgLadderTitle(optionalPart<engine::UiImage>(card, "imgLadderTitle")),
      m_imgScrollbar(card.find("Scrollbar") != nullptr ? &part<engine::UiImage>(card, "Scrollbar/Sliding Area/Handle")
                                                       : nullptr) {}

void LoadingProgressView::Show(const PlayerInfo& player) {
    // Marks the player of this device; other names keep the colour they have. The constants run
    // from 0 to 255 and are scaled to 0 to 1.
    if (UDPManager::Instance().PlayerId() == player.PlayerId) {
        m_txtName->color = engine::Color(kLocalName[0] / 255.0F, kLocalName[1] / 255.0F, kLocalName[2] / 255.0F,
                                         kLocalName[3] / 255.0F);
    }
    m_txtName->text = player.NickName;
    showPicture(*m_imgHead, head(player), true);
    showPicture(*m_imgHeadFrame, frame(player), true);
    showPicture(*m_imgLadder, ladder(player), false);
    // A level of 0 or less means no ranking, so its label is hidden instead of showing a number.
    m_txtRanking->object().setActive(player.ArenaLevel > 0);
    if (player.ArenaLevel > 0) {
        m_txtRanking->text = std::to_string(player.ArenaLevel);
    }
    if (m_imgLadderTitle) {
        showPicture(*m_imgLadderTitle, ladderTitle(player), true);
    }
}

void LoadingProgressView::Update(float progress) {
    // Progress is a percentage: 42.5 shows "42.5%" and fills the bar to 0.425. The stream writes
    // 50 as "50%", where std::to_string would add six decimals.
    std::ostringstream text;
    text << progress << '%';
    m_txtProgress->text = text.str();
    if (m_imgScrollbar) {
        m_imgScrollbar->fillAmount = progress / 100;
    }
}

namespace {

/// The names of the players of the troops that have fallen or given up (`fallen`), or of those that stand, once a
/// troop has fallen.
std::vector<std::string> playersWhere(bool fallen) {
    const std::vector<Troop*>& troops = GameData::g_troopManager.m_listTroops;
    // One player who gives up is enough for the whole troop to count as fallen.
    const auto hasFallen = [](const Troop* troop) {
        return !troop->m_bTreasure &&
               (troop->IsDie() || std::ranges::any_of(troop->m_listPlayer, &Player::m_bSurrender));
    };
    std::vector<std::string> names;
    // While no troop has fallen both lists are empty; otherwise a running battle would name
    // everybody as a winner.
    if (std::ranges::none_of(troops, hasFallen)) {
        return names;
    }
    for (const Troop* const troop : troops) {
        // With two troops of which the second surrendered, `fallen` true keeps the second and
        // false the first. The treasure troop needs its own test, because hasFallen is false for
        // it and it would join the winners.
        if (troop->m_bTreasure || hasFallen(troop) != fallen) {
            continue;
        }
        for (const Player* const player : troop->m_listPlayer) {
            // The crystal's entry in a troop is left out of the names.
            if (player->m_nPlayerId != PlayerCrystal::ID) {
                names.push_back(player->m_name);
            }
        }
    }
    return names;
}

} // namespace

std::vector<std::string> RecordedBattle::Winners() {
    return playersWhere(false);
}

std::vector<std::string> RecordedBattle::Losers() {
    return playersWhere(true);
}

// Both views need an engine object to be built, so "new" takes it and returns the view as a shared
// pointer.
void declareResultViews() {
    engine::declare<RecordedBattle>("RecordedBattle")
        .staticProperty("Winners", [] { return RecordedBattle::Winners(); })
        .staticProperty("Losers", [] { return RecordedBattle::Losers(); });
    engine::declare<LogResultView>("LogResultView")
        .method("new", [](engine::Object& row) { return std::make_shared<LogResultView>(row); })
        .method("Show", &LogResultView::Show);
    engine::declare<LoadingProgressView>("LoadingProgressView")
        .method("new", [](engine::Object& card) { return std::make_shared<LoadingProgressView>(card); })
        .method("Show", &LoadingProgressView::Show)
        .method("Update", &LoadingProgressView::Update);
}

} // namespace kelvarra
