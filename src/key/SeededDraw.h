#pragma once

// A stream of pseudo-random choices that depends only on a seed text, the same on
// every machine and with every compiler: the seed's bytes are hashed (64-bit FNV-1a)
// into the state of a SplitMix64 generator. The stream is no secret: the seed is, and
// a seed the teacher does not choose comes from the system's random source.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class SeededDraw {
public:
    explicit SeededDraw(std::string_view seed);

    // A whole number from 0 to count − 1; count must be positive.
    std::size_t below(std::size_t count);

private:
    std::uint64_t next();

    std::uint64_t m_state;
};

// Ten letters and digits from the system's random source, none easy to misread
// (no 0/O, 1/I/l): about 50 bits, more than a group could try by hand.
std::string RandomSeed();
