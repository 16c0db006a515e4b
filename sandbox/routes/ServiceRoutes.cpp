#include "os/foundation/Text.h"
#include "sandbox/routes/Route.h"

namespace sandbox {
namespace {

// The customer-service site's two pages. They talk to the SDK only through the script handler
// "eventComplete" and CallbackFromIOS, and keep what they were told in `replies` and the user info
// that the site's server read in `user`, for tests. Every control has an id.
constexpr std::string_view kServicePage = R"HTML(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>客服中心</title>
<style>
  html, body { margin: 0; height: 100%; background: #fffaf2; color: #5a3b2e; font-family: sans-serif; }
  body { box-sizing: border-box; padding: 10px 14px; }
  h1 { margin: 0 0 6px; font-size: 18px; color: #b9770e; }
  .line { margin: 6px 0; font-size: 13px; }
  button { font-size: 13px; border: none; border-radius: 12px; padding: 5px 12px; margin: 4px 4px 0 0;
           color: #fff; background: #e67e22; }
</style></head>
<body>
  <h1>%TITLE%</h1>
  <p class="line" id="user">正在读取玩家信息…</p>
  <button id="activities">去看活动</button><button id="questionnaire">填写问卷</button>
<script>
const replies = [];
let user = null;
const $ = id => document.getElementById(id);

function post(action, data) {
  const message = data === undefined ? {action} : {action, data};
  window.webkit.messageHandlers.eventComplete.postMessage(JSON.stringify(message));
}

function decode(base64) {
  const bytes = Uint8Array.from(atob(base64), c => c.charCodeAt(0));
  return JSON.parse(new TextDecoder().decode(bytes));
}

// Only the site's server holds the key of the user info.
async function showUser(encrypted) {
  const answer = await fetch('/service/user', {method: 'POST', headers: {'Content-Type': 'application/json'},
                                               body: encrypted}).then(r => r.json()).catch(() => null);
  if (!answer || String(answer.code) !== '200') {
    $('user').textContent = '玩家信息无效';
    return;
  }
  user = answer.data;
  $('user').textContent = '您好，' + user.roleName + '（' + user.serviceName + '）';
}

window.CallbackFromIOS = base64 => {
  const reply = decode(base64);
  replies.push(reply);
  if (reply.action === 'getSuperUserInfo') showUser(reply.data);
};

$('activities').addEventListener('click', () => post('jumpActivities', '6'));
$('questionnaire').addEventListener('click', () => post('jumpQuestionnaire'));
window.addEventListener('load', () => post('webDidLoad'));
</script></body></html>
)HTML";

Response servicePage(std::string_view title) {
    return Response::html(os::text::replaceAll(std::string(kServicePage), "%TITLE%", std::string(title)));
}

/// Hands back what the user info holds, so that the page and the tests see what the site read.
Response userInfo(const Request& request, os::Json&) {
    return Response::success(request.json());
}

}  // namespace

std::vector<Route> serviceRoutes() {
    return {
        {Form::get, "/service/index", [](const Request&, os::Json&) { return servicePage("客服中心"); }},
        {Form::get, "/service/notice", [](const Request&, os::Json&) { return servicePage("消息通知"); }},
        {Form::encryptedPost, "/service/user", userInfo, {"gameId", "roleId", "roleIdPublish"}},
    };
}

}  // namespace sandbox
