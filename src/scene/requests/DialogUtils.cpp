/*
 * Connects the battle's requests with the script layer in both directions. ShowModal goes from
 * native code to scripts: it makes the dialog object, lets the script domain create the mediator
 * around it, and registers that mediator with the facade. declareRequestBindings goes the other
 * way and gives scripts named access to the alert, the network-error flag, the dialogs, the time
 * format and the result records. It must have run before a script uses one of these names.
 */
#include "scene/requests/DialogUtils.h"

#include "app/services/AppDomain.h"
#include "app/services/SimpleLoader.h"
#include "engine/notify/Facade.h"
#include "engine/reflect/Declare.h"
#include "engine/script/ScriptDomain.h"
#include "scene/requests/AlertRequest.h"

#include <cmath>

namespace kelvarra {

void DialogUtils::ShowModal(engine::Object* parent, const std::string& canvas, const std::string& mediator,
                            const engine::Value& obj) {
    engine::Object* const dialog = SimpleLoader::InstantiateObject(canvas);
    if (dialog == nullptr) {
        throw std::invalid_argument("there is no dialog template " + canvas);
    }
    dialog->setParent(parent, engine::Keep::LocalPlace);
    if (appdomain == nullptr) {
        throw std::logic_error("null reference: there is no script domain");
    }
    // The order is the script constructor's parameter order: the dialog object first, then the
    // caller's value.
    const engine::Value arguments[] = {engine::toValue(dialog), obj};
    // The created script object has to convert to a shared Mediator, as that is what the facade
    // takes.
    engine::Facade::registerMediator(
        engine::fromValue<std::shared_ptr<engine::Mediator>>(appdomain->create(mediator, arguments).expanded()));
}

std::string DateFormatUtils::ToMinuteSeconds(float seconds) {
    // For 125.7 seconds, 125.7 / 60 is about 2.1 and gives 2 minutes; the remainder 5.7 gives 5,
    // so the text is "2:05".
    const auto minutes = static_cast<int>(std::floor(seconds / 60));
    // Fractions are dropped, not rounded: 59.9 shows "0:59" and turns to "1:00" only at 60.
    const auto rest = static_cast<int>(std::floor(std::fmod(seconds, 60.0F)));
    return std::to_string(minutes) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

void declareRequestBindings() {
    using engine::declare;
    engine::declareEnum<AlertRequest::ButtonType>(
        "AlertRequest.ButtonType",
        {{"OkAndCancel", AlertRequest::ButtonType::OkAndCancel}, {"Ok", AlertRequest::ButtonType::Ok}});
    // Both forms of show share one name and differ by the cancel callback. The properties have
    // getters alone, so through them a script reads the request but does not change it.
    declare<AlertRequest>("AlertRequest")
        .staticProperty("Instance", [] { return &AlertRequest::Instance(); })
        .method("show",
                [](AlertRequest& self, AlertRequest::ButtonType type, AlertRequest::callBack ok, std::string text,
                   std::string textUrl, std::string url) { self.show(type, std::move(ok), text, textUrl, url); })
        .method("show", [](AlertRequest& self, AlertRequest::ButtonType type, AlertRequest::callBack ok,
                           AlertRequest::callBack cancel, std::string text, std::string textUrl,
                           std::string url) { self.show(type, std::move(ok), std::move(cancel), text, textUrl, url); })
        .property("AlertText", [](const AlertRequest& self) { return self.AlertText; })
        .property("AlertBtnType", [](const AlertRequest& self) { return self.AlertBtnType; })
        .property("BtnOkUrl", [](const AlertRequest& self) { return self.BtnOkUrl; })
        .property("BtnOkTextUrl", [](const AlertRequest& self) { return self.BtnOkTextUrl; })
        .property("_c", [](const AlertRequest& self) { return self._c; })
        .property("_cancel", [](const AlertRequest& self) { return self._cancel; });
    // Reads and writes go through the locked functions. A script that sets the flag to false lets
    // NetErrorViewRequest::Show load the screen again, once its mediator is gone too.
    declare<NetErrorViewRequest>("NetErrorViewRequest")
        .staticProperty("bIsOn", &NetErrorViewRequest::isOn, &NetErrorViewRequest::setOn);
    declare<DialogUtils>("DialogUtils").method("ShowModal", &DialogUtils::ShowModal);
    declare<DateFormatUtils>("DateFormatUtils").method("ToMinuteSeconds", &DateFormatUtils::ToMinuteSeconds);
    declare<PlayerInfo>("PlayerInfo")
        .constructor<>()
        .field("PlayerId", &PlayerInfo::PlayerId)
        .field("NickName", &PlayerInfo::NickName)
        .field("Avatar", &PlayerInfo::Avatar)
        .field("Frame", &PlayerInfo::Frame)
        .field("ArenaLadder", &PlayerInfo::ArenaLadder)
        .field("ArenaLevel", &PlayerInfo::ArenaLevel)
        .field("Win", &PlayerInfo::Win)
        .field("KillTimes", &PlayerInfo::KillTimes)
        .field("DieTimes", &PlayerInfo::DieTimes)
        .field("DestroyTowerTimes", &PlayerInfo::DestroyTowerTimes);
    // Scores is returned by value, so a script that appends to the list it got changes its own
    // copy. New rows come in through AddScore.
    declare<GameResult>("GameResult")
        .constructor<>()
        .method("AddScore", [](GameResult& self, const PlayerInfo& player) { self.Scores.push_back(player); })
        .property("Scores", [](const GameResult& self) { return self.Scores; });
}

} // namespace kelvarra
