// The picture of a keyboard language, under Qt's offscreen platform: every
// layout drawn, and the drawn keys walked against the layout catalogue.
#include "key_caps.h"
#include "keyboard_layouts.h"
#include "layout_picture.h"
#include "styles.h"

#include <QApplication>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using namespace keyferry;
using DrawnKey = LayoutPicture::DrawnKey;

namespace {

// Paints the picture at a width and returns what it drew.
QList<DrawnKey> drawAt(LayoutPicture& picture, int width)
{
    // The size is set before the grab because the keys are laid out for the widget's current size.
    // grab() paints at once even when the widget was never shown, so drawnKeys() is read only
    // after a paint at this width.
    picture.resize(width, picture.heightForWidth(width));
    const QPixmap image = picture.grab();
    // A failed grab gives an empty list, so stale keys from an earlier paint can't pass for this
    // one.
    if (image.isNull())
        return {};
    return picture.drawnKeys();
}

// The result points into the caller's list, so that list must be kept in a variable for as long as
// the pointer is used. The first match wins, which means a key drawn twice goes unnoticed here.
const DrawnKey* keyWithCode(const QList<DrawnKey>& keys, int keycode)
{
    for (const auto& key : keys)
        if (key.keycode == keycode)
            return &key;
    return nullptr;
}

QString character(char32_t c)
{
    // The length of 1 is needed because a lone char32_t has no terminator after it.
    return QString::fromUcs4(&c, 1);
}

} // namespace

// Qt Test runs each private slot as a test, except initTestCase and the _data slot, which prepare
// for them. A failed check returns from its slot, so the loops over languages stop at the first
// bad one; several checks therefore carry the layout key in their message.
class LayoutPictureTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { styles::configureApplication(*qApp); }

    void everyLayoutIsDrawnWithEveryKeyInItsPlace()
    {
        for (const Language& choice : languages()) {
            const QString& key = choice.key;
            LayoutPicture picture;
            picture.setLayoutKey(key);
            const QList<DrawnKey> keys = drawAt(picture, 600);
            QVERIFY2(!keys.isEmpty(), qPrintable(key));
            // Read after drawAt, which has just resized the picture.
            const QRectF area(QPointF(0, 0), QSizeF(picture.size()));

            // Each character key of the catalogue's ISO rows, once, with the
            // characters the catalogue gives it, left to right in its row.
            const layouts::KeyCapRows rows = layouts::keyCaps(key.toStdString());
            // The caps and the ISO rows are walked with the same index, so both must list the rows
            // in the same order.
            for (std::size_t r = 0; r < rows.size(); ++r) {
                // Starts afresh for each row. With -1 a key at x = 0 still passes the strict
                // comparison below.
                double left = -1;
                for (const uint16_t keycode : layouts::isoCharacterRows()[r]) {
                    const DrawnKey* drawn = keyWithCode(keys, keycode);
                    QVERIFY2(drawn, qPrintable(QStringLiteral("%1: no key %2").arg(key).arg(keycode)));
                    QVERIFY(drawn->rect.left() > left);
                    left = drawn->rect.left();
                    // The caps hold entries only for the keys a layout uses, so a keycode not
                    // found here must be drawn as unused. The loop then moves on, since there is
                    // no cap to compare with.
                    const auto cap = std::find_if(rows[r].begin(), rows[r].end(),
                                                  [&](const auto& c) { return c.keycode == keycode; });
                    QCOMPARE(drawn->unused, cap == rows[r].end());
                    if (cap == rows[r].end())
                        continue;
                    QCOMPARE(drawn->plain, QString::fromStdString(layouts::capText(cap->plain)));
                    QCOMPARE(drawn->shift, QString::fromStdString(layouts::capText(cap->shift)));
                    QCOMPARE(drawn->differsFromUs, cap->differsFromUs);
                    QCOMPARE(drawn->plainDead, cap->plainDead);
                    QCOMPARE(drawn->shiftDead, cap->shiftDead);
                }
            }
            // Inside the picture, and no key over another.
            for (qsizetype i = 0; i < keys.size(); ++i) {
                QVERIFY2(area.contains(keys[i].rect), qPrintable(key));
                // Starting at i + 1 takes each pair once. Rectangles that merely share an edge
                // don't intersect. Pairs with the ISO Enter key are exempt, as that key isn't a
                // plain rectangle and its rect can cover part of a neighbour.
                for (qsizetype j = i + 1; j < keys.size(); ++j)
                    QVERIFY2(!keys[i].rect.intersects(keys[j].rect) || keys[i].isoEnter || keys[j].isoEnter,
                             qPrintable(QStringLiteral("%1: keys %2 and %3 overlap").arg(key).arg(i).arg(j)));
            }
            // The total of 59 also catches a key drawn twice or a stray one, which the lookup by
            // keycode would miss.
            QCOMPARE(keys.size(), 47 + 1 + 11); // 47 character keys, the 102nd key, 11 others
        }
    }

    void keysOfEachLayout_data()
    {
        // Column names and types must match the QFETCH calls in keysOfEachLayout, which runs once
        // for each row added here.
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("keycode");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("shift");
        QTest::addColumn<bool>("dead"); // both levels
        QTest::addColumn<bool>("differs");

        // From the layout catalogue: a few keys of each language.
        const auto row = [](const char* name, const char* layout, int keycode, char32_t plain, char32_t shift,
                            bool dead, bool differs) {
            // The values are streamed in the order the columns were added. One dead flag serves
            // both levels, so a key that is dead on only one of them can't be described by a row.
            QTest::newRow(name) << QString::fromLatin1(layout) << keycode << character(plain)
                                << character(shift) << dead << differs;
        };
        row("us Q", "us", 16, U'q', U'Q', false, false);
        row("us left bracket", "us", 26, U'[', U'{', false, false);
        // One changed level is enough to differ: the 2 is the same as on a US keyboard, but Shift
        // gives a quotation mark instead of an at sign.
        row("uk 2", "uk", 3, U'2', U'"', false, true);
        row("uk backslash key", "uk", 43, U'#', U'~', false, true);
        // Keycodes name positions, not letters: 21 is the US Y key and 44 the US Z key, whatever
        // the layout prints on them.
        row("de Y and Z swapped", "de", 21, U'z', U'Z', false, true);
        row("de Z and Y swapped", "de", 44, U'y', U'Y', false, true);
        row("de circumflex, typed at once", "de", 41, U'^', U'°', false, true);
        row("de acute, typed at once", "de", 13, U'´', U'`', false, true);
        row("de sharp s", "de", 12, U'ß', U'?', false, true);
        row("de unchanged A", "de", 30, U'a', U'A', false, false);
        row("fr A on US Q", "fr", 16, U'a', U'A', false, true);
        row("fr Q on US A", "fr", 30, U'q', U'Q', false, true);
        row("fr digits with Shift", "fr", 2, U'&', U'1', false, true);
        row("fr comma on US M", "fr", 50, U',', U'?', false, true);
        row("fr circumflex, typed at once", "fr", 26, U'^', U'¨', false, true);
        // Same key and characters as the fr row above, but here they are dead, so the flag can't
        // be worked out from the character.
        row("fr_ca dead circumflex and diaeresis", "fr_ca", 26, U'^', U'¨', true, true);
        row("fr_ca dead grave and tilde", "fr_ca", 41, U'`', U'~', true, true);
        row("fr_ca e acute", "fr_ca", 53, U'é', U'É', false, true);
        row("fr_ca c cedilla", "fr_ca", 27, U'ç', U'Ç', false, true);
        row("fr_ca slash on 3", "fr_ca", 4, U'3', U'/', false, true);
        row("es n tilde", "es", 39, U'ñ', U'Ñ', false, true);
        row("es inverted marks", "es", 13, U'¡', U'¿', false, true);
        row("it e grave", "it", 26, U'è', U'é', false, true);
        row("it backslash", "it", 41, U'\\', U'|', false, true);
        row("pt c cedilla", "pt", 39, U'ç', U'Ç', false, true);
        row("pt tilde", "pt", 43, U'~', U'^', false, true);
        row("br tilde", "br", 40, U'~', U'^', false, true);
        row("br bracket", "br", 27, U'[', U'{', false, true);
        row("nl at sign", "nl", 41, U'@', U'§', false, true);
        row("nl low line", "nl", 8, U'7', U'_', false, true);
        row("sv a ring", "sv", 26, U'å', U'Å', false, true);
        row("sv section", "sv", 41, U'§', U'½', false, true);
        row("no o slash", "no", 39, U'ø', U'Ø', false, true);
        row("no backslash", "no", 13, U'\\', U'`', false, true);
        row("dk ae", "dk", 39, U'æ', U'Æ', false, true);
        row("dk o slash", "dk", 40, U'ø', U'Ø', false, true);
        row("fi a diaeresis", "fi", 40, U'ä', U'Ä', false, true);
        row("fi diaeresis", "fi", 27, U'¨', U'^', false, true);
        row("is eth", "is", 26, U'ð', U'Ð', false, true);
        row("is thorn", "is", 53, U'þ', U'Þ', false, true);
        row("de_ch Z", "de_ch", 21, U'z', U'Z', false, true);
        row("de_ch asterisk on 3, not de's section sign", "de_ch", 4, U'3', U'*', false, true);
        row("de_ch diaeresis", "de_ch", 27, U'¨', U'!', false, true);
        row("de_ch dollar where de has number sign", "de_ch", 43, U'$', U'£', false, true);
        row("fr_ch e grave", "fr_ch", 26, U'è', U'È', false, true);
        row("fr_ch e acute", "fr_ch", 39, U'é', U'É', false, true);
        row("be section sign", "be", 7, U'§', U'6', false, true);
        row("be micro sign", "be", 43, U'µ', U'£', false, true);
        row("ru short i", "ru", 16, U'й', U'Й', false, true);
        row("ru yo", "ru", 41, U'ё', U'Ё', false, true);
        row("ua dotted i", "ua", 31, U'і', U'І', false, true);
        row("ua ghe with upturn", "ua", 43, U'ґ', U'Ґ', false, true);
        row("cz e caron", "cz", 3, U'ě', U'2', false, true);
        row("cz caron", "cz", 13, U'´', U'ˇ', false, true);
        row("hu o diaeresis", "hu", 11, U'ö', U'Ö', false, true);
        row("hu zero", "hu", 41, U'0', U'§', false, true);
        row("tr dotless i", "tr", 23, U'ı', U'I', false, true);
        row("tr dotted capital I", "tr", 40, U'i', U'İ', false, true);
        row("gr semicolon", "gr", 16, U';', U':', false, true);
        // Two legends here as well: ς becomes Σ, but Σ goes back to σ.
        row("gr final sigma", "gr", 17, U'ς', U'Σ', false, true);
        // Both levels are alike, so this row and the next expect a single legend through the plain
        // == shift case.
        row("he qof", "he", 18, U'ק', U'ק', false, true);
        row("he slash", "he", 16, U'/', U'/', false, true);
    }

    void keysOfEachLayout()
    {
        QFETCH(QString, layout);
        QFETCH(int, keycode);
        QFETCH(QString, plain);
        QFETCH(QString, shift);
        QFETCH(bool, dead);
        QFETCH(bool, differs);

        LayoutPicture picture;
        picture.setLayoutKey(layout);
        const QList<DrawnKey> keys = drawAt(picture, 520);
        const DrawnKey* key = keyWithCode(keys, keycode);
        // Stops here when the key is missing, before the pointer is used below.
        QVERIFY(key);
        QCOMPARE(key->plain, plain);
        QCOMPARE(key->shift, shift);
        QCOMPARE(key->plainDead, dead);
        QCOMPARE(key->shiftDead, dead);
        QCOMPARE(key->differsFromUs, differs);
        // A keycap prints a capital alone, and a character that Shift repeats once.
        const bool capital = plain != shift && plain.toUpper() == shift && shift.toLower() == plain;
        // q with Q gives one legend, 2 with a quotation mark gives two. A dead key is expected to
        // show both levels whatever its characters.
        QCOMPARE(key->singleLegend, !dead && (plain == shift || capital));
    }

    void the102ndKeyIsShownEmptyWhereNoLayoutUsesIt()
    {
        for (const Language& choice : languages()) {
            const QString& key = choice.key;
            LayoutPicture picture;
            picture.setLayoutKey(key);
            const QList<DrawnKey> keys = drawAt(picture, 450);
            const DrawnKey* extra = keyWithCode(keys, layouts::KEY_102ND);
            QVERIFY(extra);
            // This holds for every language in the list, so a new layout that puts a character on
            // this key fails here.
            QVERIFY2(extra->unused && extra->plain.isEmpty() && extra->shift.isEmpty(), qPrintable(key));
            // Between the left Shift and the first letter of the bottom row.
            const DrawnKey* first = keyWithCode(keys, 44);
            QVERIFY(extra->rect.right() < first->rect.left());
            QVERIFY(picture.accessibleDescription().contains(
                QStringLiteral("no character on the extra key beside the left Shift")));
        }
    }

    void followsTheSelectionAndKeepsItsAspect()
    {
        LayoutPicture picture;
        QCOMPARE(picture.layoutKey(), QStringLiteral("us"));
        // The spy is created before the first change, so it counts them all.
        QSignalSpy changed(&picture, &LayoutPicture::layoutKeyChanged);
        picture.setLayoutKey(QStringLiteral("fr_ca"));
        picture.setLayoutKey(QStringLiteral("fr_ca"));
        // Two calls but one signal: setting the key it already has must not notify again.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("fr_ca"));
        // Reads through the meta-object, so the property's name is checked as well as the getter.
        QCOMPARE(picture.property("layoutKey").toString(), QStringLiteral("fr_ca"));
        // A key the catalogue lacks shows US English, as the language row does.
        picture.setLayoutKey(QStringLiteral("DE"));
        // Keys are case-sensitive: de is a layout, DE is not. Falling back from fr_ca to us is a
        // real change, hence the second signal.
        QCOMPARE(picture.layoutKey(), QStringLiteral("us"));
        QCOMPARE(changed.count(), 2);

        // In a layout, the height follows the width; the keys scale with it.
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        // Without margins the picture is as wide as the window, which the width comparison below
        // relies on.
        column->setContentsMargins(0, 0, 0, 0);
        auto* inLayout = new LayoutPicture(&window);
        column->addWidget(inLayout);
        // The stretch takes the spare height of the 900 pixel window, leaving the picture the
        // height it asks for.
        column->addStretch();
        for (const int width : {420, 840}) {
            window.resize(width, 900);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // Waits, because the resize may reach the layout only after some events are handled.
            QTRY_COMPARE(inLayout->width(), width);
            QCOMPARE(inLayout->height(), inLayout->heightForWidth(width));
            // The tolerance allows for the height being a whole number of pixels.
            QVERIFY(std::abs(inLayout->width() / double(inLayout->height()) - LayoutPicture::ASPECT) < 0.02);
            const QList<DrawnKey> keys = drawAt(*inLayout, width);
            const DrawnKey* q = keyWithCode(keys, 16);
            // Expects 25.2 pixels at width 420 and 50.4 at 840, so a key of fixed width can't pass
            // both rounds.
            QVERIFY(std::abs(q->rect.width() - width / 15.0 * 0.9) < 1.0);
        }
    }

    void describesTheKeysThatDifferInWords()
    {
        LayoutPicture picture;
        QCOMPARE(picture.accessibleName(), QStringLiteral("Keyboard picture: US English"));
        QVERIFY(picture.accessibleDescription().startsWith(
            QStringLiteral("US English: every key types what a US English keyboard shows.")));

        picture.setLayoutKey(QStringLiteral("de"));
        QCOMPARE(picture.accessibleName(), QStringLiteral("Keyboard picture: German"));
        const QString german = picture.accessibleDescription();
        // The count is part of the text, so a change to the German layout that alters how many
        // keys differ must change it here too.
        QVERIFY2(german.startsWith(QStringLiteral("German: 20 keys differ from US English: ")),
                 qPrintable(german));
        // Keys are called by their US character, so this is keycode 21 of the table above.
        QVERIFY(german.contains(QStringLiteral("the Y key types z, with Shift Z")));
        QVERIFY(german.contains(QStringLiteral("the Z key types y, with Shift Y")));
        // German types its circumflex and acute at once, so the word must not appear at all.
        QVERIFY(!german.contains(QStringLiteral("dead")));

        picture.setLayoutKey(QStringLiteral("fr_ca"));
        QVERIFY(picture.accessibleDescription().contains(
            QStringLiteral("the [ key types ^ (dead key), with Shift \u00A8 (dead key)")));
    }
};

// Supplies main() with the QApplication that initTestCase styles. The moc file is included after
// the class because Q_OBJECT is used in a .cpp file and the generated code needs the full
// definition.
QTEST_MAIN(LayoutPictureTest)
#include "layout_picture_test.moc"
