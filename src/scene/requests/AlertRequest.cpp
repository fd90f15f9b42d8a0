/*
 * Stores what a screen is to show, then loads its scene on top of the running one. The load
 * carries no arguments, so the shared request is filled before it starts.
 */
#include "scene/requests/AlertRequest.h"

#include "app/services/SimpleLoader.h"
#include "engine/notify/Facade.h"

namespace kelvarra {

AlertRequest& AlertRequest::Instance() {
    const std::scoped_lock lock(_lock);
    if (_instance == nullptr) {
        _instance = new AlertRequest;
    }
    return *_instance;
}

void AlertRequest::show(ButtonType btnType, callBack ok, std::string text, std::string btnOkTextUrl,
                        std::string btnOkUrl) {
    AlertText = std::move(text);
    AlertBtnType = btnType;
    BtnOkTextUrl = std::move(btnOkTextUrl);
    BtnOkUrl = std::move(btnOkUrl);
    _c = std::move(ok);
    if (!engine::Facade::hasMediator("AlertMediator")) {
        SimpleLoader::LoadSceneAsync("AlertScene", nullptr, engine::SceneMode::Additive);
    }
}

void AlertRequest::show(ButtonType btnType, callBack ok, callBack cancel, std::string text, std::string btnOkTextUrl,
                        std::string btnOkUrl) {
    // Stored before the other overload runs, since that one may start the load and does not touch
    // _cancel.
    _cancel = std::move(cancel);
    show(btnType, std::move(ok), std::move(text), std::move(btnOkTextUrl), std::move(btnOkUrl));
}

void NetErrorViewRequest::Show() {
    const std::scoped_lock lock(_lock);
    // The flag is set before the load begins, so a second call meanwhile starts no other. The
    // mediator check covers a screen that is up while the flag is cleared.
    if (!bIsOn && !engine::Facade::hasMediator("BattleNetworkErrorMediator")) {
        bIsOn = true;
        SimpleLoader::LoadSceneAsync("BattleNetworkErrorScene", nullptr, engine::SceneMode::Additive);
    }
}

void NetErrorViewRequest::Hide() {
    setOn(false);
}

bool NetErrorViewRequest::isOn() {
    const std::scoped_lock lock(_lock);
    return bIsOn;
}

void NetErrorViewRequest::setOn(bool on) {
    const std::scoped_lock lock(_lock);
    bIsOn = on;
}

} // namespace kelvarra
