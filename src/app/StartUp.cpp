#include "app/StartUp.h"

#include "model/ArithmeticMode.h"
#include "shell/ApplicationSetup.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"

#include <QApplication>

#include <algorithm>

int RunProgram(int argc, char** argv)
{
    SetArithmeticMode();
    PrepareApplication();
    // The program takes no command line: the application is given the program's name
    // only, so that not even Qt's own options (-platform, -qwindowtitle, …) reach it.
    int programNameOnly = std::min(argc, 1);
    QApplication application(programNameOnly, argv);
    SetUpApplication();

    TForm1 setupWindow;
    Form1 = &setupWindow;
    TForm2 trialWindow;
    Form2 = &trialWindow;

    setupWindow.show();
    application.exec();
    return 0;
}
