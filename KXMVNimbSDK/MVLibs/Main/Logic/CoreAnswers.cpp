#include "KXMVNimbSDK/MVLibs/Main/Logic/CoreAnswers.h"

#include <algorithm>

#include "os/foundation/Text.h"

namespace kx {
namespace {

using os::field;
using os::Json;
using os::textOf;

constexpr size_t kMaxIdBytes = 128;
// A missing token reads "(null)", which is long enough to pass for one.
constexpr size_t kShortestToken = 6;

}  // namespace

std::string idOf(const Json& object, std::string_view key) {
    const auto& id = field(object, key);
    if (id.is_number_integer()) return textOf(id);
    if (!id.is_string() || id.get_ref<const std::string&>().size() > kMaxIdBytes) return {};
    return id.get<std::string>();
}

StartUpNotice readStartUpNotice(const Json& answer) {
    const auto& notice = field(field(answer, "data"), "notice_data");
    StartUpNotice read{.type = textOf(notice, "notice_type"),
                       .title = textOf(notice, "notice_title"),
                       .content = textOf(notice, "notice_content"),
                       .url = textOf(notice, "notice_url")};
    if (read.type == "3") {
        const auto parts = os::parseJson(read.url);
        read.linkLead = textOf(parts, "content");
        read.linkText = textOf(parts, "url_content");
        read.linkUrl = textOf(parts, "url");
    }
    return read;
}

std::optional<InitAnswer> readInit(const Json& answer) {
    if (!isAccepted(answer)) return std::nullopt;
    InitAnswer read{.altAccounts = textOf(field(answer, "data"), "extend_status") == "1"};
    auto notice = readStartUpNotice(answer);
    if (!notice.title.empty() && notice.title != "(null)") read.notice = std::move(notice);
    return read;
}

LoginAnswer readLogin(const Json& answer) {
    if (!isAccepted(answer)) return {.message = textOf(answer, "msg")};
    const auto& data = field(answer, "data");
    LoginAnswer read{.accepted = true, .token = textOf(data, "token")};
    const auto superUserId = idOf(data, "super_user_id");
    if (!os::isBlank(superUserId) && !os::isBlank(read.token) &&
        os::text::codePoints(read.token).size() >= kShortestToken)
        read.superUserId = superUserId;
    return read;
}

EntryAnswer readEntry(const Json& answer) {
    if (isAccepted(answer)) return {.accepted = true};
    return {.message = textOf(answer, "msg")};
}

RoleAnswer readRole(const Json& answer) {
    if (!isAccepted(answer)) return {};
    return {.accepted = true, .superRoleId = idOf(field(answer, "data"), "role_id")};
}

OrderAnswer readOrder(const Json& answer) {
    const auto& data = field(answer, "data");
    OrderAnswer read{.orderId = idOf(data, "order_id"), .byWeb = textOf(data, "extend_status") == "1"};
    read.payable = isAccepted(answer) && !os::isBlank(read.orderId);
    if (!read.payable) read.failureText = isAccepted(answer) ? "服务器异常！" : textOf(answer, "msg");
    return read;
}

std::optional<bool> readOrderCheck(const Json& answer) {
    if (field(answer, "code").is_null()) return std::nullopt;
    return isAccepted(answer);
}

std::optional<Notice> readNotice(const Json& answer) {
    if (!isAccepted(answer)) return std::nullopt;
    const auto& data = field(answer, "data");
    return Notice{.title = textOf(data, "title"), .content = textOf(data, "content")};
}

OpeningsAnswer readOpeningList(const Json& data) {
    const auto& rows = field(data, "resultOpenList");
    return {.rows = rows.is_array() ? rows : Json(), .imageUrl = textOf(data, "imgUrl")};
}

std::optional<OpeningsAnswer> readOpenings(const Json& answer) {
    if (!isAccepted(answer)) return std::nullopt;
    return readOpeningList(field(answer, "data"));
}

std::vector<KXMVEnterModel> readAltAccounts(const Json& answer) {
    if (!isAccepted(answer)) return {};
    auto accounts = os::model::arrayFromJson<KXMVEnterModel>(field(answer, "data"));
    // Entering with one of these would tell the game of a login without a user.
    std::erase_if(accounts, [](const KXMVEnterModel& account) {
        return os::isBlank(account.super_user_id) || account.super_user_id.size() > kMaxIdBytes;
    });
    return accounts;
}

}  // namespace kx
