#pragma once

// Fixed costs of start-up done on a helper thread as the program starts, while the
// toolkit starts on the main thread: the system's font configuration, then the setup
// window's three pictures. The main thread takes over their results before it lays
// out any text and before the first paint; the thread does not outlive start-up, and
// when it cannot start, its work is done where it always was.

#include "pictures/PictureImage.h"

#include <array>
#include <latch>
#include <optional>
#include <thread>

class TForm1;

class StartUpHelpers {
public:
    StartUpHelpers();

    // Waits until the font configuration is loaded. Called before any text is laid
    // out, so that the toolkit finds it loaded and never loads a second one.
    void awaitFontConfiguration();

    // Waits for the pictures and hands each one decoded in full to its box.
    void handPicturesTo(TForm1& setupWindow);

private:
    // Before the thread, which is joined first when an exception ends start-up early.
    std::array<std::optional<BuiltInPicture>, 3> m_decoded;
    std::latch m_fontConfigurationLoaded{1};
    std::jthread m_helper;
};
