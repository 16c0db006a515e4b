#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVEnterModel.h"
#include "os/foundation/Value.h"

/// The platform core's readers of server answers: the answer in, what the core acts on out. They touch
/// nothing else, so that any answer a server may send can be tried on them.
namespace kx {

/// Whether a server answer's "code" is 200, as a number or as a text.
inline bool isAccepted(const os::Json& answer) {
    return os::textOf(answer, "code") == "200";
}

/// An id from a server answer: a text of up to 128 bytes, or an integer as text. Empty for anything
/// else, so that an object or an array never passes for one.
std::string idOf(const os::Json& object, std::string_view key);

/// The notice of an init answer, shown at start-up.
struct StartUpNotice {
    /// "1" a text, "2" a web page at `url`, "3" a text that ends in a link.
    std::string type;
    std::string title;
    std::string content;
    std::string url;
    /// For a type "3": the text before the link, the link's text and its address, from `url`'s JSON.
    std::string linkLead;
    std::string linkText;
    std::string linkUrl;

    bool operator==(const StartUpNotice&) const = default;
};

struct InitAnswer {
    /// Logins go through the alt-account list.
    bool altAccounts = false;
    /// Only a notice with a title is shown.
    std::optional<StartUpNotice> notice;

    bool operator==(const InitAnswer&) const = default;
};

/// Nothing unless accepted.
std::optional<InitAnswer> readInit(const os::Json& answer);
/// The notice under the answer's "data", with or without a title.
StartUpNotice readStartUpNotice(const os::Json& answer);

struct LoginAnswer {
    bool accepted = false;
    /// A refusal's text for the player.
    std::string message;
    /// Set only when accepted with an id and a token of at least six characters.
    std::optional<std::string> superUserId;
    std::string token;

    bool operator==(const LoginAnswer&) const = default;
};

LoginAnswer readLogin(const os::Json& answer);

/// The server-entry check: whether the player may enter, and else the text to show.
struct EntryAnswer {
    bool accepted = false;
    std::string message;

    bool operator==(const EntryAnswer&) const = default;
};

EntryAnswer readEntry(const os::Json& answer);

/// A role report: the platform's role id, empty when refused or when the answer has none.
struct RoleAnswer {
    bool accepted = false;
    std::string superRoleId;

    bool operator==(const RoleAnswer&) const = default;
};

RoleAnswer readRole(const os::Json& answer);

struct OrderAnswer {
    /// Accepted with an order id: without one the player would pay for an order nobody finds again.
    bool payable = false;
    std::string orderId;
    /// Paid on the web sheet rather than through the channel.
    bool byWeb = false;
    /// What an order that is not payable shows.
    std::string failureText;

    bool operator==(const OrderAnswer&) const = default;
};

OrderAnswer readOrder(const os::Json& answer);

/// The order check: paid or not; nothing when the answer says nothing of the order (a gateway's page).
std::optional<bool> readOrderCheck(const os::Json& answer);

/// The notice behind the age badge. Nothing unless accepted.
struct Notice {
    std::string title;
    std::string content;

    bool operator==(const Notice&) const = default;
};

std::optional<Notice> readNotice(const os::Json& answer);

/// A list of server openings: the rows under "resultOpenList" and the summary's background. Nothing
/// unless accepted; the rows are null or an array, whatever the answer held.
struct OpeningsAnswer {
    os::Json rows;
    std::string imageUrl;

    bool operator==(const OpeningsAnswer&) const = default;
};

std::optional<OpeningsAnswer> readOpenings(const os::Json& answer);
/// The same from an accepted answer's "data".
OpeningsAnswer readOpeningList(const os::Json& data);

/// The alt accounts with a user id, empty unless accepted.
std::vector<KXMVEnterModel> readAltAccounts(const os::Json& answer);

}  // namespace kx
