/*
 * Makes a uniquely named folder under the system's temporary one, and reads and writes files in it
 * as raw bytes.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "brinkhold-XXXXXX";
    // mkdtemp replaces the X's in place, so afterwards the pattern is the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
    _path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, remove_all reports a failed removal here instead of throwing out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

void TempFolder::Write(std::string_view relativePath, std::string_view bytes) const {
    const fs::path file = _path / relativePath;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string TempFolder::Read(std::string_view relativePath) const {
    std::ifstream file(_path / relativePath, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}
