/*
 * Asks the environment, uname, SDL, GL or /proc when a fact is wanted, and keeps just the locale
 * and a copy of the clipboard in a shared state. Whether there is a Window decides if GL and the
 * system's clipboard are used at all.
 */
#include "engine/platform/Device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/core/Service.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

std::string SystemLocale() {
    // The first variable that is set and not empty wins, so LC_ALL overrides the others.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        // Drops the encoding and the modifier: "pt_BR.UTF-8" becomes "pt_BR".
        const std::string locale(value, std::strcspn(value, ".@"));
        return locale == "C" || locale == "POSIX" ? "en" : locale;
    }
    return "en";
}

struct DeviceState {
    // Read once, when the state is created; later changes to the environment are not noticed.
    std::string locale = SystemLocale();
    std::string clipboard;  // used when there is no window to ask
};

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

std::string GlText(GLenum name) {
    const GLubyte* text = glGetString(name);
    // GL returns null when it cannot answer, and a string must not be built from that.
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

std::string Device::Locale() {
    return Service<DeviceState>().locale;
}

std::string Device::Language() {
    // Without an underscore the whole locale is the language, as with "en".
    return Locale().substr(0, Locale().find('_'));
}

void Device::SetLocale(std::string locale) {
    Service<DeviceState>().locale = std::move(locale);
}

std::string Device::OperatingSystem() {
    const utsname names = SystemNames();
    return std::string(names.sysname) + ' ' + names.release;
}

std::string Device::Model() {
    return SystemNames().machine;
}

std::string Device::Name() {
    return SystemNames().nodename;
}

int Device::MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

std::int64_t Device::ResidentBytes() {
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    // The counts are in pages: 2560 resident pages of 4096 bytes make 10485760 bytes. If the file
    // cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

GraphicsFacts Device::Graphics() {
    if (!FindService<Window>()) return {};
    GraphicsFacts facts{GlText(GL_VENDOR), GlText(GL_RENDERER), GlText(GL_VERSION)};
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &facts.maxTextureSize);
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // Version 3.2 becomes 32.
    facts.shaderLevel = major * 10 + minor;
    return facts;
}

std::string Device::Clipboard() {
    if (!FindService<Window>()) return Service<DeviceState>().clipboard;
    // SDL allocates this text, so it has to be released with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Device::SetClipboard(std::string text) {
    if (FindService<Window>()) SDL_SetClipboardText(text.c_str());
    // This comes last because the move may leave the text empty.
    Service<DeviceState>().clipboard = std::move(text);
}

}  // namespace engine
