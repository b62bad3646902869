#pragma once

// The window in the user's language: loads the translation that fits the
// locale's languages (embedded under :/i18n) and Qt's own texts for it where
// the system has them, and installs both for as long as this object lives.
// English is the source language and needs no translation.

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace keyferry {

class Translation {
    Q_DISABLE_COPY_MOVE(Translation)

public:
    explicit Translation(const QLocale& locale = QLocale::system());
    ~Translation();

    // The language the window speaks: "de", "fr"…, or "en" when untranslated.
    QString language() const { return m_language; }

private:
    QTranslator m_window;
    QTranslator m_qt;
    QString m_language = QStringLiteral("en");
};

} // namespace keyferry
