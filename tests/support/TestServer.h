// A real server on loopback that runs for as long as this object lives, and remembers what it was sent.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/NetworkSettings.h"
#include "tests/support/TempFolder.h"

class TestServer {
public:
    enum class Kind {
        /// GET serves Files(), and /redirect/TARGET redirects. A POST is recorded and answered with "thanks", except
        /// under /status/N, which answers N.
        Http,
        /// The same behind a self-signed certificate.
        Https,
        /// Offers TLS with a self-signed certificate, and wants ACCOUNT.
        Smtp,
        /// Offers no TLS and takes any mail.
        PlainSmtp,
        /// Wants TLS with a self-signed certificate and ACCOUNT, and stores into Files().
        Ftp,
        /// The same without TLS.
        PlainFtp,
        /// Takes the connection and never says a word.
        Hanging,
        Refusing,
    };

    struct Part {
        std::string name;
        std::string bytes;
        std::string fileName;
        std::string contentType;

        bool operator==(const Part&) const = default;
    };

    /// A posted form, which has a path, or a mail, which has the rest and its body as the only part.
    struct Delivery {
        std::vector<Part> parts;
        std::string path;
        std::string sender;
        std::string recipient;
        std::string subject;
    };

    static inline const engine::Account ACCOUNT{"tester", "s3cret-soup"};

    explicit TestServer(Kind kind);
    ~TestServer();

    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    /// Such as "http://127.0.0.1:40123".
    std::string Address(std::string_view scheme = "http") const;
    std::filesystem::path Files() const { return _folder.Path() / "files"; }
    /// Writes and reads a file under Files().
    void Put(std::string_view name, std::string_view bytes) const;
    std::string Stored(std::string_view name) const;
    std::vector<Delivery> Received() const;

    /// Makes the current world's NetworkSettings trust this server's certificate.
    void Trust() const;
    /// Points the current world's mail settings here, from game@example.org to makers@example.org. Does not Trust().
    void UseForMail() const;

private:
    TempFolder _folder;
    int _process = 0;
    int _lifeline = -1;  // the server ends when this socket closes, so it cannot outlive a test that crashes
    int _port = 0;
};
