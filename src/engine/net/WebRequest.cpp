/*
 * Prepares a Transfer for each kind of exchange and lets the caller move it on. Get, Post and
 * Upload only set options; the first Poll starts the exchange, and a mistake in the setup shows up
 * as a request that is already finished with an error. The Transfer stays at one heap address when
 * its WebRequest is moved, which libcurl's pointers into it need; a moved-from request has none
 * and must not be polled or read.
 */
#include "engine/net/WebRequest.h"

#include "engine/net/Transfer.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

constexpr const char* WEB_PROTOCOLS = "http,https";
constexpr const char* ENCRYPTED_WEB_PROTOCOLS = "https";
constexpr long MAX_REDIRECTIONS = 5;

// Encodes slashes too, so that a name stays one segment of the path: "a b/c" becomes "a%20b%2Fc".
// The copy is needed because a view need not end in a null, and for a length of 0 the library
// measures the string itself.
std::string Escaped(std::string_view name) {
    const std::string terminated(name);
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, terminated.c_str(), static_cast<int>(terminated.size())), curl_free);
    return escaped ? escaped.get() : "";
}

std::string FileAddress(const std::string& server, std::string_view folder, std::string_view fileName) {
    // Kept empty so that the Transfer reports a missing address; a lone slash and file name would
    // hide that.
    if (server.empty()) return "";
    std::string address = server.ends_with('/') ? server : server + '/';
    if (!folder.empty()) address += Escaped(folder) + '/';
    return address + Escaped(fileName);
}

bool IsEncrypted(std::string_view address) {
    constexpr std::string_view SCHEME = "https://";
    // substr stops at the end of a shorter address, so this cannot throw.
    return EqualsIgnoringCase(address.substr(0, SCHEME.size()), SCHEME);
}

}  // namespace

WebRequest WebRequest::Get(const std::string& address) {
    auto transfer = std::make_unique<Transfer>(address, WEB_PROTOCOLS);
    // What was asked for over TLS must not be answered in the clear, where anyone on the way could change it.
    if (IsEncrypted(address)) transfer->Set(CURLOPT_REDIR_PROTOCOLS_STR, ENCRYPTED_WEB_PROTOCOLS);
    transfer->Set(CURLOPT_FOLLOWLOCATION, 1L);
    transfer->Set(CURLOPT_MAXREDIRS, MAX_REDIRECTIONS);
    return WebRequest(std::move(transfer));
}

// Redirections are not followed here, so an answer in the three hundreds counts as a failure.
WebRequest WebRequest::Post(const std::string& address, const WebForm& form) {
    auto transfer = std::make_unique<Transfer>(address, WEB_PROTOCOLS);
    for (const WebForm::Field& field : form.Fields()) {
        curl_mimepart* part = transfer->AddPart(field.value);
        curl_mime_name(part, field.name.c_str());
        if (!field.file) continue;
        curl_mime_filename(part, field.file->name.c_str());
        curl_mime_type(part, field.file->contentType.c_str());
    }
    return WebRequest(std::move(transfer));
}

WebRequest WebRequest::Upload(const std::string& server, std::string_view folder, std::string_view fileName,
                              std::string bytes, const Account& account) {
    auto transfer = std::make_unique<Transfer>(FileAddress(server, folder, fileName), "ftp,ftps");
    // The account would otherwise cross in the clear.
    transfer->Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    transfer->LogIn(account);
    transfer->SetUpload(std::move(bytes));
    return WebRequest(std::move(transfer));
}

WebRequest::WebRequest(std::unique_ptr<Transfer> transfer) : _transfer(std::move(transfer)) {}
WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

bool WebRequest::Poll() {
    return _transfer->Poll();
}

bool WebRequest::Succeeded() const {
    return _transfer->IsDone() && _transfer->Error().empty();
}

const std::string& WebRequest::Error() const {
    return _transfer->Error();
}

const std::string& WebRequest::Answer() const {
    return _transfer->Answer();
}

}  // namespace engine
