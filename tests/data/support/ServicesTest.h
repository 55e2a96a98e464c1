// A test whose world has the game's lasting services, built from the template that the game itself uses.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "data/DataTypes.h"
#include "data/options/Settings.h"
#include "data/session/GameSessionData.h"
#include "data/sound/SoundManager.h"
#include "engine/content/Content.h"
#include "engine/platform/Device.h"
#include "engine/reflection/Type.h"
#include "engine/services/CloudFolder.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "tests/support/WorldTest.h"

class ServicesTest : public WorldTest {
protected:
    static constexpr char RUNNER_STAND_IN[] = "templates/Player/Runner.yaml";

    ServicesTest() {
        RegisterDataTypes();
        UseDevice("first");
        // The setups name the run's parents, whose parts belong to a later layer than these tests may link.
        WriteContent(RUNNER_STAND_IN, "{name: Runner, params: {model: none}}");
    }

    /// Write the content, the files and the preferences that they should find first. A test that has described the
    /// run's parts by then gets the real parents.
    void StartServices() {
        if (engine::Type::Find("ScavengePlayer")) {
            std::filesystem::remove(content.Path() / RUNNER_STAND_IN);
            engine::Content::AddFolder(content.Path());
        }
        Build("[{name: Services, template: Services}]");
    }

    /// Ends the world in order and begins an empty one on that device. All devices of a test share one cloud.
    void Reboot(std::string_view device = "first") {
        world.Quit();
        std::destroy_at(&world);
        std::construct_at(&world);
        engine::Content::AddFolder(engine::Content::ProgramFolder() / "fixtures");
        engine::Content::AddFolder(content.Path());
        engine::Device::SetLocale("en");
        UseDevice(device);
    }

    /// Loads a scene of that name that holds only the given objects.
    void EnterScene(const std::string& name, std::string_view objects = "[]") {
        WriteContent("scenes/" + name + ".yaml", objects);
        LoadScene(name);
    }

    static GameSessionData& Session() { return *GameSessionData::Instance(); }
    static Settings& Options() { return *Settings::Data(); }
    static Profile& Player() { return Options().PlayerProfile(); }
    static SoundManager& Sound() { return *SoundManager::Instance(); }

    static std::filesystem::path DataFile(std::string_view name) {
        return engine::Service<engine::DataFolder>().File(name);
    }
    static void WriteData(std::string_view name, std::string_view bytes) {
        ASSERT_FALSE(engine::ReplaceFile(DataFile(name), bytes));
    }
    static std::optional<std::string> ReadData(std::string_view name) {
        return engine::ReadFile(DataFile(name), GameSessionData::MOST_SAVE_BYTES);
    }

private:
    void UseDevice(std::string_view device) {
        engine::ProvideService(std::make_unique<engine::DataFolder>(content.Path() / "devices" / device));
        engine::ProvideService(std::make_unique<engine::CloudFolder>(content.Path() / "cloud"));
    }
};
