// Scheme pictures: one of 873 × 249, the size of the scheme box, decoded alone and
// loaded into the scheme box up to the first paint, as tick 30 and the paint after it
// would do, baseline and progressive; and pictures far larger than the box, of which
// the box decodes only its top-left 873 × 249: a 24-megapixel photograph, a picture
// of 12 000 × 8 000, the header of one of 65 500 × 65 500 with no data behind it and
// that of the largest progressive picture the decoder's memory takes;
// and the costliest file the decoding budget lets through. The load-and-paint runs
// count the peak memory they take above what the process held before them.

#include "NoisyPicture.h"
#include "PictureFixtures.h"
#include "pictures/DecodingWork.h"
#include "pictures/JpegPicture.h"
#include "pictures/PictureBox.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fstream>
#include <malloc.h>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

constexpr int SchemeWidth = 873;
constexpr int SchemeHeight = 249;

enum class Content {
    Whole,
    HeaderOnly,           // the header of a picture this size, the data of one of 16 × 16
    HeaderOnlyFullColour, // the same, colour not subsampled
    CostliestAllowed      // one scan of a progressive picture repeated to just under the budget
};

struct PictureKind {
    int width;
    int height;
    JpegCoding coding;
    Content content = Content::Whole;

    std::string fileName() const
    {
        return std::to_string(width) + "x" + std::to_string(height) +
               (coding == JpegCoding::Baseline ? "-baseline" : "-progressive") + "-" +
               std::to_string(int(content)) + ".jpg";
    }
};

// The sixth scan of libjpeg's progression, a refinement of the brightness's whole
// band with its data, is among the slowest to decode for its work.
std::vector<unsigned char> CostliestAllowed(const PictureKind& kind)
{
    const std::vector<unsigned char> picture = NoisyJpeg(kind.width, kind.height, kind.coding);
    std::vector<unsigned char> costliest = picture;
    for (int copies = 1;; ++copies) {
        std::vector<unsigned char> more = WithScanRepeated(picture, 5, copies, ScanData::Kept);
        if (DecodingWork::ToShow(more, SchemeHeight) > DecodingWork::Budget)
            return costliest;
        costliest = std::move(more);
    }
}

// Each picture is made once for the whole run: the large ones take seconds.
const std::vector<unsigned char>& PictureBytes(const PictureKind& kind)
{
    static std::map<std::string, std::vector<unsigned char>> made;
    auto [at, isNew] = made.try_emplace(kind.fileName());
    if (isNew) {
        switch (kind.content) {
        case Content::Whole:
            at->second = NoisyJpeg(kind.width, kind.height, kind.coding);
            break;
        case Content::HeaderOnly:
            at->second = WithFrameSize(NoisyJpeg(16, 16, kind.coding), kind.width, kind.height);
            break;
        case Content::HeaderOnlyFullColour:
            at->second = WithFrameSize(
                EncodeJpeg(Filled(16, 16, Qt::darkCyan), JpegKind::Progressive, Chroma::Full),
                kind.width, kind.height);
            break;
        case Content::CostliestAllowed:
            at->second = CostliestAllowed(kind);
            break;
        }
    }
    return at->second;
}

// A scratch folder, the working directory while the benchmark runs, holding the
// picture as a scheme file.
class SchemeFolder {
public:
    explicit SchemeFolder(const PictureKind& kind) : m_previous(QDir::currentPath())
    {
        const std::vector<unsigned char>& jpeg = PictureBytes(kind);
        QFile file(m_folder.filePath(QString::fromStdString(kind.fileName())));
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(jpeg.data()), qint64(jpeg.size())) !=
                qint64(jpeg.size()))
            throw std::runtime_error("cannot write the benchmark pictures");
        QDir::setCurrent(m_folder.path());
    }
    ~SchemeFolder() { QDir::setCurrent(m_previous); }
    SchemeFolder(const SchemeFolder&) = delete;
    SchemeFolder& operator=(const SchemeFolder&) = delete;

private:
    QTemporaryDir m_folder;
    QString m_previous;
};

const PictureKind SchemeBaseline{SchemeWidth, SchemeHeight, JpegCoding::Baseline};
const PictureKind SchemeProgressive{SchemeWidth, SchemeHeight, JpegCoding::Progressive};
const PictureKind PhotographBaseline{6000, 4000, JpegCoding::Baseline};
const PictureKind PhotographProgressive{6000, 4000, JpegCoding::Progressive};
const PictureKind Large{12000, 8000, JpegCoding::Baseline};
const PictureKind LargestHeader{65500, 65500, JpegCoding::Baseline, Content::HeaderOnly};
// The most coefficients the decoder's memory limit takes: 27.5 megapixels in 4:4:4.
const PictureKind LargestProgressive{6400, 4300, JpegCoding::Progressive,
                                     Content::HeaderOnlyFullColour};
const PictureKind Costliest{2048, 2048, JpegCoding::Progressive, Content::CostliestAllowed};

// The process's resident memory in KiB, now (VmRSS) or at its peak (VmHWM).
long MemoryKiB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string name; status >> name;) {
        long kib = 0;
        if (name == field + ":" && status >> kib)
            return kib;
    }
    return 0;
}

// Gives the heap's free pages back to the system, so that what comes next cannot
// hide in memory already resident, and lets VmHWM count only what comes after.
void ResetPeakMemory()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// What the scheme box decodes of a picture: its top-left 873 × 249.
void SchemeDecode(benchmark::State& state, const PictureKind& kind)
{
    const JpegPicture picture(PictureBytes(kind));
    for (auto _ : state) {
        DecodedPicture shown = picture.roomForTopLeft(SchemeWidth, SchemeHeight);
        picture.decodeInto(shown);
        benchmark::DoNotOptimize(shown.pixels.get());
    }
}
BENCHMARK_CAPTURE(SchemeDecode, baseline, SchemeBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SchemeDecode, progressive, SchemeProgressive)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SchemeDecode, baseline_6000x4000, PhotographBaseline)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SchemeDecode, progressive_6000x4000, PhotographProgressive)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SchemeDecode, baseline_12000x8000, Large)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SchemeDecode, header_65500x65500, LargestHeader)->Unit(benchmark::kMillisecond);

void SchemeLoadAndFirstPaint(benchmark::State& state, const PictureKind& kind)
{
    const SchemeFolder folder(kind);
    const std::string fileName = kind.fileName();
    PictureBox box(nullptr, [](std::string_view) {});
    box.resize(SchemeWidth, SchemeHeight);
    QImage screen(SchemeWidth, SchemeHeight, QImage::Format_RGB32);
    box.render(&screen);
    ResetPeakMemory();
    const long before = MemoryKiB("VmRSS");
    for (auto _ : state) {
        box.LoadFromFile(fileName);
        box.render(&screen);
    }
    state.counters["peak_MiB"] = double(MemoryKiB("VmHWM") - before) / 1024;
}
BENCHMARK_CAPTURE(SchemeLoadAndFirstPaint, baseline, SchemeBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SchemeLoadAndFirstPaint, progressive, SchemeProgressive)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SchemeLoadAndFirstPaint, baseline_6000x4000, PhotographBaseline)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SchemeLoadAndFirstPaint, progressive_6000x4000, PhotographProgressive)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SchemeLoadAndFirstPaint, baseline_12000x8000, Large)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SchemeLoadAndFirstPaint, header_65500x65500, LargestHeader)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SchemeLoadAndFirstPaint, header_6400x4300_progressive_444, LargestProgressive)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SchemeLoadAndFirstPaint, costliest_allowed, Costliest)
    ->Unit(benchmark::kMillisecond);

} // namespace
