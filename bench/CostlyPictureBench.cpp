// The decoding budget's calibration: files made to cost the decoder the most for their
// size (tests/pictures/CostlyPictures.h), each decoded as the scheme box shows it
// (its top-left 873 × 249, every scan of a multi-scan file) by libjpeg alone, with
// neither the budget nor the time bound. Each reports the work the budget counts for
// it and the processor time of the decoding for each unit of that work: the largest
// of these, times the budget, is what the costliest file the budget lets through
// takes. The scheme box's own load and first paint of each file are measured apart,
// with the time bound on, and say whether the file was shown or refused.

#include "CostlyPictures.h"
#include "model/ProgramError.h"
#include "pictures/DecodingWork.h"
#include "pictures/JpegPicture.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <jpeglib.h>
#include <string>
#include <vector>

namespace {

constexpr int SchemeWidth = 873;
constexpr int SchemeHeight = 249;

struct CostlyFile {
    const char* name;
    Bytes (*make)();
};

const Bytes& Made(const CostlyFile& file)
{
    static std::vector<std::pair<std::string, Bytes>> made;
    for (const auto& [name, bytes] : made) {
        if (name == file.name)
            return bytes;
    }
    made.emplace_back(file.name, file.make());
    return made.back().second;
}

// The rows the scheme box shows, with libjpeg's defaults but the output colour space.
void DecodeTopRows(const Bytes& jpeg)
{
    jpeg_decompress_struct decompressor{};
    jpeg_error_mgr errors{};
    decompressor.err = jpeg_std_error(&errors);
    errors.emit_message = [](j_common_ptr, int) {};
    jpeg_create_decompress(&decompressor);
    jpeg_mem_src(&decompressor, jpeg.data(), jpeg.size());
    jpeg_read_header(&decompressor, TRUE);
    decompressor.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&decompressor);
    std::vector<unsigned char> row(std::size_t(decompressor.output_width) * 4);
    JSAMPROW rows[1] = {row.data()};
    while (decompressor.output_scanline <
           std::min<JDIMENSION>(SchemeHeight, decompressor.output_height))
        jpeg_read_scanlines(&decompressor, rows, 1);
    jpeg_abort_decompress(&decompressor);
    jpeg_destroy_decompress(&decompressor);
}

void CostlyDecodeUnbounded(benchmark::State& state, const CostlyFile& file)
{
    const Bytes& jpeg = Made(file);
    for (auto _ : state)
        DecodeTopRows(jpeg);
    const double work = double(DecodingWork::ToShow(jpeg, SchemeHeight));
    state.counters["work_M"] = work / 1e6;
    state.counters["of_budget"] = work / double(DecodingWork::Budget);
    state.counters["ns_per_unit"] = benchmark::Counter(
        work, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["file_KiB"] = double(jpeg.size()) / 1024;
}

// As the scheme box loads and first paints it: refused at load, stopped by the
// decoder, or shown.
void CostlyLoadAndShow(benchmark::State& state, const CostlyFile& file)
{
    const Bytes& jpeg = Made(file);
    std::string outcome;
    for (auto _ : state) {
        try {
            const JpegPicture picture(jpeg);
            DecodedPicture room = picture.roomForTopLeft(SchemeWidth, SchemeHeight);
            picture.decodeInto(room);
            outcome = room.failure.empty() ? "shown" : "stopped";
        } catch (const ProgramError&) {
            outcome = "refused";
        }
    }
    state.SetLabel(outcome);
}

#define COSTLY_FILE(name, ...)                                                                     \
    const CostlyFile name{#name, [] { return __VA_ARGS__; }};                                      \
    BENCHMARK_CAPTURE(CostlyDecodeUnbounded, name, name)                                           \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Iterations(1);                                                                           \
    BENCHMARK_CAPTURE(CostlyLoadAndShow, name, name)->Unit(benchmark::kMillisecond)->Iterations(1)

// Each kind as large as the budget lets through, and the arithmetic sequential one
// past it.
COSTLY_FILE(huffman_progressive_1760,
            CostlyCoefficients(CostlyCoding::HuffmanProgressive, 1760, 1760));
COSTLY_FILE(arithmetic_sequential_6500x256,
            CostlyCoefficients(CostlyCoding::ArithmeticSequential, 6500, 256));
COSTLY_FILE(arithmetic_sequential_8000x256,
            CostlyCoefficients(CostlyCoding::ArithmeticSequential, 8000, 256));
COSTLY_FILE(arithmetic_progressive_1072,
            CostlyCoefficients(CostlyCoding::ArithmeticProgressive, 1072, 1072));
COSTLY_FILE(scans_with_largest_tables_45000, ManyScansWithTables(45000, TableSize::Largest));
COSTLY_FILE(scans_with_one_symbol_tables_45000, ManyScansWithTables(45000, TableSize::OneSymbol));
// One scan declared 65 500 rows high with all its data in the top 256: the count
// takes the rows' share of the data, the decoder reads all of it.
COSTLY_FILE(huffman_sequential_data_in_the_rows_shown,
            WithFrameSize(EncodeCoefficients({40000, 256, 3, JpegKind::Baseline, 1023}), 40000,
                          65500));
COSTLY_FILE(empty_comments_16M,
            WithEmptyComments(EncodeJpeg(Filled(SchemeWidth, SchemeHeight, Qt::darkCyan)),
                              16'000'000));

} // namespace
