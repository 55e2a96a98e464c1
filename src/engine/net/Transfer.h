// One libcurl transfer with what all of ours share: the timeout, the certificate check and a limit on the answer.
// Private to engine/net.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include <curl/curl.h>

#include "engine/net/NetworkSettings.h"

namespace engine {

class Transfer {
public:
    /// An address that is empty, or whose scheme is not among the comma-separated `protocols`, fails unsent.
    Transfer(const std::string& address, const char* protocols);
    ~Transfer();

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// An option that the library refuses fails the transfer, as it may be the one that keeps it safe.
    template <class Value>
    void Set(CURLoption option, Value value) {
        const CURLcode result = curl_easy_setopt(_easy, option, value);
        if (result != CURLE_OK) Fail(curl_easy_strerror(result));
    }

    void LogIn(const Account& account);
    void AddHeader(const std::string& line);
    void AddRecipient(const std::string& address);
    /// Adds a part to the multipart body. The part belongs to the transfer.
    curl_mimepart* AddPart(std::string_view bytes);
    void SetUpload(std::string bytes);

    /// Does what can be done without waiting, and tells whether the transfer has finished.
    bool Poll();
    void WaitUntilDone();

    bool IsDone() const { return _done; }
    const std::string& Error() const { return _error; }
    const std::string& Answer() const { return _answer; }
    /// The server was never reached, or stopped answering: a failure that may pass once the network is back.
    bool Unreachable() const;

private:
    static size_t Receive(char* bytes, size_t size, size_t count, void* transfer);
    static size_t Supply(char* bytes, size_t size, size_t count, void* transfer);

    /// Takes the authorities of a PEM file in place of the system's.
    void TrustOnly(const std::string& authoritiesFile);
    void Finish(CURLcode result);
    void Fail(std::string error);

    CURL* _easy = curl_easy_init();
    CURLM* _multi = curl_multi_init();
    curl_mime* _parts = nullptr;
    curl_slist* _headers = nullptr;
    curl_slist* _recipients = nullptr;

    std::string _authorities;
    std::string _upload;
    std::string_view _unsent;
    std::string _answer;
    std::array<char, CURL_ERROR_SIZE> _details{};
    std::string _error;
    CURLcode _result = CURLE_OK;
    bool _done = false;
};

}  // namespace engine
