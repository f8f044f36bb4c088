#include "shell/StartUp.h"

#include "shell/ApplicationSetup.h"
#include "shell/ArithmeticMode.h"
#include "shell/StartUpHelpers.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"

#include <QApplication>

#include <algorithm>

int RunProgram(int argc, char** argv)
{
    StartUpHelpers helpers;
    SetArithmeticMode();
    PrepareApplication();
    // The program takes no command line: the application is given the program's name
    // only, so that not even Qt's own options (-platform, -qwindowtitle, …) reach it.
    int programNameOnly = std::min(argc, 1);
    QApplication application(programNameOnly, argv);
    SetUpApplication();
    helpers.awaitFontConfiguration();

    TForm1 setupWindow;
    Form1 = &setupWindow;
    TForm2 trialWindow;
    Form2 = &trialWindow;
    helpers.handPicturesTo(setupWindow);

    setupWindow.show();
    application.exec();
    return 0;
}
