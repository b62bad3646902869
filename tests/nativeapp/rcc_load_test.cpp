// Loads the app's interface the way AppLoad does: resources.rcc registered
// under a root of its own, the entry of manifest.json under that root. Any
// absolute resource path in the QML would fail here.
//
//   rcc_load_test APP_FOLDER STUB_IMPORT_DIR

#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRandomGenerator>
#include <QResource>

#include <cstdio>

namespace {

// Raised by countWarnings. A count above zero makes main fail the load, even when the view reports
// Ready.
int warnings = 0;

// Once installed, Qt calls this for each message. Debug and info messages are dropped without
// output; warnings and worse are counted and printed.
void countWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg) {
        ++warnings;
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Takes Qt's own options, such as -platform, out of argc and argv, so the count below sees
    // only the test's own arguments.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: rcc_load_test APP_FOLDER STUB_IMPORT_DIR\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QFile manifest(folder + QStringLiteral("/manifest.json"));
    if (!manifest.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no manifest.json\n");
        return 1;
    }
    const QJsonObject fields = QJsonDocument::fromJson(manifest.readAll()).object();
    // A manifest that is not valid JSON gives an empty object, so it fails here too, with the same
    // message.
    if (fields.value(QStringLiteral("id")).toString() != QStringLiteral("keyferry") ||
        !fields.value(QStringLiteral("loadsBackend")).toBool()) {
        std::fprintf(stderr, "manifest.json lacks id keyferry or loadsBackend\n");
        return 1;
    }

    // The random number makes the root vary between runs: 7 gives /app7, and an entry /main.qml is
    // then loaded from qrc:/app7/main.qml. The entry is joined without a separator, so it has to
    // start with a slash.
    const QString root = QStringLiteral("/app%1").arg(QRandomGenerator::global()->generate());
    if (!QResource::registerResource(folder + QStringLiteral("/resources.rcc"), root)) {
        std::fprintf(stderr, "could not register resources.rcc\n");
        return 1;
    }
    // Set before the view exists, so that warnings from loading the QML are counted.
    qInstallMessageHandler(countWarnings);
    QQuickView view;
    view.engine()->addImportPath(QString::fromLocal8Bit(argv[2]));
    view.setSource(QUrl(QStringLiteral("qrc:") + root + fields.value(QStringLiteral("entry")).toString()));
    for (const auto& error : view.errors())
        std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
    if (view.status() != QQuickView::Ready || !view.rootObject() || warnings > 0) {
        std::fprintf(stderr, "the interface did not load\n");
        return 1;
    }
    // What AppLoad calls on the root item.
    if (view.rootObject()->metaObject()->indexOfSignal("close()") < 0 ||
        view.rootObject()->metaObject()->indexOfMethod("unloading()") < 0) {
        std::fprintf(stderr, "the root item lacks close() or unloading()\n");
        return 1;
    }
    std::printf("loaded %s\n", qPrintable(view.source().toString()));
    return 0;
}
