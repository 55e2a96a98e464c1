#include <chrono>
#include <random>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/audio/AudioDevice.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/LargePages.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/storage/DataFolder.h"

using namespace engine;

namespace {

constexpr const char* VERSION = "Brinkhold! " BRINKHOLD_VERSION;

/// A screen that nobody has touched for a while changes only by what moves by itself, such as the airship over the
/// menu, and that is drawn at half the display's rate. The frames keep their pace, and with them the timers, the sound
/// and the run's clock, and the first touch draws at once.
constexpr auto UNTOUCHED_AFTER = std::chrono::seconds(10);
constexpr int UNTOUCHED_FRAMES_PER_PICTURE = 2;

void ShowIcon(Window& window) {
    const auto file = Texture::ReadFile("atlases/Icon");
    const std::optional<Bitmap> icon = file ? Bitmap::Decode(file->first) : std::nullopt;
    if (!icon) return;
    std::vector<std::uint8_t> rows;
    for (int y = icon->Height() - 1; y >= 0; --y)
        rows.insert(rows.end(), icon->Row(y), icon->Row(y) + icon->RowBytes());
    window.SetIcon(icon->Width(), icon->Height(), rows);
}

/// Said when the game's own files are missing or damaged. The language table may be among them, so these words live
/// here and the fault itself, with its file and line, is given as the log has it.
void TellFault(const std::string& fault, const std::string& language) {
    fmt::print(stderr, "{} cannot go on: {}\n", Game::TITLE, fault);
    if (language == "ja") {
        Window::ShowFault(fmt::format("{}を続けられません", Game::TITLE),
                          fmt::format("ゲームのファイルが足りないか壊れているため、ゲームを終了しました。\n\n{}\n\n"
                                      "ゲームをインストールし直すと直るはずです。",
                                      fault));
    } else {
        Window::ShowFault(fmt::format("{} cannot go on", Game::TITLE),
                          fmt::format("Some of the game's files are missing or damaged, so it has stopped.\n\n{}\n\n"
                                      "Installing the game again should put this right.",
                                      fault));
    }
}

/// Returns what stopped the game when it could not go on, and the language that the player reads.
std::optional<std::pair<std::string, std::string>> Play(const GameOptions& options) {
    Game game(options);
    Window& window = *FindService<Window>();
    ShowIcon(window);
    Service<AudioDevice>().OpenSpeakers();

    FramePacer pacer(window.ShortestFrame());
    auto lastFrame = std::chrono::steady_clock::now();
    auto lastTouched = lastFrame;
    while (!World::IsQuitRequested()) {
        pacer.WaitForFrame();
        // A finger resting on the walking stick, or a key held down, is still the player at play.
        const bool isTouched = window.PollEvents() || Input::IsAnyKeyHeld() || !Input::Touches().empty();
        const auto now = std::chrono::steady_clock::now();
        if (isTouched) lastTouched = now;
        Service<Renderer>().SetFramesPerPicture(now - lastTouched < UNTOUCHED_AFTER ? 1 : UNTOUCHED_FRAMES_PER_PICTURE);
        game.Step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        if (window.IsMinimized()) {
            window.WaitForEvent();
        } else if (Service<Renderer>().Stats().isDrawn) {
            window.Present();
        }
    }
    if (const std::optional<std::string> fault = World::Fault()) return std::pair(*fault, Device::Language());
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    RestartWithLargePages(argv);
    GameOptions options{.window = WindowOptions{.title = Game::TITLE}, .seed = std::random_device()()};

    CLI::App commandLine("A minute to reach the shelter, and a long time to stay there.", "brinkhold");
    AddCommonOptions(commandLine, options);
    commandLine.add_flag("--fullscreen", options.window->fullscreen, "Fill the display");
    commandLine.add_flag_callback(
        "--verbose", [] { Log::SetDevelopment(true); }, "Log what developers want to know");
    commandLine.set_version_flag("--version", VERSION);
    CLI11_PARSE(commandLine, argc, argv);

    try {
        if (options.dataFolder.empty()) options.dataFolder = DataFolder::StandardPath();
        if (const auto fault = Play(options)) {
            TellFault(fault->first, fault->second);
            return 1;
        }
    } catch (const std::runtime_error& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
