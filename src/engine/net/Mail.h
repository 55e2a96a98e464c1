// Sends a mail through the account of the NetworkSettings, from their sender to their recipient.
// The connection must be encrypted and the server's certificate valid before the password is sent.
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct MailResult {
    bool sent = false;
    std::string error;  // why not; safe to log
};

/// Returns when the server has accepted the mail, or at the timeout. The subject is one ASCII line, the body UTF-8.
/// With any of the mail settings unset it fails at once.
[[nodiscard]] MailResult SendMail(std::string_view subject, std::string_view body);

}  // namespace engine
