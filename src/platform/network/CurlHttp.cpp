/*
 * Runs a request as a transfer with libcurl handles of its own, without blocking. The constructor
 * sets the options, `Work` moves the transfer on and tells whether it has ended, and `Receive`
 * gathers the reply in `body`. A failure is left as text in `error`. Nothing is sent until the
 * first `Work`, so `Sign` can still change the options after the constructor.
 */
#include "platform/network/CurlHttp.h"

#include <curl/curl.h>

namespace {

constexpr long BUFFER_BYTES = 512 << 10;
constexpr long MOST_REDIRECTIONS = 5;
constexpr char SHA256_OF_NOTHING[] = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

class CurlTransfer final : public Transfer {
public:
    explicit CurlTransfer(const HttpRequest& request) : Transfer(request.leastBytes), mostBytes(request.mostBytes) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https,file");
        // A request may name a local file, but a redirection may not lead to one.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MOST_REDIRECTIONS);
        Set(CURLOPT_FAILONERROR, 1L);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Giving a request up must not wait for a name server that does not answer.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_NOPROXY, "localhost,127.0.0.1");
        Set(CURLOPT_BUFFERSIZE, BUFFER_BYTES);
        Set(CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        // Copied by libcurl, because the encoded text is gone at the end of this line. It also
        // makes the request a POST.
        if (request.form) Set(CURLOPT_COPYPOSTFIELDS, Encoded(*request.form).c_str());
        curl_multi_add_handle(multi, easy);
    }

    ~CurlTransfer() override {
        // The order matters: the easy handle leaves the multi handle before either is cleaned up,
        // and the headers, which libcurl does not copy, are freed last.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }

    void Sign(const Signature& signature) {
        // This libcurl leaves out the header with the payload's hash, which the service insists on.
        headers = curl_slist_append(headers, (std::string("x-amz-content-sha256: ") + SHA256_OF_NOTHING).c_str());
        Set(CURLOPT_HTTPHEADER, headers);
        Set(CURLOPT_AWS_SIGV4, ("aws:amz:" + signature.region + ":s3").c_str());
        Set(CURLOPT_USERNAME, signature.accessKey.c_str());
        Set(CURLOPT_PASSWORD, signature.secretKey.c_str());
        // A redirection is not followed; `Work` reports its status, such as 301, as an error.
        Set(CURLOPT_FOLLOWLOCATION, 0L);
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        // Passed on as a C variadic argument, so the type must be the one that the option expects:
        // `1L` and not `1`.
        curl_easy_setopt(easy, option, value);
    }

    std::string Escaped(const std::string& text) const {
        const std::unique_ptr<char, void (*)(void*)> escaped(
            curl_easy_escape(easy, text.data(), static_cast<int>(text.size())), curl_free);
        return escaped.get();
    }

    // The fields a = "1 2" and b = "x" become "a=1%202&b=x".
    std::string Encoded(const Form& form) const {
        std::string encoded;
        for (const auto& [name, value] : form)
            encoded += (encoded.empty() ? "" : "&") + Escaped(name) + "=" + Escaped(value);
        return encoded;
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* receiver) {
        auto& self = *static_cast<CurlTransfer*>(receiver);
        // With a limit of 100 bytes and 90 held, a piece of 20 is refused. Returning less than
        // `count` makes libcurl end the transfer.
        if (static_cast<std::int64_t>(self.body.size() + count) > self.mostBytes) {
            self.error = "the reply is too long";
            return 0;
        }
        self.body.append(bytes, count);
        return count;
    }

    bool Work() override {
        int left = 0;
        curl_multi_perform(multi, &left);
        const CURLMsg* message = curl_multi_info_read(multi, &left);
        if (!message) return false;

        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (status >= 300) error = "HTTP status " + std::to_string(status);
        // A text from `Receive` or from the status says more than libcurl's own, so it is kept.
        if (error.empty() && message->data.result != CURLE_OK) error = curl_easy_strerror(message->data.result);
        return true;
    }

    std::int64_t mostBytes;
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    curl_slist* headers = nullptr;
};

}  // namespace

std::unique_ptr<Transfer> CurlHttp::Send(const HttpRequest& request) { return std::make_unique<CurlTransfer>(request); }

std::unique_ptr<Transfer> CurlHttp::SendSigned(const HttpRequest& request, const Signature& signature) {
    auto transfer = std::make_unique<CurlTransfer>(request);
    transfer->Sign(signature);
    return transfer;
}
