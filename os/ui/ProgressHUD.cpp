#include "os/ui/ProgressHUD.h"

#include "os/dispatch/Queue.h"
#include "os/foundation/NotificationCenter.h"
#include "os/foundation/Value.h"

namespace os::ui {

void ProgressHUD::showError(std::string status) {
    dispatch::mainQueue().async([status = std::move(status)] {
        foundation::NotificationCenter::defaultCenter().post(kDidShowNotification, {{"status", status}});
    });
}

}  // namespace os::ui
