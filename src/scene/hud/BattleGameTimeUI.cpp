/*
 * Shows the logic time on the battle clock, rewriting the label only when the whole second
 * changes.
 */
#include "scene/hud/BattleGameTimeUI.h"

#include "battle/GameData.h"
#include "engine/world/Object.h"
#include "scene/ports/BattleScreen.h"

namespace kelvarra {

std::string ToMinuteSeconds(int seconds) {
    const int rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

void BattleGameTimeUI::OnStart() {
    m_text = object().find("Text");
}

void BattleGameTimeUI::OnFrame() {
    const int seconds = GameData::g_fixGameLogicTime.toInt();
    // The cache moves only when there is a label, so without one no second counts as shown.
    if (seconds != m_nCacheTime && m_text) {
        m_nCacheTime = seconds;
        BattleScreen::current().setText(*m_text, ToMinuteSeconds(seconds));
    }
}

} // namespace kelvarra
