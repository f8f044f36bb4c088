#include "shell/StartUpHelpers.h"

#include "pictures/PictureBox.h"
#include "windows/Unit1.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <QString>
#include <QThread>

#include <new>
#include <system_error>
#include <utility>

namespace {

// The setup window's pictures, in the order of m_decoded.
const std::array SetupPictures{QStringLiteral(":/pictures/tester.jpg"),
                               QStringLiteral(":/pictures/indenter.jpg"),
                               QStringLiteral(":/pictures/material-table.jpg")};

} // namespace

StartUpHelpers::StartUpHelpers()
{
    // The toolkit takes the first thread that asks for its own as the main thread.
    QThread::currentThread();
    // The helper allocates from the main thread's heap: a heap of its own would keep
    // about 270 KiB resident after the thread ends, beside the font configuration.
    mallopt(M_ARENA_MAX, 1);
    // One thread: on two processors the main thread keeps one to itself.
    try {
        m_helper = std::jthread([this] {
            // The call the toolkit's font database makes first: it loads the system's
            // and the user's configuration and makes it the current one.
            FcInit();
            m_fontConfigurationLoaded.count_down();
            try {
                for (std::size_t i = 0; i < SetupPictures.size(); ++i)
                    m_decoded[i] = DecodeBuiltInPicture(SetupPictures[i]);
            } catch (const std::bad_alloc&) {
                // The pictures left are decoded at the first paint, which reports it.
            }
        });
    } catch (const std::system_error&) {
        m_fontConfigurationLoaded.count_down();
    }
}

void StartUpHelpers::awaitFontConfiguration()
{
    m_fontConfigurationLoaded.wait();
}

void StartUpHelpers::handPicturesTo(TForm1& setupWindow)
{
    if (m_helper.joinable())
        m_helper.join();
    const std::array boxes{setupWindow.Image2, setupWindow.Image1, setupWindow.Image3};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (m_decoded[i])
            boxes[i]->takeDecodedPicture(SetupPictures[i], *std::exchange(m_decoded[i], {}));
    }
}
