/*
 * Loads the brinell-key translation for the user's locale from :/i18n and routes messages through
 * a static translator that outlives this call; a message with no translation stays English.
 */
#include "key/KeyTranslation.h"

#include "key/KeyMessage.h"

#include <QLocale>
#include <QTranslator>

void InstallKeyTranslation()
{
    static QTranslator translator;
    if (!translator.load(QLocale(), QStringLiteral("brinell-key"), QStringLiteral("_"),
                         QStringLiteral(":/i18n")))
        return;
    SetMessageTranslation([](const char* english) {
        const QString text = translator.translate("brinell-key", english);
        return text.isEmpty() ? std::string(english) : text.toStdString();
    });
}
