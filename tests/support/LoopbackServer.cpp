/*
 * Accepts a connection, gathers its request and sends a prepared reply, all on non-blocking
 * sockets, so that one thread can run both the client and the server. A caller repeats `Serve`
 * until the exchange is over, since each call moves only the bytes that are ready.
 */
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/base/Text.h"

namespace pelto {

LoopbackServer::LoopbackServer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The address still holds port 0, so the system picks a free one, and `getsockname` reads it
    // back for `Address`.
    EXPECT_TRUE(bind(_listener, generic, size) == 0 && listen(_listener, 1) == 0 &&
                getsockname(_listener, generic, &size) == 0);
    _port = ntohs(address.sin_port);
}

LoopbackServer::~LoopbackServer() {
    close(_client);
    close(_listener);
}

std::string LoopbackServer::Address() const {
    return Concat("http://127.0.0.1:", _port);
}

void LoopbackServer::ReplyWith(int status, const std::string& body) {
    _reply = Concat("HTTP/1.1 ", status, " Status\r\nContent-Length: ", body.size(), "\r\n\r\n", body);
}

void LoopbackServer::Serve() {
    if (const int client = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK); client >= 0) {
        close(std::exchange(_client, client));
        _request.clear();
        _sent = 0;
    }
    char buffer[4096];
    // Ends at 0 when the client has closed its side, or at -1 when nothing more has arrived yet.
    for (ssize_t size; (size = read(_client, buffer, sizeof buffer)) > 0;) {
        _request.append(buffer, size);
    }
    if (HasWholeRequest() && _sent < _reply.size()) {
        // A full socket buffer gives -1, which must not move `_sent` backwards.
        _sent += std::max<ssize_t>(0, send(_client, _reply.data() + _sent, _reply.size() - _sent, MSG_NOSIGNAL));
    }
}

bool LoopbackServer::HasWholeRequest() const {
    constexpr std::string_view EndOfHead = "\r\n\r\n";
    constexpr std::string_view LengthKey = "Content-Length: ";
    const std::size_t head = _request.find(EndOfHead);
    const std::size_t length = _request.find(LengthKey);
    if (head == std::string::npos) {
        return false;
    }
    // Without the key, `length` is `npos`, which is not below `head`, so the body counts as empty.
    const std::size_t body = length < head ? std::stoul(_request.substr(length + LengthKey.size())) : 0;
    return _request.size() >= head + EndOfHead.size() + body;
}

}  // namespace pelto
