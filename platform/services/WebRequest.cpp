/*
 * Runs one HTTP request through curl's non-blocking multi interface, moved along by whoever polls
 * it. The constructors hand the address and an optional form body to Start, which sets up a
 * Transfer or records an error at once. Poll then lets curl do what it can without waiting, while
 * Receive gathers the reply. Each way to end a transfer goes through Finish, which sets the error
 * and drops the Transfer, so a null `_transfer` means the request is over.
 */
#include "platform/services/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Text.h"
#include "platform/services/Device.h"
#include "platform/services/Settings.h"

namespace pelto {
namespace {

constexpr long MostRedirects = 5;
constexpr float ShortestTimeout = 0.001f;  ///< Seconds. To curl, 0 means for ever.
constexpr float LongestTimeout = 3600;

}  // namespace

struct WebRequest::Transfer {
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();

    // The easy handle has to leave the multi handle before either is cleaned up, also when a
    // request is given up halfway.
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }
};

WebRequest::WebRequest(const std::string& url) {
    Start(url, nullptr);
}

// Pairs are joined as in `a=1&b=x%20y`. An empty form still passes a body, so it is sent as a
// POST.
WebRequest::WebRequest(const std::string& url, const Form& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        body += Concat(body.empty() ? "" : "&", Escape(name), '=', Escape(value));
    }
    Start(url, &body);
}

WebRequest::~WebRequest() = default;

std::string WebRequest::Escape(std::string_view text) {
    // To curl a length of 0 means "measure it yourself", which would read past a view that has no
    // terminator.
    if (text.empty()) {
        return {};
    }
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

void WebRequest::Start(const std::string& url, const std::string* body) {
    if (!Device::IsNetworkReachable()) {
        _error = "The network is off";
        return;
    }
    _transfer = std::make_unique<Transfer>();
    CURL* easy = _transfer->easy;
    const float timeout = std::clamp(Settings::Current().web_timeout, ShortestTimeout, LongestTimeout);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MostRedirects);
    // Rounded up to whole milliseconds, so that the shortest timeout cannot become 0.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(timeout * 1000)));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Giving up must not wait for a name that is still being looked up.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (body) {
        // curl takes its own copy, as the body is a local of the constructor and is gone before
        // the first Poll.
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body->c_str());
    }
    if (curl_multi_add_handle(_transfer->multi, easy) != CURLM_OK) {
        Finish(CURLE_FAILED_INIT);
    }
}

bool WebRequest::Poll() {
    if (!_transfer) {
        return true;
    }
    int count = 0;
    if (curl_multi_perform(_transfer->multi, &count) != CURLM_OK) {
        Finish(CURLE_RECV_ERROR);
    } else if (const CURLMsg* outcome = curl_multi_info_read(_transfer->multi, &count)) {
        // The result is passed by value, since Finish frees the handles that own this message.
        Finish(outcome->data.result);
    }
    return !_transfer;
}

// Reads the status before the handles go. A status counts only when the transfer itself worked:
// 204 / 100 is 2 and passes, 404 / 100 is 4 and fails.
void WebRequest::Finish(int result) {
    long status = 0;
    curl_easy_getinfo(_transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_WRITE_ERROR) {
        _error = "The reply is too large";
    } else if (result != CURLE_OK) {
        _error = curl_easy_strerror(static_cast<CURLcode>(result));
    } else if (status / 100 != 2) {
        _error = Concat("The server answered with status ", status);
    }
    _transfer.reset();
}

// curl calls this for each piece of the reply. A piece that would pass the limit is refused whole,
// which ends the transfer with the write error that Finish reports as too large.
std::size_t WebRequest::Receive(const char* data, std::size_t, std::size_t size, void* request) {
    std::string& text = static_cast<WebRequest*>(request)->_text;
    if (text.size() + size > MaxReplyBytes) {
        return CURL_WRITEFUNC_ERROR;
    }
    text.append(data, size);
    return size;
}

}  // namespace pelto
