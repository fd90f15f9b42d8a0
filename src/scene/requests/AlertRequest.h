#pragma once

#include <functional>
#include <mutex>
#include <string>

namespace kelvarra {

/// The alert that the script screen "AlertScene" shows. Each request overwrites the one before.
class AlertRequest {
public:
    enum class ButtonType { OkAndCancel = 0, Ok = 1 };
    using callBack = std::function<void()>;

    static AlertRequest& Instance();

    /// Keeps the earlier cancel action. Opens the screen unless it is open.
    void show(ButtonType btnType, callBack ok, std::string text, std::string btnOkTextUrl, std::string btnOkUrl);
    void show(ButtonType btnType, callBack ok, callBack cancel, std::string text, std::string btnOkTextUrl,
              std::string btnOkUrl);

    callBack _c;
    callBack _cancel;
    std::string AlertText;
    ButtonType AlertBtnType = ButtonType::OkAndCancel;
    std::string BtnOkTextUrl;
    std::string BtnOkUrl;

private:
    static inline std::mutex _lock;
    static inline AlertRequest* _instance = nullptr;
};

/// Whether the network-error screen is up; the screen itself reads and clears the flag.
class NetErrorViewRequest {
public:
    static void Show();
    static void Hide();
    static bool isOn();
    static void setOn(bool on);

private:
    static inline std::mutex _lock;
    static inline bool bIsOn = false;
};

} // namespace kelvarra
