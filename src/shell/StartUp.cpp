#include "shell/StartUp.h"

#include "shell/ApplicationSetup.h"
#include "shell/ArithmeticMode.h"
#include "shell/StartUpHelpers.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"

#include <QApplication>

int RunProgram(int argc, char** argv)
{
    StartUpHelpers helpers;
    SetArithmeticMode();
    QApplication application(argc, argv);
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
