// Sends a mail through the account of the NetworkSettings, from their sender to their recipient.
// The connection must be encrypted and the server's certificate valid before the password is sent.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Why a mail was not sent, in the terms that a player can act on.
enum class MailFailure {
    NONE,
    NOT_SET_UP,     // this build has no account to send from
    NO_CONNECTION,  // the server could not be reached, or did not answer in time
    TURNED_AWAY,    // it was reached but did not take the mail: a refused login, a certificate, a full mailbox
};

struct MailResult {
    bool sent = false;
    std::string error;  // why not; safe to log
    MailFailure failure = MailFailure::NONE;
};

/// Returns when the server has accepted the mail, or at the timeout. The subject is one ASCII line, the body UTF-8.
/// With any of the mail settings unset it fails at once.
[[nodiscard]] MailResult SendMail(std::string_view subject, std::string_view body);

}  // namespace engine
