#pragma once

// What the push channel tells, on the default notification center and the main queue. A game may
// observe them too.
namespace kx {

inline constexpr char kKXWebSocketDidOpenNote[] = "kKXWebSocketDidOpenNote";
/// The peer or the network closed the connection; a close of our own is not told.
inline constexpr char kKXWebSocketDidCloseNote[] = "kKXWebSocketDidCloseNote";
/// The user info is the message that arrived, always a JSON object, parsed.
inline constexpr char kKXWebSocketdidReceiveMessageNote[] = "kKXWebSocketdidReceiveMessageNote";
/// Never posted; the name is there for the game.
inline constexpr char kKXNeedPayOrderNote[] = "kKXNeedPayOrderNote";

}  // namespace kx
