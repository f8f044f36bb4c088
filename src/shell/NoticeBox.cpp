#include "shell/NoticeBox.h"

#include "shell/ApplicationTitle.h"
#include "shell/BoxTitleBar.h"
#include "shell/ScreenCentring.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Room in the title bar beside the caption: the window's icon and its buttons.
constexpr int TitleBarButtonsWidth = 100;

// The text's size on one line, or wrapped at the given width where it is wider.
QSize WrappedTextSize(const QLabel* label, int widest)
{
    const QRect bounds(0, 0, widest, QWIDGETSIZE_MAX);
    return label->fontMetrics()
        .boundingRect(bounds, int(Qt::AlignLeft | Qt::TextWordWrap), label->text())
        .size();
}

} // namespace

void ShowMessage(const QString& text)
{
    QDialog box;
    box.setWindowTitle(ApplicationTitle());
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlags(BoxWindowFlags);

    // Sized by the text itself: a word-wrapped label left to the layout would take a
    // narrow, tall shape.
    auto* label = new QLabel(text, &box);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    const int halfScreen = QGuiApplication::primaryScreen()->availableGeometry().width() / 2;
    label->setFixedSize(WrappedTextSize(label, halfScreen));

    // The one button is the default, so Enter presses it; Escape rejects the dialog.
    auto* ok = new QPushButton(QStringLiteral("OK"), &box);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);

    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(label, 0, Qt::AlignHCenter);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // Wide enough for the caption to show whole.
    const int captionWidth =
        box.fontMetrics().horizontalAdvance(box.windowTitle()) + TitleBarButtonsWidth;
    const QSize fitting = layout->sizeHint();
    box.setFixedSize(std::max(fitting.width(), captionWidth), fitting.height());
    CentreOnScreen(&box);
    box.exec();
}
