// Reads arbitrary frames from a push server, after a sound opening handshake, with the client's limits,
// and hands every message to the push channel. The frames come again and again, as a flooding server
// sends them, and every message leaves the channel as it was.

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/_experimental/test/stream.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>

#include "KXJOYSDK/MVLibs/Main/Push/KXMVSocketMachine.h"
#include "fuzz/Require.h"

using fuzz::require;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace machine = kx::KXMVSocketMachine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    boost::asio::io_context context;
    websocket::stream<beast::test::stream> client(context), server(context);
    client.next_layer().connect(server.next_layer());
    // As os::net::WebSocket reads; the push channel cuts texts shorter still.
    client.read_message_max(16 << 20);
    size_t controlFrames = 0;
    client.control_callback([&](websocket::frame_type, beast::string_view) { ++controlFrames; });

    beast::error_code shaken;
    client.async_handshake("127.0.0.1", "/webSocket", [&](beast::error_code error) { shaken = error; });
    server.async_accept([](beast::error_code) {});
    context.run();
    require(!shaken, "the handshake succeeds");

    // The server's side writes the bytes as they are, over and over, and ends the connection.
    const size_t copies = size == 0 ? 1 : std::clamp<size_t>((size_t{256} << 10) / size, 1, 64);
    for (size_t copy = 0; copy < copies; ++copy)
        boost::asio::write(server.next_layer(), boost::asio::buffer(data, size));
    server.next_layer().close();

    machine::State state;
    state = machine::next(state, machine::Event::open("ws://127.0.0.1:9999/webSocket")).first;
    state = machine::next(state, machine::Event::opened(state.connection)).first;
    beast::flat_buffer buffer;
    for (beast::error_code error; !error;) {
        client.async_read(buffer, [&](beast::error_code read, size_t) { error = read; });
        context.restart();
        context.run();
        if (error) break;
        const auto text = beast::buffers_to_string(buffer.data());
        buffer.clear();
        const auto [after, actions] = machine::next(state, machine::Event::message(state.connection, text));
        require(after == state, "a message leaves the connection as it is");
        require(actions.size() == 1, "a message is handed on or dropped");
    }
    require(controlFrames <= copies * size / 2, "every control frame takes bytes");
    return 0;
}
