#include "pictures/ThreadCpuTime.h"

#include <cstdint>

#include <windows.h>

std::chrono::nanoseconds ThreadCpuTime()
{
    // Kernel and user time in units of 100 ns, advancing by the scheduler's tick.
    FILETIME creation{}, exit{}, kernel{}, user{};
    GetThreadTimes(GetCurrentThread(), &creation, &exit, &kernel, &user);
    const auto units = [](const FILETIME& time) {
        return static_cast<std::int64_t>((std::uint64_t{time.dwHighDateTime} << 32) |
                                         time.dwLowDateTime);
    };
    return std::chrono::nanoseconds((units(kernel) + units(user)) * 100);
}
