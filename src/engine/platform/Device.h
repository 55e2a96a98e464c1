// Facts about the machine that the game runs on.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

struct GraphicsFacts {
    std::string vendor, name, version;
    int maxTextureSize = 0;  // pixels
    int shaderLevel = 0;     // 30 for OpenGL ES 3.0
    /// GL does not tell, so this is what any machine that runs the game has.
    int memoryMegabytes = 512;
};

class Device {
public:
    /// The player's locale as the system gives it, such as "ja_JP" or "pt_BR"; "en" when there is none.
    static std::string Locale();
    /// The language part of Locale: "ja".
    static std::string Language();
    static void SetLocale(std::string locale);

    static std::string OperatingSystem();
    static std::string Model();
    static std::string Name();
    static int MemoryMegabytes();
    /// What this process holds of that now.
    static std::int64_t ResidentBytes();

    /// Empty names when there is no window.
    static GraphicsFacts Graphics();

    static std::string Clipboard();
    static void SetClipboard(std::string text);
};

}  // namespace engine
