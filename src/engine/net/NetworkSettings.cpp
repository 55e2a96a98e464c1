/*
 * Reads the settings from environment variables at construction, so later changes to the
 * environment have no effect on them. An unset variable gives an empty text, which SendMail takes
 * to mean that no account is set, and the port keeps its declared default.
 */
#include "engine/net/NetworkSettings.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

int PortFromEnvironment(const char* name, int usual) {
    const std::string text = Environment(name);
    if (text.empty()) return usual;

    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // Parsing stops at the first character that is not a digit, so the end must be checked too.
    // "587" is accepted, while "25x", "0" and "70000", which overflows 16 bits, give the usual
    // port and a warning.
    if (error == std::errc() && *end == '\0' && port != 0) return port;
    Log::Warning("{} is not a port number; using {}.", name, usual);
    return usual;
}

}  // namespace

NetworkSettings::NetworkSettings() {
    mail.host = Environment("BRINKHOLD_MAIL_HOST");
    mail.port = PortFromEnvironment("BRINKHOLD_MAIL_PORT", mail.port);
    mail.account = {Environment("BRINKHOLD_MAIL_USER"), Environment("BRINKHOLD_MAIL_PASSWORD")};
    mail.sender = Environment("BRINKHOLD_MAIL_FROM");
    mail.recipient = Environment("BRINKHOLD_MAIL_TO");
    telemetryServer = Environment("BRINKHOLD_TELEMETRY_URL");
    telemetryFtpServer = Environment("BRINKHOLD_TELEMETRY_FTP_URL");
    reportKey = Environment("BRINKHOLD_REPORT_KEY");
    storePage = Environment("BRINKHOLD_STORE_URL");
    otherGameStorePage = Environment("BRINKHOLD_OTHER_GAME_URL");
    makerStorePage = Environment("BRINKHOLD_MAKER_URL");
    authoritiesFile = Environment("BRINKHOLD_CA_FILE");
}

}  // namespace engine
