#pragma once

#include <string>

namespace pelto {

/// A web server for one request at a time, on a free port of this machine. It works only when `Serve` is called.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Address() const;
    /// Until this is called it answers nothing.
    void ReplyWith(int status, const std::string& body);
    /// Does what can be done without waiting.
    void Serve();
    /// The last request, head and body.
    const std::string& Request() const { return _request; }

private:
    bool HasWholeRequest() const;

    int _listener;
    int _client = -1;
    int _port = 0;
    std::string _request;
    std::string _reply;
    std::size_t _sent = 0;
};

}  // namespace pelto
