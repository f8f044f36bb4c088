/*
 * Builds the windows' captions and buttons at fixed places in a form font of a given pixel height.
 * Each one takes its text as its accessible name. A label also gets a solid background in a
 * program colour, and the helper turns on background filling so that colour is painted.
 */
#include "windows/Controls.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

QFont FormFont(int characterHeight)
{
    // "MS Sans Serif" where it exists; elsewhere a sans-serif face of about its width
    // with Cyrillic glyphs, so that the captions fit their controls.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(characterHeight);
    return font;
}

void SetBackground(QWidget* control, TColor colour)
{
    // Without automatic filling a label leaves its background unpainted, so setting the palette
    // colour alone would not show it.
    QPalette palette = control->palette();
    palette.setColor(control->backgroundRole(), ToQColor(colour));
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& place, int characterHeight,
                  Qt::Alignment alignment, TColor background)
{
    auto* label = new QLabel(text, parent);
    label->setAccessibleName(text.trimmed());
    label->setGeometry(place);
    label->setFont(FormFont(characterHeight));
    label->setAlignment(alignment | Qt::AlignTop);
    SetBackground(label, background);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& text, const QRect& place,
                        int characterHeight)
{
    auto* button = new QPushButton(text, parent);
    button->setAccessibleName(text);
    button->setGeometry(place);
    button->setFont(FormFont(characterHeight));
    // Keeps a focused button from becoming the dialog's default, which Enter would press.
    button->setAutoDefault(false);
    return button;
}
