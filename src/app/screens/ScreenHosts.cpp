/*
 * Connects each screen object to its facade in the scripts, driven by one table of names and
 * update modes. declareScreenHosts() makes a component type for every row. A host then creates its
 * facade in OnCreate(), forwards updates from OnFrame() or OnAfterFrame() as its row says, and
 * removes the facade in OnDestroy(). The login, main and room screens also ask for music, and the
 * main screen logs the launch time.
 */
#include "app/screens/ScreenHosts.h"

#include "app/AudioManager.h"
#include "app/services/AppDomain.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/Convert.h"
#include "engine/world/DeclareComponent.h"

#include <cstdio>
#include <utility>

namespace kelvarra {
namespace {

using enum ScreenUpdate;

// A row's position matters as well as its name: it is the template argument of the row's Screen
// type, and declareScreenHosts() picks out one row by index. Each name must end in "UI", because
// facadeName() cuts two characters without looking at them.
constexpr ScreenEntry kScreens[] = {
    {"ActivityUI", AfterEachFrame},
    {"AdventureUI", AfterEachFrame},
    {"AlertUI", Never},
    {"ArenaRecordUI", Never},
    {"ArenaUI", AfterEachFrame},
    {"Battle1V1LoadUI", EachFrame},
    {"Battle3V3LoadUI", EachFrame},
    {"Battle3V3ResultUI", Never},
    {"BattleLoadingUI", Never},
    {"BattleLoadUI", EachFrame},
    {"BattleLogCUI", Never},
    {"BattleLogResultUI", Never},
    {"BattleLogUI", Never},
    {"BattleLoseUI", Never},
    {"BattleNetworkErrorUI", EachFrame},
    {"BattleWaitUI", EachFrame},
    {"BattleWinUI", Never},
    {"CardGroupUI", Never},
    {"CardInfoUI", Never},
    {"CardMakeUI", Never},
    {"CardUI", Never},
    {"CdkUI", Never},
    {"CertificationUI", Never},
    {"ChaosUI", Never},
    {"ChatroomUI", EachFrame},
    {"CreateRoleUI", Never},
    {"DebugUI", Never},
    {"FriendUI", Never},
    {"GetItemUI", Never},
    {"GuildApplyListUI", Never},
    {"GuildChangeIconUI", Never},
    {"GuildChangeNameUI", Never},
    {"GuildDetailUI", AfterEachFrame},
    {"GuildManageUI", Never},
    {"GuildMemberUI", Never},
    {"GuildModifyUI", Never},
    {"GuildSetupUI", Never},
    {"GuildUI", Never},
    {"InnUI", EachFrame},
    {"InviteFriendUI", Never},
    {"LadderUI", Never},
    {"LoadingGameUI", EachFrame},
    {"LoginUI", Never},
    {"MailUI", Never},
    {"MainChallengeUI", Never},
    {"MainUI", EachFrame},
    {"MapSelectTroopUI", EachFrame},
    {"NavHelpUI", Never},
    {"NoticeUI", Never},
    {"PlayerInfoUI", Never},
    {"PrviateChatUI", Never},
    {"QuestUI", Never},
    {"RaceUI", Never},
    {"RealmUI", Never},
    {"RegisterGameUI", Never},
    {"RoomUI", AfterEachFrame},
    {"ServerLinkUI", EachFrame},
    {"SetupUI", Never},
    {"ShopItemUI", Never},
    {"ShopUI", AfterEachFrame},
    {"TipsUI", Never},
    {"TroopUI", AfterEachFrame},
};
static_assert(std::size(kScreens) == 62);

constexpr const char* kMainMusic = "music/bgm/main.wav";
constexpr const char* kLoginMusic = "music/bgm/splash.wav";

/// One component type for each row, so that templates name them apart.
template <std::size_t kIndex>
class Screen final : public ScreenHost {
public:
    // The base keeps a reference to the row, which stays valid because the table lives as long as
    // the process.
    Screen() : ScreenHost(kScreens[kIndex]) {}
};

// The fold over the comma operator declares the rows one by one, in table order.
template <std::size_t... kIndex>
void declareEach(std::index_sequence<kIndex...> /*rows*/) {
    (engine::declareComponent<Screen<kIndex>, ScreenHost>(kScreens[kIndex].host), ...);
}

/// Logs, once a process, how long start-up took: the first frame of the main screen is drawn right after this.
void noteFirstMainScreen() {
    static bool noted = false;
    // exchange() returns the old value, so just the first call finds false and logs.
    if (!std::exchange(noted, true)) {
        char line[64];
        std::snprintf(line, sizeof line, "main screen up %.2f s after launch", engine::secondsSinceLaunch());
        engine::log::info(line);
    }
}

/// Fails while there is no audio manager.
void playMusic(const char* name) {
    AudioManager::Am->PlayMusic(name, true);
}

} // namespace

std::span<const ScreenEntry> screenEntries() {
    return kScreens;
}

// For example, "MailUI" becomes "HotFix_View.MailFacade".
std::string ScreenHost::facadeName() const {
    std::string_view stem = m_entry.host;
    stem.remove_suffix(2);
    return "HotFix_View." + std::string(stem) + "Facade";
}

void ScreenHost::OnCreate() {
    // The login screen alone may come up before the script domain exists. It then stays without a
    // facade, but OnStart() still asks for its music.
    if (is("LoginUI") && appdomain == nullptr) {
        return;
    }
    const engine::Value arguments[] = {engine::toValue(&object())};
    // The last argument is false for rows marked Never, which neither frame method updates.
    m_facade.create(appdomain, facadeName(), arguments, m_entry.update != Never);
    // Both screens name the same track, and a request for music that already plays leaves it
    // playing, so going from one to the other does not restart it.
    if (is("MainUI") || is("RoomUI")) {
        playMusic(kMainMusic);
    }
}

void ScreenHost::OnStart() {
    if (is("LoginUI")) {
        playMusic(kLoginMusic);
    }
}

void ScreenHost::OnFrame() {
    if (m_entry.update == EachFrame) {
        m_facade.update();
    }
}

void ScreenHost::OnAfterFrame() {
    // The main screen's row is EachFrame, so its facade is updated in OnFrame() and not again
    // below.
    if (is("MainUI")) {
        noteFirstMainScreen();
    }
    if (m_entry.update == AfterEachFrame) {
        m_facade.update();
    }
}

void ScreenHost::OnDestroy() {
    m_facade.remove();
}

void declareScreenHosts() {
    // Declared first, since every screen type names it as its base.
    engine::declare<ScreenHost, engine::Component>("ScreenHost");
    declareEach(std::make_index_sequence<std::size(kScreens)>());
    // Counted from 0. The assertion stops the build when a row added or removed above shifts the
    // lose screen, whose fields would otherwise be declared on another screen.
    constexpr std::size_t kLose = 13;
    static_assert(std::string_view(kScreens[kLose].host) == "BattleLoseUI");
    engine::Members<Screen<kLose>>()
        .field("loseImage", &ScreenHost::loseImage)
        .field("btnClose", &ScreenHost::btnClose);
}

} // namespace kelvarra
