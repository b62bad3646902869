/*
 * Checks generated keymaps in three ways: by their bytes, by typing with them, and by running the
 * command line program. The byte tests cut the output of generateQmap into 12-byte entries and
 * compare them as hex text. The typing tests write the same output to a file, load it into Qt's
 * evdev keyboard handler and read back the text that reaches a window, which must have the focus
 * before a key is sent. The command tests run a copy of the program in a temporary folder and look
 * at its exit code, output and files.
 */
#include "qmap.h"

#include "support/temp_home.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <QtInputSupport/private/qevdevkeyboardhandler_p.h>

#include <gtest/gtest.h>

#include <unistd.h>

namespace keyferry::layouts {
namespace {

// Two uppercase digits for each byte, with a space between: the bytes 0 and 42 give "00 2A". The
// fixed width makes the texts sort as the bytes do, which the order check of the layouts relies
// on.
std::string hex(const std::string& bytes)
{
    std::string out;
    char buf[4];
    for (const char c : bytes) {
        // The cast keeps a byte above 7F from being sign-extended to eight digits, which would not
        // fit. The buffer holds two digits, the space and the terminator.
        std::snprintf(buf, sizeof buf, "%02X ", static_cast<unsigned char>(c));
        out += buf;
    }
    if (!out.empty())
        out.pop_back();
    return out;
}

// The 12-byte entries of a file for one keycode, in file order, as hex.
std::vector<std::string> entriesFor(const std::string& file, uint16_t keycode)
{
    std::vector<std::string> out;
    // Entries start after the 16-byte header. An incomplete entry at the end is not looked at.
    for (std::size_t at = 16; at + 12 <= file.size(); at += 12) {
        // The keycode is stored with its high byte first: 00 10 is 16.
        const auto kc = static_cast<uint16_t>(static_cast<unsigned char>(file[at]) << 8 |
                                              static_cast<unsigned char>(file[at + 1]));
        if (kc == keycode)
            out.push_back(hex(file.substr(at, 12)));
    }
    return out;
}

// One key of one layout, with its entries in file order, written the way hex() writes them.
struct ByteCase {
    const char* layout;
    uint16_t keycode;
    std::vector<std::string> entries;
};

class QmapBytes : public testing::TestWithParam<ByteCase> {};

// Compares the whole lists, so a missing, extra or reordered entry fails as well as a wrong byte.
TEST_P(QmapBytes, EntriesOfAKeyAreExactlyThese)
{
    EXPECT_EQ(entriesFor(generateQmap(GetParam().layout), GetParam().keycode), GetParam().entries);
}

// In each entry the first two bytes are the keycode and the ninth is the modifiers, so the three
// entries of us key 16 run 00, 01, 04. The 04 entry of that key is the same in us, fr and gr,
// although the first two differ.
INSTANTIATE_TEST_SUITE_P(
    Keys, QmapBytes,
    testing::Values(
        ByteCase{"us", 1, {"00 01 FF FF 01 00 00 00 00 00 00 00"}},
        ByteCase{"us", 2, {"00 02 00 31 00 00 00 31 00 00 00 00", "00 02 00 21 00 00 00 21 01 00 00 00"}},
        ByteCase{"us",
                 16,
                 {"00 10 00 71 00 00 00 51 00 02 00 00", "00 10 00 51 00 00 00 51 01 02 00 00",
                  "00 10 00 11 00 00 00 51 04 00 00 00"}},
        ByteCase{"us", 42, {"00 2A FF FF 01 00 00 20 00 04 00 01"}},
        ByteCase{"us", 100, {"00 64 FF FF 01 00 00 23 00 04 00 02"}},
        ByteCase{"fr",
                 16,
                 {"00 10 00 61 00 00 00 41 00 02 00 00", "00 10 00 41 00 00 00 41 01 02 00 00",
                  "00 10 00 11 00 00 00 51 04 00 00 00"}},
        ByteCase{"fr", 50, {"00 32 00 2C 00 00 00 2C 00 00 00 00", "00 32 00 3F 00 00 00 3F 01 00 00 00"}},
        ByteCase{"be", 50, {"00 32 00 2C 00 00 00 2C 00 00 00 00", "00 32 00 3F 00 00 00 3F 01 00 00 00"}},
        ByteCase{"fr_ca", 26, {"00 1A 03 02 01 00 12 52 00 01 00 01", "00 1A 03 08 01 00 12 57 01 01 00 01"}},
        ByteCase{"de", 26, {"00 1A 00 FC 00 00 00 DC 00 00 00 00", "00 1A 00 DC 00 00 00 DC 01 00 00 00"}},
        ByteCase{"gr",
                 16,
                 {"00 10 00 3B 00 00 00 3B 00 00 00 00", "00 10 00 3A 00 00 00 3B 01 00 00 00",
                  "00 10 00 11 00 00 00 51 04 00 00 00"}}));

// The size is the header plus 12 bytes an entry: 16 + 155 * 12 = 1876, and 16 + 154 * 12 = 1864
// for fr and be, which have one entry less. The header carries the same count, 9B or 9A. The order
// check starts at 28, the second entry, and compares each with the one before: for us key 2, "00
// 02 00" comes before "00 02 01".
TEST(Qmap, HeaderSizeAndOrderOfEveryLayout)
{
    for (const auto& [key, name, producer] : layouts()) {
        SCOPED_TRACE(key);
        const std::string file = generateQmap(key);
        const bool shortOne = key == "fr" || key == "be";
        EXPECT_EQ(file.size(), shortOne ? 1864u : 1876u);
        EXPECT_EQ(hex(file.substr(0, 16)), shortOne ? "51 4D 41 50 00 00 00 01 00 00 00 9A 00 00 00 00"
                                                    : "51 4D 41 50 00 00 00 01 00 00 00 9B 00 00 00 00");
        // Strictly ascending (keycode, modifiers): sorted and no pair twice.
        for (std::size_t at = 28; at + 12 <= file.size(); at += 12)
            EXPECT_LT(hex(file.substr(at - 12, 2) + file.substr(at - 4, 1)),
                      hex(file.substr(at, 2) + file.substr(at + 8, 1)));
    }
    EXPECT_EQ(generateQmap("fi"), generateQmap("sv"));
    EXPECT_EQ(baseEntries().size(), 77u);
    EXPECT_THROW(generateQmap("xx"), std::invalid_argument);
}

// --- Typing through Qt's own evdev keyboard handler --------------------------

class KeyRecorder : public QWindow {
public:
    // Grows with every key press until Typist::type clears it.
    QString typed;

protected:
    void keyPressEvent(QKeyEvent* e) override { typed += e->text(); }
};

// Feeds keycodes straight into Qt's handler and collects the resulting text in a window of its
// own. The handler needs a file descriptor to watch, so it gets the read end of a pipe into which
// nothing is written.
class Typist {
public:
    explicit Typist(const QString& keymap)
    {
        int fds[2];
        // A constructor cannot use ASSERT, so the tests ask ready() before they type.
        EXPECT_EQ(::pipe(fds), 0);
        m_writeEnd = fds[1];
        QFdContainer fd(fds[0]);
        // The two flags are disableZap and enableCompose. Without the second, a dead key would not
        // wait for the key after it.
        m_handler =
            std::make_unique<QEvdevKeyboardHandler>(QStringLiteral("test"), fd, true, true, QString());
        m_loaded = m_handler->loadKeymap(keymap);
        m_window.resize(100, 100);
        m_window.show();
        m_window.requestActivate();
        // The focus arrives through events. The limit of 200 rounds makes a window that never gets
        // it end in ready() being false, not in a hang.
        for (int i = 0; i < 200 && QGuiApplication::focusWindow() != &m_window; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // The write end stays open for the handler's working life, since closing it would give the
    // read end an end of file.
    ~Typist() { ::close(m_writeEnd); }

    // Key events go to the focus window, so without the focus every key would seem to type
    // nothing.
    bool ready() const { return m_loaded && QGuiApplication::focusWindow() == &m_window; }

    // The text that one press of the key gives, with Shift held when asked.
    QString type(uint16_t keycode, bool shift = false)
    {
        // Text from an earlier key is dropped, so the result belongs to this press alone. Keycode
        // 42 is the left Shift key; it goes down before the key and up after it.
        m_window.typed.clear();
        if (shift)
            m_handler->processKeycode(42, true, false);
        m_handler->processKeycode(keycode, true, false);
        m_handler->processKeycode(keycode, false, false);
        if (shift)
            m_handler->processKeycode(42, false, false);
        // The handler's key events reach the window through the event loop, so typed is filled
        // only once it has run.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return m_window.typed;
    }

    // One press and release of keycode 58 flips the lock, which then holds for later calls of
    // type(). A second call turns it off again.
    void toggleCapsLock()
    {
        m_handler->processKeycode(58, true, false);
        m_handler->processKeycode(58, false, false);
    }

private:
    KeyRecorder m_window;
    // Declared after the window, so it is destroyed before it.
    std::unique_ptr<QEvdevKeyboardHandler> m_handler;
    int m_writeEnd = -1;
    bool m_loaded = false;
};

class QmapTyping : public testing::TestWithParam<std::string> {};

TEST_P(QmapTyping, EveryCatalogedKeyTypesItsCharacters)
{
    const std::string key = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromStdString(key + ".qmap"));
    const std::string bytes = generateQmap(key);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    // Closing flushes the buffered bytes, so that the handler loads the complete file.
    f.close();

    Typist typist(path);
    ASSERT_TRUE(typist.ready());
    const Layout layout = getLayoutMappings(key);
    const auto text = [](uint16_t c) { return QString(QChar(c)); };

    for (const auto& m : layout.letters) {
        SCOPED_TRACE(m.keycode);
        EXPECT_EQ(typist.type(m.keycode), text(m.lower));
        EXPECT_EQ(typist.type(m.keycode, true), text(m.upper));
    }
    for (const auto& m : layout.punct) {
        SCOPED_TRACE(m.keycode);
        // A dead key types nothing by itself: it waits for the next key.
        EXPECT_EQ(typist.type(m.keycode), isDeadKey(m.plainQt) ? QString() : text(m.plain));
        // Keycode 57 is the space bar. Without it the waiting dead key would combine with the
        // Shift press tested next and spoil its result.
        if (isDeadKey(m.plainQt))
            typist.type(57); // completes the composition
        EXPECT_EQ(typist.type(m.keycode, true), isDeadKey(m.shiftQt) ? QString() : text(m.shift));
        if (isDeadKey(m.shiftQt))
            typist.type(57);
    }

    // Caps Lock capitalises letters, and only letters.
    typist.toggleCapsLock();
    for (const auto& m : layout.letters) {
        // Not every character in the letters table need be one that Caps Lock changes: q (113) is
        // expected in its upper form, while a semicolon (59) is expected unchanged.
        const bool isLetter = m.lower > 127 || (m.lower >= 'a' && m.lower <= 'z');
        EXPECT_EQ(typist.type(m.keycode), text(isLetter ? m.upper : m.lower)) << m.keycode;
    }
    typist.toggleCapsLock();
    EXPECT_EQ(typist.type(57), QStringLiteral(" "));
}

// The keys come from layouts(), so a layout added there is tested without a change here.
INSTANTIATE_TEST_SUITE_P(AllLayouts, QmapTyping, testing::ValuesIn([] {
                             std::vector<std::string> keys;
                             for (const auto& [key, name, producer] : layouts())
                                 keys.push_back(key);
                             return keys;
                         }()));

// --- The command line ---------------------------------------------------------

class GenerateQmapCommand : public testing::Test {
protected:
    // An installed copy of the program, so that it writes into a folder of the test.
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(m_root.filePath(QStringLiteral("bin"))));
        // The keymaps folder below this one is not made here, so it exists only once the program
        // has created it.
        ASSERT_TRUE(QDir().mkpath(m_root.filePath(QStringLiteral("share/keyferry"))));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(GENERATE_QMAP), m_root.filePath(QStringLiteral("bin/generate_qmap"))));
    }

    // Gives the exit code and the output, with standard error placed after standard output
    // whatever order they were written in.
    std::pair<int, QString> run(const QStringList& args)
    {
        QProcess p;
        p.start(m_root.filePath(QStringLiteral("bin/generate_qmap")), args);
        p.waitForFinished(30000);
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
    }

    QString keymap(const QString& name) const
    {
        return m_root.filePath(QStringLiteral("share/keyferry/resources/keymaps/") + name);
    }

    QTemporaryDir m_root;
};

TEST_F(GenerateQmapCommand, WithoutArgumentsWritesTheUsFile)
{
    const auto [code, output] = run({});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(output, QStringLiteral("Generated         us.qmap  ( 1876 bytes, 155 entries)\n"));
    EXPECT_EQ(QFileInfo(keymap(QStringLiteral("us.qmap"))).size(), 1876);
    EXPECT_EQ(QDir(keymap(QString())).entryList(QDir::Files).size(), 1);
}

TEST_F(GenerateQmapCommand, AllWritesEveryLayoutInOrder)
{
    // The extra argument shows that --all does not take what follows as a layout name: the run
    // still succeeds.
    const auto [code, output] = run({QStringLiteral("--all"), QStringLiteral("ignored")});
    EXPECT_EQ(code, 0);
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One line for each layout. This has to stop the test on failure, because the lines are
    // indexed below.
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines[3], QStringLiteral("Generated         fr.qmap  ( 1864 bytes, 154 entries)"));
    EXPECT_EQ(lines[4], QStringLiteral("Generated      fr_ca.qmap  ( 1876 bytes, 155 entries)"));
    QFile fi(keymap(QStringLiteral("fi.qmap"))), sv(keymap(QStringLiteral("sv.qmap")));
    ASSERT_TRUE(fi.open(QIODevice::ReadOnly) && sv.open(QIODevice::ReadOnly));
    EXPECT_EQ(fi.readAll(), sv.readAll());
}

TEST_F(GenerateQmapCommand, AnUnknownLayoutFailsAndWritesNothing)
{
    const auto [code, output] = run({QStringLiteral("xx")});
    EXPECT_NE(code, 0);
    EXPECT_TRUE(output.startsWith(QStringLiteral("Unknown layout: xx. Available: ['us', 'uk',")))
        << output.toStdString();
    EXPECT_FALSE(QFileInfo::exists(keymap(QStringLiteral("xx.qmap"))));
}

} // namespace
} // namespace keyferry::layouts
