/*
 * Builds the trial window: a scheme picture, a time dial, an indentation view, a START button with
 * its caption, hidden magnify and grid buttons, and a finish button. START clicks and timer ticks
 * go to the sequence object, which is built over the shared trial state and this window. Every
 * click and tick handler runs inside Guarded. The remaining public methods each wrap one call on a
 * control. The grid button appears only after a magnify click, so grid drawing always follows a
 * magnified view.
 */
#include "windows/Unit2.h"

#include "model/TrialState.h"
#include "pictures/PictureBox.h"
#include "shell/HandlerGuard.h"
#include "view/IndentationView.h"
#include "view/TimeDial.h"
#include "windows/Controls.h"
#include "windows/KeyboardNavigation.h"
#include "windows/ProgramIcon.h"
#include "windows/SpeedButton.h"
#include "windows/Unit1.h"

#include <QLabel>
#include <QPushButton>

// Starts null, so code that reaches the trial window through it must run only after it is set.
TForm2* Form2 = nullptr;

namespace {

// Gives every caption the same size, centring and yellow colour, so that only text and place
// differ.
QLabel* MakeCaption(QWidget* parent, const QString& text, const QRect& place)
{
    return MakeLabel(parent, text, place, 32, Qt::AlignHCenter, clYellow);
}

// The button shows only a picture, so the accessible name is what screen readers announce for it.
SpeedButton* MakeSpeedButton(QWidget* parent, const QString& glyph, const QString& name,
                             const QRect& place)
{
    auto* button = new SpeedButton(parent, glyph);
    button->setGeometry(place);
    button->setAccessibleName(name);
    return button;
}

} // namespace

// Controls are placed at fixed client-area coordinates, and the sequence is handed the shared
// trial state and this window.
TForm2::TForm2()
    : FormWindow(QStringLiteral("Испытание"), QRect(35, 40, 909, 815)),
      m_sequence(trialState, *this)
{
    QWidget* area = client();
    setFont(FormFont(11));
    setWindowIcon(ProgramIcon());
    SpeedButton1 = MakeSpeedButton(area, QStringLiteral(":/pictures/start.bmp"),
                                   QStringLiteral("ПУСК"), {776, 304, 105, 97});
    Label1 = MakeCaption(area, QStringLiteral("ПУСК"), {776, 256, 105, 41});
    Label2 = MakeCaption(area, QStringLiteral("Время"), {8, 264, 417, 41});
    // Failures of this picture box go to ReportFailure, so a bad scheme file produces a report and
    // does not stop the window.
    Image1 = new PictureBox(area, ReportFailure);
    Image1->setGeometry(8, 8, 873, 249);
    // The built-in scheme shows until a scheme file is loaded over it.
    Image1->setBuiltInPicture(QStringLiteral(":/pictures/loading-scheme.jpg"));
    Image2 = new IndentationView(area);
    Image2->setGeometry(432, 368, 450, 300);
    // The empty view lies over a corner of START and must not take its clicks.
    Image2->setAttribute(Qt::WA_TransparentForMouseEvents);
    SpeedButton2 = MakeSpeedButton(area, QStringLiteral(":/pictures/magnify.bmp"),
                                   QStringLiteral("Увеличить отпечаток"), {432, 264, 105, 97});
    // Magnify stays hidden until showMagnifyButton reveals it, and grid until a magnify click.
    SpeedButton2->hide();
    SpeedButton3 = MakeSpeedButton(area, QStringLiteral(":/pictures/grid.bmp"),
                                   QStringLiteral("Наложить сетку"), {544, 264, 97, 97});
    SpeedButton3->hide();
    Chart1 = new TimeDial(area);
    Chart1->setGeometry(8, 312, 417, 361);
    // The dial takes the caption above it as its accessible name, so it is announced as that
    // caption.
    Chart1->setAccessibleName(Label2->text());
    Button1 = MakeButton(area, QStringLiteral("Завершить"), {16, 688, 865, 73}, 32);
    // Must come after every control is placed, since the client area is fitted to them.
    fitClientToControls();
    // Only the finish button is listed, and the navigation object is owned by this window.
    new KeyboardNavigation({Button1}, this);

    // Because this window is the connection's context, each connection ends with the window, and
    // every handler is called through Guarded.
    const auto onClick = [this](auto* control, auto signal, void (TForm2::*handler)()) {
        connect(control, signal, this,
                [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    };
    onClick(SpeedButton1, &SpeedButton::clicked, &TForm2::SpeedButton1Click);
    onClick(SpeedButton2, &SpeedButton::clicked, &TForm2::SpeedButton2Click);
    onClick(SpeedButton3, &SpeedButton::clicked, &TForm2::SpeedButton3Click);
    onClick(Button1, &QPushButton::clicked, &TForm2::Button1Click);

    // Ticks that fall due while the program is busy are not made up.
    Timer1.setTimerType(Qt::PreciseTimer);
    // At 250 ms a tick, 60 ticks take 15 seconds.
    Timer1.setInterval(250);
    onClick(&Timer1, &QTimer::timeout, &TForm2::Timer1Timer);
    // The timer runs from construction, so ticks before START also reach the sequence's tick.
    Timer1.start();
}

void TForm2::SpeedButton1Click()
{
    m_sequence.start();
}

void TForm2::Timer1Timer()
{
    m_sequence.tick();
}

void TForm2::SpeedButton2Click()
{
    // Draws at the trial's current indentation diameter and only then reveals the grid button.
    Image2->drawMagnifiedView(trialState.IndentDiameter);
    SpeedButton3->show();
}

void TForm2::SpeedButton3Click()
{
    Image2->drawGridView(trialState.IndentDiameter);
}

void TForm2::Button1Click()
{
    // Finishing closes the main window, not this one.
    Form1->close();
}

void TForm2::ShowTrial()
{
    // Raising and activating bring the window forward and give it focus, even when it was already
    // shown.
    show();
    raise();
    activateWindow();
}

void TForm2::clearDial()
{
    Chart1->Clear();
}

void TForm2::addDialSlice(double value, std::string_view label, TColor colour)
{
    Chart1->Add(value, label, colour);
}

void TForm2::drawGrowthFrame(std::int64_t radius)
{
    Image2->drawGrowthFrame(radius);
}

void TForm2::loadSchemeFile(std::string_view fileName)
{
    Image1->LoadFromFile(fileName);
}

void TForm2::hideStartButton()
{
    // The caption goes with its button, so nothing is left labelling an empty place.
    SpeedButton1->hide();
    Label1->hide();
}

void TForm2::showMagnifyButton()
{
    SpeedButton2->show();
}

void TForm2::stopTimer()
{
    // Stopping the timer ends the ticks, so the sequence gets no more calls through it.
    Timer1.stop();
}
