/*
 * Posts the pages' draws and claims to the game server as signed forms and sorts each answer into
 * the caller's callbacks. The public methods differ in path and form fields; draw() serves those
 * that give reward rows, claim() those whose caller takes the whole answer. A draw leaves it to
 * the caller to show the outcome, while a claim shows a message itself. The callbacks run on
 * whatever queue the answer arrives on.
 */
#include "KXJOYSDK/MVLibs/Main/Logic/KXEventHandleViewModel.h"

#include "KXJOYSDK/MVLibs/Main/Logic/KXPropsAnswer.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXPropsRequest.h"
#include "KXJOYSDK/MVLibs/Main/Other/Categories/DRNDictionary.h"
#include "os/net/Error.h"

namespace kx {
namespace {

using os::Json;
using Role = KXJSuperRoleModel;

void draw(std::string_view path, Json fields, KXEventHandleViewModel::Rows success,
          KXEventHandleViewModel::Failure failure, KXEventHandleViewModel::Empty empty) {
    // The failure block is copied here, not moved, because the request below takes it too, for
    // calls that fail without an answer.
    const auto drawn = [success = std::move(success), failure, empty = std::move(empty)](const Json& answer) {
        // Missing rows and empty rows differ: the first is a refusal or an unreadable answer and
        // goes to failure, the second is a draw without rewards and goes to empty.
        const auto rows = KXPropsAnswer::rewardRows(answer);
        if (!rows) {
            // A refusal explains itself; an answer that is broken gets the general text.
            auto msg = drn_safeStringForKeyPath(answer, "msg");
            // An accepted answer without readable rows gets the general text even if it carries a
            // msg. A refusal keeps its own msg, unless that is empty.
            if (isAccepted(answer) || msg.empty())
                msg = *RequestLayer::showErrorInfoWithStatusCode(static_cast<int>(os::net::Error::unknown));
            if (failure) failure(msg);
            return;
        }
        if (rows->empty()) {
            if (empty) empty();
        } else if (success) {
            success(*rows);
        }
    };
    KXMVNetworkManager::PostWithURL(KXPropsRequest::gameServer(path), fields, drawn, std::move(failure));
}

void claim(std::string_view path, Json fields, KXEventHandleViewModel::Answer success,
           KXEventHandleViewModel::Failure failure) {
    const auto claimed = [success = std::move(success)](const Json& answer) {
        // A refused claim ends here with its message shown, and neither callback is called;
        // failure is left to the request itself.
        if (!isAccepted(answer)) return KXPropsRequest::showMessageOf(answer);
        KXPropsRequest::showMessage("领取成功");
        if (success) success(answer);
    };
    KXMVNetworkManager::PostWithURL(KXPropsRequest::gameServer(path), fields, claimed, std::move(failure));
}

}  // namespace

void KXEventHandleViewModel::getpropWelfareWithMenuID(const std::string& menuID, const std::string& turnTime,
                                                      const Role& infoModel, const std::string& url,
                                                      Rows success, Failure failure, Empty empty) {
    // The caller chooses the path, and turnTime fills the last form field, which the next draw
    // fixes at "1".
    draw(url, KXPropsRequest::signedForm(infoModel, menuID, "1", turnTime), std::move(success),
         std::move(failure), std::move(empty));
}

void KXEventHandleViewModel::getpropBugWelfareWithMenuID(const std::string& menuID, const Role& infoModel,
                                                         Rows success, Failure failure, Empty empty) {
    draw("/getprop/bug", KXPropsRequest::signedForm(infoModel, menuID, "1", "1"), std::move(success),
         std::move(failure), std::move(empty));
}

void KXEventHandleViewModel::getsuperpropWelfareWithMID(const std::string& mid, const Role& infoModel,
                                                        Answer success, Failure failure) {
    // The menu number is fixed at "13", and mid travels in the last field.
    claim("/getprop/superprop", KXPropsRequest::signedForm(infoModel, "13", "1", mid), std::move(success),
          std::move(failure));
}

void KXEventHandleViewModel::getpropBugsnumWithID(const std::string& ID, const Role& infoModel,
                                                  Answer success, Failure failure) {
    // Here ID takes the field after the menu number, which the other requests fix at "1".
    claim("/getprop/bugsnum", KXPropsRequest::signedForm(infoModel, "15", ID, "1"), std::move(success),
          std::move(failure));
}

}  // namespace kx
