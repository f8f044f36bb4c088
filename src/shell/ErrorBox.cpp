/*
 * Shows a failure message in a modal critical message box captioned with the program's title. Its
 * text is fitted to the primary screen, and the box is kept centred there.
 */
#include "shell/ErrorBox.h"

#include "model/ProgramError.h"
#include "shell/ApplicationTitle.h"
#include "shell/BoxTitleBar.h"
#include "shell/MessageFitting.h"
#include "shell/ScreenCentring.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

// The system's message box, centred on the screen once it has sized itself to its text.
class ErrorMessageBox : public QMessageBox {
public:
    ErrorMessageBox(const QString& text)
        : QMessageBox(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok, nullptr,
                      BoxWindowFlags)
    {
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        // Centred only after the base class has shown the box, once it has sized itself to its
        // text.
        CentreOnScreen(this);
    }
};

} // namespace

void ShowErrorBox(const QString& message)
{
    const QString shown = QString::fromStdString(ShownMessage(message.toStdString()));
    // Fitted to the same primary screen that CentreOnScreen centres on.
    ErrorMessageBox box(FittedToTheScreen(shown, QGuiApplication::font(),
                                          QGuiApplication::primaryScreen()->availableSize()));
    // Characters that look like markup show as typed.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
