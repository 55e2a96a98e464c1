// One exchange with a server that never holds up a frame. It moves on each time it is polled, ends by the timeout of
// the NetworkSettings at the latest, and is cancelled when it is dropped, so a routine simply keeps it as a local:
//
//     auto request = WebRequest::Post(address, form);
//     while (!request.Poll()) co_await NextFrame();
//     if (request.Succeeded()) ...
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/net/NetworkSettings.h"
#include "engine/net/WebForm.h"

namespace engine {

class Transfer;

class WebRequest {
public:
    /// Fetches an http or https address, following redirections; from https only to https.
    static WebRequest Get(const std::string& address);

    /// Posts a multipart form to an http or https address.
    static WebRequest Post(const std::string& address, const WebForm& form);

    /// Stores a file in a folder of an ftp server, over TLS or not at all.
    static WebRequest Upload(const std::string& server, std::string_view folder, std::string_view fileName,
                             std::string bytes, const Account& account);

    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    ~WebRequest();

    /// Does what can be done without waiting, and tells whether the request has finished.
    bool Poll();

    /// Finished, and the server said yes (2xx).
    bool Succeeded() const;
    /// Why it failed; empty while it runs and after a success.
    const std::string& Error() const;
    /// The body of the answer, also of one that says no.
    const std::string& Answer() const;

private:
    explicit WebRequest(std::unique_ptr<Transfer> transfer);

    std::unique_ptr<Transfer> _transfer;
};

}  // namespace engine
