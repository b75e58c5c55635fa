#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelto {

/// One HTTP request that never blocks: call `Poll` every frame until it is done. Destroying it gives the request up.
/// It fails when the network is off, after the settings' `web_timeout`, and on a reply beyond `MaxReplyBytes`.
class WebRequest {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::size_t MaxReplyBytes = 8 << 20;

    /// A GET.
    explicit WebRequest(const std::string& url);
    /// A POST.
    WebRequest(const std::string& url, const Form& form);
    ~WebRequest();

    /// Makes a text safe as one part of a path or a query.
    static std::string Escape(std::string_view text);

    /// True once it has ended, well or badly.
    bool Poll();
    /// Empty unless it failed. Any status but a success is a failure.
    const std::string& Error() const { return _error; }
    const std::string& Text() const { return _text; }

private:
    struct Transfer;

    void Start(const std::string& url, const std::string* body);
    void Finish(int result);
    static std::size_t Receive(const char* data, std::size_t, std::size_t size, void* request);

    std::unique_ptr<Transfer> _transfer;  ///< Null once it has ended.
    std::string _text;
    std::string _error;
};

}  // namespace pelto
