/*
 * Builds the signed fields of the props requests, joins paths to the game server's address and
 * shows messages. Both forms start from the same common fields and add an MD5 signature over some
 * of the values plus the key from the settings, which is not itself among the fields. The class
 * keeps no state, so each call stands alone.
 */
#include "KXJOYSDK/MVLibs/Main/Logic/KXPropsRequest.h"

#include "KXJOYSDK/MVLibs/Main/Logic/KXMVDataFormat.h"
#include "KXJOYSDK/MVLibs/Main/Other/Categories/DRNDictionary.h"
#include "common/Settings.h"
#include "os/foundation/Files.h"
#include "os/ui/ProgressHUD.h"

namespace kx {
namespace {

// Built member by member: a list of pairs would first be copied and looked through for its shape.
os::Json commonFields(const KXJSuperRoleModel& role, const std::string& gameID, const std::string& random) {
    // The value must start as an object, since get_ref throws for another type.
    os::Json fields(os::Json::value_t::object);
    auto& members = fields.get_ref<os::Json::object_t&>();
    members.emplace("game_id", gameID);
    // "role_id" carries superrole_id, while role_id itself goes out as "player_id".
    members.emplace("role_id", role.superrole_id);
    members.emplace("role_name", role.role_name);
    members.emplace("server_id", role.service_id);
    members.emplace("platform_id", role.platform_id);
    members.emplace("super_user_id", role.super_user_id);
    members.emplace("player_id", role.role_id);
    members.emplace("random", random);
    return fields;
}

// The signed text in one piece, without the copies of a chain of additions.
std::string md5(std::initializer_list<std::string_view> parts) {
    // The parts are joined in the given order with nothing between them. They are views, so their
    // strings must live until this call returns; temporaries in the caller's argument list do.
    std::string text;
    size_t length = 0;
    for (const auto part : parts) length += part.size();
    text.reserve(length);
    for (const auto part : parts) text.append(part);
    return KXMVDataFormat::KXMVMD5WithNSString(text);
}

}  // namespace

os::Json KXPropsRequest::signedForm(const KXJSuperRoleModel& role, std::string_view menuID,
                                    std::string_view goodID, std::string_view remarks) {
    // Named so that it lasts until the function returns and spans the reads below; an unnamed
    // object would end with its own statement.
    const os::files::FolderWatch::ReadingTogether together;
    const auto gameID = KXMVDataFormat::KXMVGetGameID();
    // Drawn once per form, because the field and the signature must hold the same string.
    const auto random = KXMVDataFormat::KXMVMD5GetRandomStr();
    auto fields = commonFields(role, gameID, random);
    fields["menu_id"] = menuID;
    fields["good_id"] = goodID;
    fields["remarks"] = remarks;
    // The order of the parts decides the digest: menu "3" and good "12" make the signed text start
    // with "312". The role name is sent but not signed.
    fields["sign"] = md5({menuID, goodID, role.platform_id, role.super_user_id, role.superrole_id, role.role_id,
                          role.service_id, gameID, remarks, random, settings::propsSignKey()});
    return fields;
}

os::Json KXPropsRequest::shortSignedForm(const KXJSuperRoleModel& role) {
    const os::files::FolderWatch::ReadingTogether together;
    const auto gameID = KXMVDataFormat::KXMVGetGameID();
    const auto random = KXMVDataFormat::KXMVMD5GetRandomStr();
    auto fields = commonFields(role, gameID, random);
    fields["remarks"] = "1";
    // The same order as in signedForm(), without the menu and the good. The "1" must stay equal to
    // the "remarks" field above.
    fields["sign"] = md5({role.platform_id, role.super_user_id, role.superrole_id, role.role_id, role.service_id,
                          gameID, "1", random, settings::propsSignKey()});
    return fields;
}

// No slash is added between the two, so a path brings its own, as "/getprop/online" does.
std::string KXPropsRequest::gameServer(std::string_view path) {
    return settings::gameServerUrl() + std::string(path);
}

std::string KXPropsRequest::gameServerApi(std::string_view path) {
    return settings::gameServerUrl() + "/api/v1" + std::string(path);
}

void KXPropsRequest::showMessage(std::string text) {
    os::ui::ProgressHUD::showError(std::move(text));
}

void KXPropsRequest::showMessageOf(const os::Json& answer) {
    if (auto msg = drn_safeStringForKeyPath(answer, "msg"); !msg.empty()) showMessage(std::move(msg));
}

}  // namespace kx
