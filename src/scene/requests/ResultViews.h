#pragma once

#include "engine/core/Handle.h"
#include "scene/requests/DialogUtils.h"

#include <string>
#include <vector>

namespace kelvarra {

namespace engine {
class Object;
class UiImage;
class UiText;
} // namespace engine

/// One row of a result or replay list, over the row's object.
class LogResultView {
public:
    /// Throws when the row lacks one of its parts.
    explicit LogResultView(engine::Object& row);

    /// The player's name and pictures; the win mark shows the player's entry of `result`, when it has one.
    void Show(const PlayerInfo& player, const GameResult& result);

    engine::Handle<engine::UiText> m_txtName;
    engine::Handle<engine::UiImage> m_imgWin;
    engine::Handle<engine::UiImage> m_imgHead;
    engine::Handle<engine::UiImage> m_imgHeadFrame;
    engine::Handle<engine::UiImage> m_imgLadder;
    engine::Handle<engine::UiImage> m_imgLadderTitle;
};

/// One player's card on the battle-loading screen.
class LoadingProgressView {
public:
    /// The name colour of the local player, in 8-bit channels.
    static constexpr int kLocalName[] = {103, 253, 95, 255};

    /// Throws when the card lacks one of its parts; the ladder title and the bar are optional.
    explicit LoadingProgressView(engine::Object& card);

    void Show(const PlayerInfo& player);
    /// Shows `progress` percent, as text and on the bar.
    void Update(float progress);

    engine::Handle<engine::UiText> m_txtName;
    engine::Handle<engine::UiText> m_txtProgress;
    engine::Handle<engine::UiText> m_txtRanking;
    engine::Handle<engine::UiImage> m_imgHead;
    engine::Handle<engine::UiImage> m_imgHeadFrame;
    engine::Handle<engine::UiImage> m_imgLadder;
    engine::Handle<engine::UiImage> m_imgLadderTitle;
    engine::Handle<engine::UiImage> m_imgScrollbar;
};

/// How a recorded battle ended, which a recording does not hold: it is read from the battle played back.
struct RecordedBattle {
    /// The names of the players whose troop still stands, once another troop has fallen or given up; none while
    /// every troop stands.
    static std::vector<std::string> Winners();
    /// The names of the players whose troop has fallen or given up.
    static std::vector<std::string> Losers();
};

void declareResultViews();

} // namespace kelvarra
