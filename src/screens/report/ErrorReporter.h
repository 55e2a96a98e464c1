// Takes the failures that the game has survived, and drops them: nothing leaves the device. It keeps a log of the
// loader's latest events, and knows how a report would be posted to a collection server.
#pragma once

#include <deque>
#include <string>

#include "data/IErrorReporter.h"
#include "engine/scene/Component.h"

class ErrorReporter : public engine::Component, public IErrorReporter {
public:
    static void Describe(engine::TypeBuilder<ErrorReporter>& type);

    /// The latest that was created.
    static engine::Ref<ErrorReporter> I();

    /// The MD5 digest of the three, joined.
    static std::string GenerateSignature(std::string_view key, std::string_view condition, std::string_view stackTrace);

    void OnCreated() override;
    void OnFirstActivation() override;

    void SendRaport(std::string_view /*condition*/, std::string_view /*stackTrace*/) override {}
    /// Posts one report to `url`, signed with the key of the network settings. Nothing in the game starts it.
    engine::Routine ESendRaport(std::string condition, std::string stackTrace);

    /// The loading log as text. It is empty afterwards.
    std::string GetLoadingRaport();

private:
    struct LoadingRaport {
        std::string_view state;
        std::string levelName;
        float progress;
        bool complete;
    };

    void Record(LoadingRaport raport);

    std::string url;
    int loadingRaportCount = 20;
    std::deque<LoadingRaport> loadingRaports;
};
