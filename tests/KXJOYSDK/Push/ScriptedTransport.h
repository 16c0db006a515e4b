/*
 * Stands in for the network under the push channel: opening a connection records a script, through
 * which a test raises events and reads what was sent. The script is shared between the transport
 * and the connection handed to the channel, so it can still be inspected after the channel has
 * dropped that connection. State changes at once, while the events follow as main queue tasks, so
 * a test must serve the queue before it looks for their effect.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Push/KXMVSocketTransport.h"
#include "os/dispatch/Queue.h"

namespace kx::test {

/// Connections that do what the test tells them, with no socket under them. Main thread only.
class ScriptedTransport : public KXMVSocketTransport {
public:
    using ReadyState = os::net::WebSocket::ReadyState;

    struct Script {
        std::string url;
        os::net::WebSocket::Events events;
        ReadyState state = ReadyState::connecting;
        std::vector<std::string> sent;
        bool closeAsked = false;
        bool released = false;  ///< by the utility; it hears nothing more

        // Like a WebSocket's, the events come as tasks of the main queue.
        void open() {
            state = ReadyState::open;
            deliver([this] { events.opened(); });
        }
        void fail() {
            state = ReadyState::closed;
            deliver([this] { events.failed(os::net::Error::cannotConnect); });
        }
        void receive(std::string text) {
            deliver([this, text = std::move(text)] { events.message(text); });
        }

    private:
        void deliver(std::function<void()> event) {
            // The flag is read when the task runs, not when it is queued, so an event already
            // waiting is dropped if the connection goes first. The task holds a bare pointer; the
            // transport's list of scripts keeps the object alive.
            os::dispatch::mainQueue().async([this, event = std::move(event)] {
                if (!released) event();
            });
        }
    };

    std::unique_ptr<KXMVSocketConnection> open(const std::string& url,
                                               os::net::WebSocket::Events events) override {
        // The braces fill the first two members by position, so url and events must stay first and
        // in this order.
        auto script = std::make_shared<Script>(Script{url, std::move(events)});
        scripts.push_back(script);
        return std::make_unique<Connection>(std::move(script));
    }

    // Needs at least one opened connection, since back() on an empty vector is undefined.
    Script& last() { return *scripts.back(); }

    std::vector<std::shared_ptr<Script>> scripts;

private:
    class Connection : public KXMVSocketConnection {
    public:
        explicit Connection(std::shared_ptr<Script> script) : script_(std::move(script)) {}
        ~Connection() override { script_->released = true; }

        ReadyState readyState() const override { return script_->state; }
        bool send(std::string text) override {
            if (script_->state != ReadyState::open) return false;
            script_->sent.push_back(std::move(text));
            return true;
        }
        bool ping() override { return script_->state == ReadyState::open; }
        void close() override {
            script_->closeAsked = true;
            // No event follows a close; the script rests in closing until the test moves it on.
            if (script_->state != ReadyState::closed) script_->state = ReadyState::closing;
        }

    private:
        std::shared_ptr<Script> script_;
    };
};

}  // namespace kx::test
