// Takes from the calling thread, for as long as it lives, the superuser's right to read any file, so that a file that
// nobody may read cannot be read there either, as on a player's machine. Elsewhere the thread has no such right anyway.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class WithoutReadingRights {
public:
    WithoutReadingRights() {
        _held = syscall(SYS_capget, &_header, _saved) == 0;
        if (!_held) return;
        __user_cap_data_struct dropped[2] = {_saved[0], _saved[1]};
        dropped[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &_header, dropped);
    }
    ~WithoutReadingRights() {
        if (_held) syscall(SYS_capset, &_header, _saved);
    }
    WithoutReadingRights(const WithoutReadingRights&) = delete;
    WithoutReadingRights& operator=(const WithoutReadingRights&) = delete;

private:
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct _saved[2]{};
    bool _held = false;
};
