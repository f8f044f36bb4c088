#pragma once

// The processor time the calling thread has used so far, counted by the system: time
// the thread waited for a processor on a busy machine is not in it. One file for each
// system implements it (ThreadCpuTime_posix.cpp here), chosen by the build.

#include <chrono>

std::chrono::nanoseconds ThreadCpuTime();
