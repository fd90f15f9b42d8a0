/*
 * Keeps in one place the texts by which notifications and mediators are addressed. Entries ending
 * in _NAME hold a mediator's name, and many of the others hold such a name, a dot and an event, so
 * a message is aimed at one screen. The values are matched as text across two languages, so
 * changing one here means changing it wherever the text is written. The constants are plain
 * character pointers: compare their contents, since == would compare addresses.
 */
#pragma once

namespace kelvarra {

/// The names of notifications and mediators that native code and the script layer share. Native code that sends or
/// tests one of them writes the same text.
struct NotificationConfig {
    // This name and the next carry no mediator prefix.
    static constexpr const char* UDP_INITED = "UDP_INITED";
    static constexpr const char* UDP_ENTER_GAME = "UDP_ENTER_GAME";
    static constexpr const char* AlertMediator_NAME = "AlertMediator";
    static constexpr const char* ArenaMediator_MATCH_CANCEL = "ArenaMediator.MATCH_CANCEL";
    static constexpr const char* Battle1V1LoadMediator_NAME = "Battle1V1LoadMediator";
    static constexpr const char* Battle1V1LoadMediator_GAME_INIT = "Battle1V1LoadMediator.GAME_INIT";
    // BattleMediator::SendProgress builds such a text from the load screen's name and
    // ".GAME_INIT_PROGRESS"; for "Battle1V1LoadMediator" the result equals this value. The suffix
    // therefore has to be the same for each load screen.
    static constexpr const char* Battle1V1LoadMediator_GAME_INIT_PROGRESS = "Battle1V1LoadMediator.GAME_INIT_PROGRESS";
    // The spelling is part of the shared text and has to be kept in the value.
    static constexpr const char* Battle1V1LoadMediator_GAME_INIT_SUCCESSED =
        "Battle1V1LoadMediator.GAME_INIT_SUCCESSED";
    static constexpr const char* Battle1V1LoadMediator_CLOSE = "Battle1V1LoadMediator.CLOSE";
    static constexpr const char* BattleLoadMediator_NAME = "BattleLoadMediator";
    static constexpr const char* BattleLoadMediator_GAME_INIT = "BattleLoadMediator.GAME_INIT";
    static constexpr const char* BattleLoadMediator_GAME_INIT_PROGRESS = "BattleLoadMediator.GAME_INIT_PROGRESS";
    static constexpr const char* BattleLoadMediator_GAME_INIT_SUCCESSED = "BattleLoadMediator.GAME_INIT_SUCCESSED";
    static constexpr const char* BattleLoadMediator_CLOSE = "BattleLoadMediator.CLOSE";
    static constexpr const char* Battle3V3LoadMediator_NAME = "Battle3V3LoadMediator";
    static constexpr const char* Battle3V3LoadMediator_GAME_INIT = "Battle3V3LoadMediator.GAME_INIT";
    static constexpr const char* Battle3V3LoadMediator_GAME_INIT_PROGRESS = "Battle3V3LoadMediator.GAME_INIT_PROGRESS";
    static constexpr const char* Battle3V3LoadMediator_GAME_INIT_SUCCESSED =
        "Battle3V3LoadMediator.GAME_INIT_SUCCESSED";
    static constexpr const char* Battle3V3LoadMediator_CLOSE = "Battle3V3LoadMediator.CLOSE";
    static constexpr const char* BattleNetworkErrorMediator_NAME = "BattleNetworkErrorMediator";
    // The result names from here to BattleLoseMediator are also written out as literals in
    // BattleMediator's result code, which tests them to see whether a result screen is already up.
    static constexpr const char* Battle3V3ResultMediator_NAME = "Battle3V3ResultMediator";
    static constexpr const char* BattleLogResultMediator_NAME = "BattleLogResultMediator";
    static constexpr const char* BattleWinMediator_NAME = "BattleWinMediator";
    static constexpr const char* BattleLoseMediator_NAME = "BattleLoseMediator";
    static constexpr const char* BattleMediator_NAME = "BattleMediator";
    static constexpr const char* BattleMediator_LOG_SAVE_SUCCESS = "BattleMediator.LOG_SAVE_SUCCESS";
    static constexpr const char* QuestUpdate = "QuestUpdate";
    static constexpr const char* SERVICE_LINK_ERROR = "SERVICE_LINK_ERROR";
    static constexpr const char* LoginMediator_PLATFORM_LOGIN_SUCCESSED = "LoginMediator.PLATFORM_LOGIN_SUCCESSED";
    static constexpr const char* NavHelpMediator_NAME = "NavHelpMediator";
    static constexpr const char* NavHelpMediator_NEXT_DIALOGUE = "NavHelpMediator.NEXT_DIALOGUE";
    static constexpr const char* NavHelpMediator_WINDOW_OPEN = "NavHelpMediator.WINDOW_OPEN";
    static constexpr const char* SDKManagerMediator_NAME = "SDKManagerMediator";
    // Here too the unusual spelling belongs to the value itself.
    static constexpr const char* SDKManagerMediator_ON_LUNCH_APP_MARKET = "SDKManagerMediator.ON_LUNCH_APP_MARKET";
    // These two values begin with another mediator's name; they are what the script layer uses.
    static constexpr const char* MainMediator_PREPARE_ENTER_ARENA = "NavHelpMediator.MainMediator_PREPARE_ENTER_ARENA";
    static constexpr const char* MainMediator_ENTER_ARENA = "NavHelpMediator.MainMediator_ENTER_ARENA";
};

} // namespace kelvarra
