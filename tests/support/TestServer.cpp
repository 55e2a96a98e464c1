/*
 * Runs a Python server as a child process and talks to it in two ways. A socket pair carries the
 * port number once at the start and then stays open as the sign that the server is still wanted.
 * The temporary folder carries the rest: files to serve or stored ones, the certificate, and a log
 * of what was received, which is parsed afresh on each request.
 */
#include "tests/support/TestServer.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/core/Service.h"

namespace {

// The one that sees Debian's Python packages.
constexpr const char* PYTHON = "/usr/bin/python3";
constexpr const char* LOOPBACK = "127.0.0.1";
// Indexed by the value of Kind, so the order must match the enum: Smtp is 2 and gives "smtp".
constexpr std::array KIND_NAMES{"http", "https", "smtp", "plain-smtp", "ftp", "plain-ftp", "hanging", "refusing"};

std::filesystem::path Script() {
    return engine::Content::ProgramFolder() / "fixtures/net/server.py";
}

/// Starts the server with `socket` as its standard input and output. Returns 0 when it cannot.
pid_t Launch(const char* kind, const std::filesystem::path& folder, int socket) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 lose the close-on-exec flag, so the child keeps the socket as its
    // input and output while the original descriptors close.
    posix_spawn_file_actions_adddup2(&actions, socket, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, socket, STDOUT_FILENO);
    const std::filesystem::path script = Script();
    const char* arguments[] = {PYTHON, "-I", "-Wignore", script.c_str(), kind, folder.c_str(), nullptr};
    pid_t process = 0;
    const int error = posix_spawn(&process, PYTHON, &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error ? 0 : process;
}

// Reads byte by byte, so nothing after the line break is taken from the socket. A closed socket
// also ends the line, which is then empty if nothing came.
std::string ReadLine(int socket) {
    std::string line;
    for (char letter = 0; read(socket, &letter, 1) == 1 && letter != '\n';) line += letter;
    return line;
}

// Two digits make one byte: "4869" becomes "Hi".
std::string FromHex(const std::string& digits) {
    std::string bytes;
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

}  // namespace

TestServer::TestServer(Kind kind) {
    setenv("no_proxy", LOOPBACK, 1);

    int ends[2];
    // Close-on-exec keeps other programs started by the test from inheriting the lifeline and
    // holding it open.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("Out of sockets.");
    _lifeline = ends[0];
    _process = Launch(KIND_NAMES.at(static_cast<size_t>(kind)), _folder.Path(), ends[1]);
    // While this copy stayed open, ReadLine would never see the end of a server that died early,
    // and would wait for good. After a failed launch nobody holds this end, so the port comes back
    // empty.
    close(ends[1]);

    const std::string port = ReadLine(_lifeline);
    if (port.empty()) {
        close(_lifeline);
        throw std::runtime_error("The test server did not start.");
    }
    _port = std::stoi(port);
}

TestServer::~TestServer() {
    // The server is waited for before the members go, so it has ended by the time its folder is
    // removed.
    shutdown(_lifeline, SHUT_RDWR);
    close(_lifeline);
    waitpid(_process, nullptr, 0);
}

std::string TestServer::Address(std::string_view scheme) const {
    return fmt::format("{}://{}:{}", scheme, LOOPBACK, _port);
}

void TestServer::Put(std::string_view name, std::string_view bytes) const {
    _folder.Write(fmt::format("files/{}", name), bytes);
}

std::string TestServer::Stored(std::string_view name) const {
    return _folder.Read(fmt::format("files/{}", name));
}

std::vector<TestServer::Delivery> TestServer::Received() const {
    std::vector<Delivery> deliveries;
    std::istringstream log(_folder.Read("received.jsonl"));
    // One JSON object per line. The four fields read here may be absent and are then empty, but
    // the parts and their fields must be there.
    for (std::string line; std::getline(log, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line);
        Delivery& delivery = deliveries.emplace_back(Delivery{.path = entry.value("path", ""),
                                                              .sender = entry.value("sender", ""),
                                                              .recipient = entry.value("recipient", ""),
                                                              .subject = entry.value("subject", "")});
        for (const nlohmann::json& part : entry["parts"]) {
            delivery.parts.push_back({part["name"], FromHex(part["bytes"]), part["fileName"], part["contentType"]});
        }
    }
    return deliveries;
}

void TestServer::Trust() const {
    engine::Service<engine::NetworkSettings>().authoritiesFile = _folder.Path() / "certificate.pem";
}

void TestServer::UseForMail() const {
    engine::Service<engine::NetworkSettings>().mail = {.host = LOOPBACK,
                                                       .port = _port,
                                                       .account = ACCOUNT,
                                                       .sender = "game@example.org",
                                                       .recipient = "makers@example.org"};
}
