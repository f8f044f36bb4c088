#include "pictures/ThreadCpuTime.h"

#include <ctime>

std::chrono::nanoseconds ThreadCpuTime()
{
    timespec now{};
    // The thread's own clock cannot fail on a system that has it.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}
