#include "translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace keyferry {

namespace {

const QString WINDOW_TRANSLATIONS = QStringLiteral(":/i18n");

} // namespace

Translation::Translation(const QLocale& locale)
{
    // The user's languages in the order of preference: the first one the
    // window speaks wins. English counts too, so that someone who prefers
    // English over German gets English although no English file exists.
    for (QString name : locale.uiLanguages()) {
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("en") || language == QLatin1String("c"))
            return;
        if (!m_window.load(QStringLiteral("keyferry_") + name, WINDOW_TRANSLATIONS))
            continue;
        m_language = language;
        QCoreApplication::installTranslator(&m_window);
        // Qt's own texts (standard buttons, context menus), where the system
        // has them; none shipped with the program.
        if (m_qt.load(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&m_qt);
        return;
    }
}

Translation::~Translation()
{
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_window);
}

} // namespace keyferry
