/*
 * Sends one plain-text mail over SMTP through libcurl, blocking the caller until the transfer
 * ends, and sorts the outcome into a MailResult.
 */
#include "engine/net/Mail.h"

#include <ctime>

#include <fmt/chrono.h>

#include "engine/core/Service.h"
#include "engine/net/Transfer.h"

namespace engine {
namespace {

bool IsComplete(const MailSettings& mail) {
    return !mail.host.empty() && !mail.account.user.empty() && !mail.account.password.empty() && !mail.sender.empty() &&
           !mail.recipient.empty();
}

}  // namespace

MailResult SendMail(std::string_view subject, std::string_view body) {
    const MailSettings& mail = Service<NetworkSettings>().mail;
    if (!IsComplete(mail)) return {.error = "No mail account is set.", .failure = MailFailure::NOT_SET_UP};

    // The path is the name that we greet the server with; the default would give away the player's host name.
    Transfer transfer(fmt::format("smtp://{}:{}/localhost", mail.host, mail.port), "smtp");
    // With this setting libcurl gives up when the server offers no encryption, instead of carrying
    // on in plain text.
    transfer.Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    transfer.LogIn(mail.account);
    // The server delivers by this sender and recipient; the From and To headers below are only
    // what the reader is shown.
    transfer.Set(CURLOPT_MAIL_FROM, mail.sender.c_str());
    transfer.AddRecipient(mail.recipient);

    // The fixed +0000 is right only because the time is taken in UTC.
    transfer.AddHeader(fmt::format("Date: {:%a, %d %b %Y %H:%M:%S} +0000", fmt::gmtime(std::time(nullptr))));
    transfer.AddHeader("From: " + mail.sender);
    transfer.AddHeader("To: " + mail.recipient);
    transfer.AddHeader(fmt::format("Subject: {}", subject));
    curl_mimepart* text = transfer.AddPart(body);
    curl_mime_type(text, "text/plain; charset=utf-8");
    // Base64 turns the UTF-8 body into short ASCII lines, which any mail server can pass on.
    curl_mime_encoder(text, "base64");

    transfer.WaitUntilDone();
    if (transfer.Error().empty()) return {.sent = true};
    return {.error = transfer.Error(),
            .failure = transfer.Unreachable() ? MailFailure::NO_CONNECTION : MailFailure::TURNED_AWAY};
}

}  // namespace engine
