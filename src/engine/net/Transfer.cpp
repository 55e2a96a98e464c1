/*
 * Drives one libcurl transfer through a multi handle, so that Poll can move it on in small steps
 * or WaitUntilDone can wait for it. Options are given between the constructor and the first Poll,
 * which starts the exchange. While it runs, the library calls back into Receive and Supply, and at
 * its end Finish settles the outcome from the library's result and the server's status.
 */
#include "engine/net/Transfer.h"

#include <fmt/core.h>

#include "engine/core/Service.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr size_t MAX_ANSWER_BYTES = 32 << 20;
constexpr int WAIT_SLICE_MILLISECONDS = 100;
/// The whole of a system's bundle of authorities takes a few hundred kilobytes.
constexpr std::uintmax_t MAX_AUTHORITIES_BYTES = 4 * MEBIBYTE;

}  // namespace

// A failure here does not throw: the object is complete but already done, so Poll returns true and
// nothing is sent.
Transfer::Transfer(const std::string& address, const char* protocols) {
    if (address.empty()) Fail("No address is set.");
    // Left to itself the library would guess a scheme, and take the start of a path for a host.
    if (address.find("://") == std::string::npos) Fail("The address names no server.");

    const NetworkSettings& settings = Service<NetworkSettings>();
    Set(CURLOPT_URL, address.c_str());
    Set(CURLOPT_PROTOCOLS_STR, protocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    // Set passes a value on to a variadic function with the type it has, and libcurl reads this
    // option as a long: 15 s goes in as 15000.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(settings.timeout.count()));
    Set(CURLOPT_QUICK_EXIT, 1L);  // giving up must not wait for a name lookup that hangs
    Set(CURLOPT_ERRORBUFFER, _details.data());
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    // The library holds on to this pointer and the one to _details, so the object must stay where
    // it was built.
    Set(CURLOPT_WRITEDATA, this);
    if (!settings.authoritiesFile.empty()) TrustOnly(settings.authoritiesFile);
    if (curl_multi_add_handle(_multi, _easy) != CURLM_OK) Fail("The network library could not start.");
}

Transfer::~Transfer() {
    // The easy handle leaves the multi handle before either is freed, and the parts and lists go
    // after the handle that refers to them. Those never made are null, which the free functions
    // accept.
    curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(_easy);
    curl_multi_cleanup(_multi);
    curl_mime_free(_parts);
    curl_slist_free_all(_headers);
    curl_slist_free_all(_recipients);
}

void Transfer::TrustOnly(const std::string& authoritiesFile) {
    // Read here as every file from outside is, so that a fifo or a device at that name cannot hold the game up.
    const std::optional<std::string> authorities = ReadFile(authoritiesFile, MAX_AUTHORITIES_BYTES);
    if (!authorities) return Fail(fmt::format("The authorities to trust cannot be read from {}.", authoritiesFile));
    _authorities = *authorities;
    // NOCOPY makes the library read _authorities in place, so that string must not change while
    // the handle lives.
    curl_blob blob{.data = _authorities.data(), .len = _authorities.size(), .flags = CURL_BLOB_NOCOPY};
    Set(CURLOPT_CAINFO_BLOB, &blob);
}

void Transfer::LogIn(const Account& account) {
    if (account.user.empty()) Fail("No account is set.");
    Set(CURLOPT_USERNAME, account.user.c_str());
    Set(CURLOPT_PASSWORD, account.password.c_str());
}

void Transfer::AddHeader(const std::string& line) {
    if (line.find_first_of("\r\n") != std::string::npos) Fail("A header holds a line break.");
    _headers = curl_slist_append(_headers, line.c_str());
    Set(CURLOPT_HTTPHEADER, _headers);
}

void Transfer::AddRecipient(const std::string& address) {
    _recipients = curl_slist_append(_recipients, address.c_str());
    Set(CURLOPT_MAIL_RCPT, _recipients);
}

curl_mimepart* Transfer::AddPart(std::string_view bytes) {
    if (!_parts) {
        _parts = curl_mime_init(_easy);
        Set(CURLOPT_MIMEPOST, _parts);
    }
    curl_mimepart* part = curl_mime_addpart(_parts);
    // An empty view may hold a null pointer, which the library takes for no data rather than zero
    // bytes.
    curl_mime_data(part, bytes.empty() ? "" : bytes.data(), bytes.size());
    return part;
}

void Transfer::SetUpload(std::string bytes) {
    _upload = std::move(bytes);
    // This is a view into _upload, so it is taken after the move, and _upload must stay untouched
    // from then on.
    _unsent = _upload;
    Set(CURLOPT_UPLOAD, 1L);
    Set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(_upload.size()));
    Set(CURLOPT_READFUNCTION, &Transfer::Supply);
    Set(CURLOPT_READDATA, this);
}

bool Transfer::Poll() {
    if (_done) return true;

    int running = 0;
    const CURLMcode trouble = curl_multi_perform(_multi, &running);
    if (trouble != CURLM_OK) Fail(curl_multi_strerror(trouble));

    int waiting = 0;
    if (const CURLMsg* message = curl_multi_info_read(_multi, &waiting)) Finish(message->data.result);
    return _done;
}

void Transfer::WaitUntilDone() {
    while (!Poll()) curl_multi_poll(_multi, nullptr, 0, WAIT_SLICE_MILLISECONDS, nullptr);
}

size_t Transfer::Receive(char* bytes, size_t size, size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    // Exactly 32 MiB still passes. The error returned below makes the library stop, and the
    // message that Finish then brings loses to this one.
    if (self._answer.size() + size * count > MAX_ANSWER_BYTES) {
        self.Fail("The answer is too large.");
        return CURL_WRITEFUNC_ERROR;
    }
    self._answer.append(bytes, size * count);
    return size * count;
}

size_t Transfer::Supply(char* bytes, size_t size, size_t count, void* transfer) {
    std::string_view& unsent = static_cast<Transfer*>(transfer)->_unsent;
    const size_t copied = unsent.copy(bytes, size * count);
    unsent.remove_prefix(copied);
    return copied;
}

void Transfer::Finish(CURLcode result) {
    _result = result;
    if (result != CURLE_OK) Fail(_details[0] ? _details.data() : curl_easy_strerror(result));

    // HTTP, FTP and SMTP all say yes with a number in the two hundreds.
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    // 226 / 100 is 2 and passes; 404 / 100 is 4 and fails. After a failed transfer this changes
    // nothing, as _done is already set.
    if (status / 100 != 2) Fail(fmt::format("The server answered {}.", status));
    _done = true;
}

// _result stays CURLE_OK until Finish, so this is false while the transfer runs, after a failure
// in the setup and after a refusal such as 404.
bool Transfer::Unreachable() const {
    switch (_result) {
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_OPERATION_TIMEDOUT:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING: return true;
        default: return false;
    }
}

void Transfer::Fail(std::string error) {
    if (!_done) _error = std::move(error);  // the first reason is the real one
    _done = true;
}

}  // namespace engine
