#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KXMVNimbSDK/KXMVNimbSDK.h"
#include "os/foundation/NotificationCenter.h"

namespace demo {

/// The game's side of the integration: all that a real game has to write.
class Game : public kx::MVLCoreEntityDelegate, public std::enable_shared_from_this<Game> {
public:
    void launch();
    void logIn() { sdk_.kxmv_nimbLoginStart(); }
    void buy(const std::string& goodName, int yuan);
    void logOut();
    void leaveAndComeBack();

    /// Whether the callback of that name has arrived since this was last asked.
    bool heard(const std::string& callback);

private:
    void kxmv_NimbGetChannelLoginCallBack(const os::Json& login) override;
    void canEnterListenCallBack(const std::string& mayEnter) override;
    void getUpdateRoleCallBack(const os::Json& answer) override { print(__func__, answer); }
    void getPaySuccessCallBack(const os::Json& order) override { print(__func__, order); }
    void getPayFailCallBack(const os::Json& order) override { print(__func__, order); }
    void getPayCancelCallBack(const os::Json& order) override { print(__func__, order); }
    void logOutCallBack(const std::string& result) override { print(__func__, result); }
    void rechargeCallBack(const std::string& request) override { print(__func__, request); }

    void print(const std::string& callback, const os::Json& argument);
    void listenToThePushChannel();

    kx::MVLCoreEntity& sdk_ = kx::MVLCoreEntity::sharedInstance();
    os::ui::Application& app_ = os::ui::Application::shared();
    os::Guarded<std::vector<std::string>> callbacks_;
    std::vector<os::foundation::NotificationCenter::Token> pushObservers_;
    /// The push server's answers to the heartbeat, every 6 seconds: shown once, then counted.
    int heartbeatAnswers_ = 0;
    int orders_ = 0;
};

}  // namespace demo
