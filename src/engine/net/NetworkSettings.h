// Every address and account that the game may use, as the service Service<NetworkSettings>().
// Nothing is built in: each value comes from the environment variable named beside it and is empty without it.
// Whatever has no address sends nothing. Passwords and keys are never logged.
#pragma once

#include <chrono>
#include <string>

namespace engine {

struct Account {
    std::string user;
    std::string password;
};

struct MailSettings {
    std::string host;       // BRINKHOLD_MAIL_HOST
    int port = 587;         // BRINKHOLD_MAIL_PORT
    Account account;        // BRINKHOLD_MAIL_USER, BRINKHOLD_MAIL_PASSWORD
    std::string sender;     // BRINKHOLD_MAIL_FROM
    std::string recipient;  // BRINKHOLD_MAIL_TO
};

struct NetworkSettings {
    NetworkSettings();

    MailSettings mail;

    std::string telemetryServer;     // BRINKHOLD_TELEMETRY_URL: scheme and host, such as https://example.org
    std::string telemetryFtpServer;  // BRINKHOLD_TELEMETRY_FTP_URL, such as ftp://example.org
    std::string reportKey;           // BRINKHOLD_REPORT_KEY: signs error reports

    std::string storePage;           // BRINKHOLD_STORE_URL: this game's page
    std::string otherGameStorePage;  // BRINKHOLD_OTHER_GAME_URL
    std::string makerStorePage;      // BRINKHOLD_MAKER_URL

    /// BRINKHOLD_CA_FILE: a PEM file of the authorities to trust, for servers with a private certificate.
    std::string authoritiesFile;

    /// How long one whole transfer may take, in real time.
    std::chrono::milliseconds timeout = std::chrono::seconds(15);
};

}  // namespace engine
