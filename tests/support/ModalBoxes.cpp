/*
 * Runs a piece of code while a timer, every 5 ms, looks for the active modal dialog, writes down
 * its caption, size, frame, text, icon, buttons and how its text label fits, and accepts it.
 * Events are then handled for settleMs, so boxes opened after the code has returned are caught as
 * well.
 */
#include "ModalBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

std::vector<SeenBox> AnswerModalBoxes(const std::function<void()>& code, int settleMs)
{
    std::vector<SeenBox> seen;
    QTimer watcher;
    watcher.setInterval(5);
    // One box is recorded per tick and accepted at once, so the next box is seen on a later tick.
    QObject::connect(&watcher, &QTimer::timeout, [&seen] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        SeenBox box;
        box.caption = dialog->windowTitle();
        box.size = dialog->size();
        box.frame = dialog->frameGeometry();
        if (auto* message = qobject_cast<QMessageBox*>(dialog)) {
            // Without the zero-width spaces that let the box wrap a long word.
            box.text = message->text().remove(QChar(0x200B));
            box.hasStopIcon = message->icon() == QMessageBox::Critical;
        } else if (auto* label = dialog->findChild<QLabel*>()) {
            box.text = label->text();
        }
        // The message box has its text label and the label of its icon.
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            // Matched against the text with zero-width spaces removed, which passes over the
            // icon's label.
            if (label->text().remove(QChar(0x200B)) != box.text)
                continue;
            box.labelSize = label->size();
            // Fits when the label is at least as wide as its narrowest layout and tall enough for
            // the wrapped text at its width.
            box.textFits = label->minimumSizeHint().width() <= label->width() &&
                           label->heightForWidth(label->width()) <= label->height();
        }
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            box.buttons << button->text();
        seen.push_back(box);
        dialog->accept();
    });
    watcher.start();
    code();
    QElapsedTimer clock;
    clock.start();
    // Each pass handles events for at most 5 ms, so the settling ends close to settleMs.
    while (clock.elapsed() < settleMs)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return seen;
}
