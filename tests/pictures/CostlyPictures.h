#pragma once

// For the decoding budget's tests and benchmark: JPEG files made to cost the decoder
// the most for their size, written from coefficients (PictureFixtures.h) or put
// together from raw markers. None is kept on disk; each is made when asked.

#include "PictureFixtures.h"

enum class CostlyCoding { HuffmanProgressive, ArithmeticSequential, ArithmeticProgressive };

// Three components of the largest coefficients the coding takes: 1023 for Huffman,
// 0x4000 for arithmetic coding.
Bytes CostlyCoefficients(CostlyCoding coding, int width, int height);

// Tables of as many symbols as libjpeg takes (16 for DC, 256 for AC) or of one each.
enum class TableSize { Largest, OneSymbol };

// A progressive 16 × 16 picture of its second scan alone (the brightness's first AC
// band) scans times over, each time after a segment that defines four Huffman
// tables anew, the scan's own among them.
Bytes ManyScansWithTables(int scans, TableSize tables);

// The same file with bytes libjpeg passes over between two markers put after its
// start of image: a stuffed zero (FF 00), fill bytes and garbage.
Bytes WithBytesPassedOver(const Bytes& jpeg);

// The same file with as many empty comment segments as given after its start of image.
Bytes WithEmptyComments(const Bytes& jpeg, int count);

// The same file with comment segments of 65 533 bytes before its first frame, as many as
// make up the bytes given.
Bytes WithComments(const Bytes& jpeg, std::size_t bytes);
