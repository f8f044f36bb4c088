/*
 * Hashes the seed's bytes into a 64-bit state once. Each call to next adds a fixed step to the
 * state and mixes the result, and below reduces that number to the range by modulo.
 */
#include "key/SeededDraw.h"

#include <random>
#include <string_view>

SeededDraw::SeededDraw(std::string_view seed) : m_state(14695981039346656037ull)
{
    for (const char c : seed) {
        m_state ^= static_cast<unsigned char>(c);
        m_state *= 1099511628211ull;
    }
}

std::uint64_t SeededDraw::next()
{
    m_state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::size_t SeededDraw::below(std::size_t count)
{
    // The modulo's bias is below 2^-50 for the small counts drawn here.
    return static_cast<std::size_t>(next() % count);
}

std::string RandomSeed()
{
    constexpr std::string_view Symbols = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, Symbols.size() - 1);
    std::string seed;
    // Ten picks from 32 symbols give 5 bits each, 50 bits in all.
    for (int i = 0; i < 10; ++i)
        seed += Symbols[pick(source)];
    return seed;
}
