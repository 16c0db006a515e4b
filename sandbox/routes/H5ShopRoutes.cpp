/*
 * Serves the H5 shop: one page with its script, and the endpoint that reads the player's info for
 * it. The page is a template whose %LAYOUT%, %FLOOD% and %GOODS% marks shopPage() fills from the
 * request and the fixture. Once loaded, the page posts "webDidLoad" to the SDK; the SDK answers
 * through CallbackFromIOS with base64 of a JSON object, whose "action" decides what the page does.
 * For "getSuperUserInfo" the page passes the encrypted data on to "/super-mall/user" unread and
 * shows the fields that userInfo() returns.
 */
#include "os/foundation/Text.h"
#include "sandbox/routes/Route.h"

namespace sandbox {
namespace {

// The H5 site's shop. It talks to the SDK only through its script handler and CallbackFromIOS, and
// keeps what it was told in `replies`, for tests. Every control has an id, for tests and people alike.
constexpr std::string_view kShopPage = R"HTML(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>超级商城</title>
<style>
  html, body { margin: 0; height: 100%; background: transparent; font-family: sans-serif; }
  body { display: flex; align-items: center; justify-content: center; }
  .panel { box-sizing: border-box; width: min(92vw, 520px); max-height: 92vh; overflow: auto; padding: 14px 18px;
           border-radius: 12px; background: #fff8ef; color: #5a3b2e; box-shadow: 0 4px 18px rgba(0, 0, 0, 0.35); }
  .portrait .panel { width: 90vw; }
  header { display: flex; align-items: center; justify-content: space-between; }
  h1 { margin: 0; font-size: 20px; color: #c0392b; }
  button { font-size: 15px; border: none; border-radius: 16px; padding: 6px 16px; color: #fff; background: #e67e22; }
  #back { background: #95a5a6; }
  .line { margin: 6px 0; font-size: 14px; }
  .good { display: flex; align-items: center; justify-content: space-between; margin: 8px 0; padding: 8px 10px;
          border-radius: 8px; background: #fdebd0; }
  #result { font-weight: bold; min-height: 1.2em; }
  #result.paid { color: #27ae60; }
  #result.failed { color: #c0392b; }
</style></head>
<body class="%LAYOUT%"><div class="panel">
  <header><h1>超级商城</h1><button id="back">返回游戏</button></header>
  <p class="line" id="user">正在读取玩家信息…</p>
  <p class="line" id="index"></p>
  <div id="goods"></div>
  <p class="line" id="result"></p>
</div>
<script>
const goods = %GOODS%;
const replies = [];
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
  const answer = await fetch('/super-mall/user', {method: 'POST', headers: {'Content-Type': 'application/json'},
                                                  body: encrypted}).then(r => r.json()).catch(() => null);
  if (!answer || String(answer.code) !== '200') {
    $('user').textContent = '玩家信息无效' + (answer && answer.msg ? '：' + answer.msg : '');
    return;
  }
  const user = answer.data;
  $('user').dataset.userId = user.userId;
  $('user').dataset.roleId = user.roleId;
  $('user').textContent = '玩家 ' + user.userId + ' · 角色 ' + user.roleName + '（' + user.roleId + '） · ' +
                          (user.serviceName || '');
}

window.CallbackFromIOS = base64 => {
  const reply = decode(base64);
  replies.push(reply);
  switch (reply.action) {
    case 'getSuperUserInfo':
      showUser(reply.data);
      break;
    case 'goto_index':
      sessionStorage.setItem('index', reply.data);
      $('index').textContent = '页面 ' + reply.data;
      break;
    case 'pay_success':
      $('result').textContent = '支付成功';
      $('result').className = 'paid';
      break;
    case 'pay_fail':
      $('result').textContent = '支付失败';
      $('result').className = 'failed';
      break;
  }
};

for (const good of goods) {
  const row = document.createElement('div');
  row.className = 'good';
  row.innerHTML = '<span></span><button></button>';
  row.firstChild.textContent = good.goodName + ' ¥' + good.money;
  row.lastChild.id = 'buy-' + good.goodId;
  row.lastChild.textContent = '购买';
  row.lastChild.addEventListener('click', () => {
    $('result').textContent = '';
    post('pay_action', JSON.stringify(good));
  });
  $('goods').appendChild(row);
}
$('back').addEventListener('click', () => post('back_action'));

// A page loaded again asks for the page it showed.
window.addEventListener('load', () => post('webDidLoad', sessionStorage.getItem('index') ?? undefined));

// The fixture may make the page hostile: once loaded, it posts as fast as it can, among its noise
// messages of 1 MiB, purchases and page loads, and then sets `flooded`.
const flood = %FLOOD%;
if (flood) window.addEventListener('load', () => {
  const big = 'x'.repeat(1 << 20);
  const every = count => Math.max(1, Math.floor(flood.messages / Math.max(1, count)));
  for (let i = 0; i < flood.messages; ++i) {
    post('noise', i % every(flood.big) === 0 ? big : String(i));
    if (i % every(flood.pays) === 0) post('pay_action', JSON.stringify(goods[0]));
    if (i % every(flood.loads) === 0) post('webDidLoad');
  }
  window.flooded = true;
});
</script></body></html>
)HTML";

Response shopPage(const Request& request, os::Json& state) {
    // The class chosen here is what the page's ".portrait .panel" style looks for. Only "1" gives
    // landscape; every other value gives portrait.
    auto page = os::text::replaceAll(std::string(kShopPage), "%LAYOUT%",
                                     request.field("ostype") == "1" ? "landscape" : "portrait");
    // Written into a script: "<" is escaped so that no text of the fixture can close it.
    const auto goods =
        os::text::replaceAll(os::jsonText(os::field(state["h5_shop"], "goods")), "<", "\\u003c");
    // The value becomes the script's `flood` constant, and null switches the flood off. Its "big",
    // "pays" and "loads" are spread over "messages": with 1000 messages and 10 pays, every 100th
    // message is followed by a purchase, at 0, 100 and so on up to 900.
    page = os::text::replaceAll(page, "%FLOOD%", os::jsonText(os::field(state["h5_shop"], "flood")));
    // The goods go in last, so a good whose name holds "%FLOOD%" or "%LAYOUT%" is shown as written
    // and not filled in. In JSON a "<" can only stand inside a string, where the script reads the
    // escape as the same character.
    return Response::html(os::text::replaceAll(page, "%GOODS%", goods));
}

// The page cannot read the user info it was given, so it posts it here and gets it back as plain
// JSON. The handler works on the body that request.json() yields and keeps no state.
Response userInfo(const Request& request, os::Json&) {
    const auto info = request.json();
    os::Json user = os::Json::object();
    // Only these fields are passed back, and one that the body lacks is left out instead of sent
    // as null. The page shows an empty text for a missing "serviceName".
    for (const char* key : {"userId", "roleId", "roleIdPublish", "roleName", "serviceId", "serviceName"})
        if (info.contains(key)) user[key] = info[key];
    return Response::success(user);
}

}  // namespace

// The page's path and the path in its fetch() call have to agree with this table. The second route
// takes an encrypted body, since the page forwards the SDK's data without change.
std::vector<Route> h5ShopRoutes() {
    return {
        {Form::get, "/super-mall", shopPage, {"ostype"}},
        {Form::encryptedPost, "/super-mall/user", userInfo, {"gameId", "userId", "roleId"}},
    };
}

}  // namespace sandbox
