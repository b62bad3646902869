// The window in each shipped language, offscreen: the translation the
// locale calls for is embedded and installed, the window's own texts, the
// language names and the device logic's fixed messages come out translated,
// and a language without a translation gets the English window.
#include "keyboard_layouts.h"
#include "main_window.h"
#include "operations/operation_error.h"
#include "styles.h"
#include "translation.h"

#include "support/fake_transport.h"
#include "support/temp_home.h"
#include "support/window_driver.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

using namespace keyferry;

// One data-driven test opens the MainWindow once per row, under that row's locale, and compares
// what it shows with the texts the row expects. A FakeTransport stands in for the tablet, so
// nothing has to be connected. Within a row the order matters: the Translation is made before the
// window, and the window is shown before its labels are measured. The same pass then builds
// OperationError values directly and checks their text in that language.
class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    // Done once before the first window, so that the labels are measured with the program's own
    // styling.
    void initTestCase() { styles::configureApplication(*qApp); }

    void theWindowSpeaksTheLocalesLanguage_data()
    {
        // Column names and types must match the QFETCH lines of the test, which look them up by
        // name at run time.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("serviceTitle");
        QTest::addColumn<QString>("connectButton");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("failure");

        // Builds one row. The texts go through fromUtf8 because they hold letters such as "ä" and
        // "é". The tablet's own words stay untranslated in each language, so they are appended
        // here: English expects "Could not install the service unit: Permission denied".
        const auto row = [](const char* name, const char* locale, const char* language,
                            const char* serviceTitle, const char* connectButton, const char* german,
                            const char* failure) {
            QTest::newRow(name) << QString::fromUtf8(locale) << QString::fromUtf8(language)
                                << QString::fromUtf8(serviceTitle) << QString::fromUtf8(connectButton)
                                << QString::fromUtf8(german)
                                << QString::fromUtf8(failure) + QStringLiteral(": Permission denied");
        };
        row("German", "de_DE", "de", "Bluetooth-Dienst", "Mit Gerät verbinden", "Deutsch",
            "Die Dienst-Unit konnte nicht installiert werden");
        row("French", "fr_FR", "fr", "Service Bluetooth", "Se connecter à l'appareil", "Allemand",
            "Impossible d'installer l'unité de service");
        row("Spanish", "es_ES", "es", "Servicio Bluetooth", "Conectar al dispositivo", "Alemán",
            "No se ha podido instalar la unidad de servicio");
        row("Italian", "it_IT", "it", "Servizio Bluetooth", "Connetti al dispositivo", "Tedesco",
            "Impossibile installare l'unità di servizio");
        row("Dutch", "nl_NL", "nl", "Bluetooth-dienst", "Verbinden met apparaat", "Duits",
            "Kon de service-unit niet installeren");
        row("Swedish", "sv_SE", "sv", "Bluetooth-tjänst", "Anslut till enheten", "Tyska",
            "Det gick inte att installera tjänstenheten");
        // A region the files do not name falls back to its language.
        row("Austrian German", "de_AT", "de", "Bluetooth-Dienst", "Mit Gerät verbinden", "Deutsch",
            "Die Dienst-Unit konnte nicht installiert werden");
        row("English", "en_GB", "en", "Bluetooth Service", "Connect to Device", "German",
            "Could not install the service unit");
        // The expected language is "en" and not "pt": language() names the translation in use, not
        // the locale asked for.
        row("untranslated language", "pt_BR", "en", "Bluetooth Service", "Connect to Device", "German",
            "Could not install the service unit");
    }

    void theWindowSpeaksTheLocalesLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QString, serviceTitle);
        QFETCH(QString, connectButton);
        QFETCH(QString, german);
        QFETCH(QString, failure);

        const test::TempHome home;
        // The locale is given explicitly, so the machine's own setting does not decide the result.
        // Declared before the window, the object also outlives it.
        const Translation translation{QLocale(locale)};
        QCOMPARE(translation.language(), language);

        MainWindow app(std::make_shared<test::FakeTransport>());
        app.show();
        // Labels have their final widths only once the window is laid out and shown, and the check
        // further down relies on them.
        QVERIFY(QTest::qWaitForWindowExposed(&app));
        const test::WindowDriver ui(app);
        QCOMPARE(ui.label(QStringLiteral("service_title"))->text(), serviceTitle);
        QCOMPARE(ui.button(QStringLiteral("connectButton"))->text(), connectButton);
        // Asks the function directly, without the window: "de" gives "Deutsch" in German but
        // "Allemand" in French.
        QCOMPARE(languageName(QStringLiteral("de")), german);

        // Every text fits its label: none runs past the card's edge.
        for (const QLabel* label : app.findChildren<QLabel*>()) {
            // Hidden labels may not be laid out, wrapping ones break their lines to fit, and
            // labels with a picture have no text to measure.
            if (!label->isVisible() || label->wordWrap() || !label->pixmap().isNull())
                continue;
            const QFontMetrics metrics(label->font());
            // horizontalAdvance takes no notice of line breaks, so a text of several lines is
            // measured line by line; as one string it would seem far too wide.
            for (const QString& line : label->text().split(QLatin1Char('\n')))
                QVERIFY2(metrics.horizontalAdvance(line) <= label->contentsRect().width(),
                         qPrintable(QStringLiteral("\"%1\" is wider than its label (%2 pixels)")
                                        .arg(line)
                                        .arg(label->contentsRect().width())));
        }

        // A failure of the device logic, followed by the tablet's own words.
        OperationError error{{FailureCode::UnitNotInstalled, {}, "Permission denied"}};
        // The translated sentence and the tablet's words must come out joined by a colon, as the
        // row builds them.
        QCOMPARE(error.text(), failure);

        // A failure with the tablet's value inside it keeps the value.
        error.failure = {FailureCode::NoStockCopy, {"fr"}, {}};
        // The sentence around the value differs by language, so only the value in its brackets is
        // looked for.
        QVERIFY2(error.text().contains(QStringLiteral("(fr)")), qPrintable(error.text()));
        // text() follows the translation while detail() stays English, so the two agree only where
        // the language is "en". That includes the pt_BR row; in the German row they must differ.
        QCOMPARE(error.text() == error.detail(), language == QStringLiteral("en"));
    }
};

// The generated main() creates the application before any test function runs, which initTestCase
// needs for qApp.
QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
