// The kit's way to the system's clipboard. Where there is none, it reads as empty and ignores what is written.
#pragma once

#include <string>

#include "engine/platform/Device.h"

namespace zdClipboardHelper {

inline std::string clipBoard() {
    return engine::Device::Clipboard();
}

inline void SetClipBoard(std::string text) {
    engine::Device::SetClipboard(std::move(text));
}

}  // namespace zdClipboardHelper
