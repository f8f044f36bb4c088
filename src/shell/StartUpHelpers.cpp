#include "shell/StartUpHelpers.h"

#include "pictures/PictureBox.h"
#include "windows/Unit1.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <QString>
#include <QThread>

#include <clocale>
#include <new>
#include <system_error>
#include <utility>

StartUpHelpers::StartUpHelpers()
{
    // The toolkit takes the first thread that asks for its own as the main thread.
    QThread::currentThread();
    // One malloc heap for the whole process and the whole run, so that the helper
    // allocates from the main thread's heap: a heap of its own would keep about
    // 270 KiB resident after the thread ends. The program's other threads are the
    // toolkit's few, which allocate little; peak memory is unchanged (bench/README.md).
    mallopt(M_ARENA_MAX, 1);
    // The toolkit sets the locale from the environment when it starts; setting it now,
    // before the helper parses the font configuration, keeps the two threads from
    // changing and reading it at once.
    std::setlocale(LC_ALL, "");
    // One thread: on two processors the main thread keeps one to itself.
    try {
        m_helper = std::jthread([this] {
            // The call the toolkit's font database makes first: it loads the system's
            // and the user's configuration and makes it the current one.
            FcInit();
            m_fontConfigurationLoaded.count_down();
            try {
                for (std::size_t i = 0; i < SetupPicturePaths.size(); ++i)
                    m_decoded[i] = DecodeBuiltInPicture(QString::fromLatin1(SetupPicturePaths[i]));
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
    const std::array boxes = setupWindow.pictureBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (m_decoded[i])
            boxes[i]->takeDecodedPicture(QString::fromLatin1(SetupPicturePaths[i]),
                                         *std::exchange(m_decoded[i], {}));
    }
}
