/*
 * Provides one shared proxy style over a fresh copy of the application's style, in which a radio
 * button's click rectangle is its whole option rectangle. Every other element is left to the base
 * style.
 */
#include "windows/WholeAreaRadioStyle.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

class WholeAreaClickStyle : public QProxyStyle {
public:
    // A style of its own under the application's, which the proxy takes over.
    WholeAreaClickStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override
    {
        // The option rectangle is the button's whole area, so a hit anywhere in it counts.
        if (element == SE_RadioButtonClickRect)
            return option->rect;
        return QProxyStyle::subElementRect(element, option, widget);
    }
};

} // namespace

QStyle* WholeAreaRadioStyle()
{
    // QPointer turns null if the style is ever deleted, so the next call makes a new one.
    static QPointer<QStyle> style;
    if (!style) {
        style = new WholeAreaClickStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}
