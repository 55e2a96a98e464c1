/*
 * Builds the exceptions that list code throws, away from the templates that need them.
 */
#include "kit/core/zdList.h"

#include <cxxabi.h>

#include <cstdlib>

#include <fmt/core.h>

void kit_detail::ThrowOutOfRange(const char* what) {
    throw std::out_of_range(what);
}

void kit_detail::ThrowNotPoolable(const std::type_info& element) {
    // The demangler allocates with malloc, hence std::free. It returns null when it fails, and the
    // message then shows the raw name.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(element.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    throw std::logic_error(
        fmt::format("Element type {} does not implement the IPoolable interface", name ? name.get() : element.name()));
}
