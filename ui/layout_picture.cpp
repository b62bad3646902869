/*
 * Draws a keyboard in one language, scaled to the widget's width, with a legend below.
 * setLayoutKey() loads the key caps, notes which marks the layout needs, rewrites the accessible
 * text and asks for a repaint. paintEvent() then has keysFor() turn the caps into placed
 * rectangles, keeps them in m_drawn, and draws keys and legend from that list. Positions are
 * counted in key widths and multiplied by the current unit, so one set of numbers serves every
 * size.
 */
#include "layout_picture.h"

#include "keyboard_layouts.h"
#include "styles.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace keyferry {

namespace {

// The board is 15 key widths wide and 5 rows high, with the legend below it.
constexpr double BOARD_UNITS = 15.0;
constexpr double BOARD_ROWS = 5.0;
// Half of it is taken off each side of a key, so neighbours end up this far apart.
constexpr double GAP = 0.1;        // between keys, in key widths
constexpr double CORNER = 0.12;    // rounding of a key's corners
constexpr double PADDING = 0.13;   // from a key's edge to its characters
constexpr double LEGEND_TOP = 5.2; // where the legend's line begins

// Where each row's character keys begin, in key widths: after Tab, Caps Lock
// and the left Shift on an ISO keyboard.
constexpr double ROW_STARTS[] = {0.0, 1.5, 1.75, 1.25};

// `share` of the first colour, the rest of the second.
QColor mix(const QString& first, const QString& second, int share)
{
    const QColor a(first), b(second);
    // Whole-number percentages: a share of 14 with channels 200 and 100 gives (2800 + 8600) / 100
    // = 114.
    const auto channel = [&](int x, int y) { return (x * share + y * (100 - share)) / 100; };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

QColor keyBorder()
{
    return QColor(styles::BORDER).darker(118);
}

QColor differsFill()
{
    return mix(styles::ACCENT, styles::BG_CARD, 14);
}

QColor otherKeyFill()
{
    return mix(styles::BORDER, styles::BG_CARD, 45);
}

// The window's font at a size that scales with the picture.
QFont pictureFont(double pixels)
{
    QFont font = styles::bodyFont();
    // Qt wants a pixel size above zero, and a very narrow picture would round to 0. At a unit of
    // 32, a character size of 0.34 gives 10.88, so 11 pixels.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    return font;
}

QString text(uint16_t codePoint)
{
    return QString::fromStdString(layouts::capText(codePoint));
}

// An ISO Enter key in its box: the full width in the upper row, the right
// five sixths of it in the lower one.
QPainterPath enterPath(const QRectF& box, double unit)
{
    // Enter's box starts at 13.5, so the step lies at 13.75, where a row of twelve keys starting
    // at 1.75 ends. The middle is the lower edge of the upper row's keys: one unit down, less the
    // gap.
    const double step = box.left() + 0.25 * unit, middle = box.top() + unit - GAP * unit;
    QPainterPath path;
    path.moveTo(box.topLeft());
    path.lineTo(box.topRight());
    path.lineTo(box.bottomRight());
    path.lineTo(step, box.bottom());
    path.lineTo(step, middle);
    path.lineTo(box.left(), middle);
    path.closeSubpath();
    return path;
}

// How one level's character is drawn.
enum class Ink {
    Plain,   // dark on the key
    OnDark,  // light, on a key that is dark all over
    OnPlate, // light, on a dark plate of its own
};

// One level's character, left-aligned in its line's box. A dead key's
// accent is a size larger and lower: accents are small glyphs that sit
// high in their line.
void drawLevel(QPainter& p, const QRectF& box, const QString& character, bool dead, Ink ink,
               const QFont& font, double unit)
{
    // Leaving here also keeps an empty level from getting a plate.
    if (character.isEmpty())
        return;
    QFont shown = font;
    QRectF line = box;
    if (dead) {
        // Whole-number arithmetic, rounded down: 11 pixels become 13.
        shown.setPixelSize(font.pixelSize() * 5 / 4);
        line.translate(0, 0.07 * unit);
    }
    p.setFont(shown);
    if (ink == Ink::OnPlate) {
        // The plate reaches 0.05 units past the character on each side. The minimum keeps it at
        // least 0.3 units wide under a very thin accent.
        const double width =
            std::max(QFontMetricsF(shown).horizontalAdvance(character), 0.2 * unit) + 0.1 * unit;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(styles::FG));
        p.drawRoundedRect(
            QRectF(box.left() - 0.05 * unit, box.top() + 0.03 * unit, width, box.height() - 0.06 * unit),
            0.05 * unit, 0.05 * unit);
    }
    p.setPen(QColor(ink == Ink::Plain ? styles::FG : styles::BG_CARD));
    p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, character);
}

} // namespace

LayoutPicture::LayoutPicture(QWidget* parent)
    : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag a Qt layout would not ask heightForWidth(), and the picture would not keep
    // its proportions.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setObjectName(QStringLiteral("layoutPicture"));
    setLayoutKey(QStringLiteral("us"));
}

QString LayoutPicture::layoutKey() const
{
    return m_layoutKey;
}

void LayoutPicture::setLayoutKey(const QString& key)
{
    // An unknown key is replaced before the comparison, so asking for one while "us" is shown
    // changes nothing and emits nothing.
    const QString shown = isLanguageKey(key) ? key : QStringLiteral("us");
    if (shown == m_layoutKey)
        return;
    m_layoutKey = shown;
    m_caps = layouts::keyCaps(shown.toStdString());
    // Cleared first, because the loop only ever turns these on: a mark of the previous layout
    // would otherwise stay in the legend.
    m_hasDeadKeys = false;
    m_hasChanges = false;
    for (const auto& row : m_caps) {
        for (const auto& cap : row) {
            m_hasDeadKeys = m_hasDeadKeys || cap.plainDead || cap.shiftDead;
            m_hasChanges = m_hasChanges || cap.differsFromUs;
        }
    }
    // Reads m_layoutKey and m_caps, so it comes after both are set. The signal goes last, when
    // receivers can already read the new key and description.
    describe();
    update();
    emit layoutKeyChanged(m_layoutKey);
}

bool LayoutPicture::hasHeightForWidth() const
{
    return true;
}

int LayoutPicture::heightForWidth(int width) const
{
    // Rounded up, so that a fraction of a pixel is not cut off at the bottom.
    return static_cast<int>(std::ceil(width / ASPECT));
}

QSize LayoutPicture::sizeHint() const
{
    return {480, heightForWidth(480)};
}

QSize LayoutPicture::minimumSizeHint() const
{
    return {300, heightForWidth(300)};
}

const QList<LayoutPicture::DrawnKey>& LayoutPicture::drawnKeys() const
{
    // The keys as last painted: after a change of layout or size, the old ones remain until the
    // next paint.
    return m_drawn;
}

QList<LayoutPicture::DrawnKey> LayoutPicture::keysFor(const QRectF& board) const
{
    const double unit = board.width() / BOARD_UNITS;
    // Takes key widths and rows, returns pixels. With a unit of 32, a key at x 1.5 and width 1
    // starts 48 + 1.6 pixels from the board's left and is 32 - 3.2 = 28.8 wide.
    const auto rectAt = [&](double x, double row, double width, double height = 1.0) {
        const double inset = GAP / 2 * unit;
        return QRectF(board.left() + x * unit + inset, board.top() + row * unit + inset,
                      width * unit - 2 * inset, height * unit - 2 * inset);
    };
    // Sets no keycode: paintEvent() takes a keycode of 0 as a key that carries a label instead of
    // characters.
    const auto other = [&](double x, double row, double width, const QString& label) {
        DrawnKey key;
        key.rect = rectAt(x, row, width);
        key.label = label;
        return key;
    };

    QList<DrawnKey> keys;
    const auto& rows = layouts::isoCharacterRows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto row = static_cast<double>(r);
        if (r == 1)
            keys << other(0, row, 1.5, tr("Tab"));
        else if (r == 2)
            keys << other(0, row, 1.75, tr("Caps"));
        else if (r == 3)
            keys << other(0, row, 1.25, tr("Shift"));
        for (std::size_t i = 0; i < rows[r].size(); ++i) {
            DrawnKey key;
            key.keycode = rows[r][i];
            key.rect = rectAt(ROW_STARTS[r] + static_cast<double>(i), row, 1.0);
            // Holds until a cap with this keycode turns up. Caps are matched by keycode, not by
            // position, so a key the layout leaves out keeps its place and the keys after it do
            // not shift.
            key.unused = true;
            for (const auto& cap : m_caps[r]) {
                if (cap.keycode != rows[r][i])
                    continue;
                key.unused = false;
                key.plain = text(cap.plain);
                key.shift = text(cap.shift);
                key.plainDead = cap.plainDead;
                key.shiftDead = cap.shiftDead;
                key.differsFromUs = cap.differsFromUs;
                key.singleLegend = cap.singleLegend;
            }
            keys << key;
        }
        // The keys that close a row all end at the board's edge: 13 + 2, 13.5 + 1.5 and 12.25 +
        // 2.75 each make 15.
        if (r == 0) {
            keys << other(13, row, 2, tr("Backspace"));
        } else if (r == 1) {
            // Added once, in the upper of its two rows, with a box two rows high; the row below
            // adds no closing key of its own.
            DrawnKey enter = other(13.5, row, 1.5, tr("Enter"));
            enter.rect = rectAt(13.5, row, 1.5, 2.0);
            enter.isoEnter = true;
            keys << enter;
        } else if (r == 3) {
            keys << other(12.25, row, 2.75, tr("Shift"));
        }
    }
    // The widths have to fill the board: 1.5 + 1.5 + 9 + 1.5 + 1.5 = 15.
    keys << other(0, 4, 1.5, tr("Ctrl")) << other(1.5, 4, 1.5, tr("Alt")) << other(3, 4, 9, QString())
         << other(12, 4, 1.5, tr("AltGr")) << other(13.5, 4, 1.5, tr("Ctrl"));
    return keys;
}

void LayoutPicture::paintEvent(QPaintEvent*)
{
    // Half a pixel stays free on either side, so a widget 481 pixels wide has a unit of exactly
    // 32.
    const double unit = (width() - 1.0) / BOARD_UNITS;
    const QRectF board(0.5, 0.5, width() - 1.0, BOARD_ROWS * unit);
    // Worked out anew at each paint, so it follows both the width and the layout. The legend below
    // reads it too.
    m_drawn = keysFor(board);

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double corner = CORNER * unit, padding = PADDING * unit;
    const QFont characterFont = pictureFont(0.34 * unit);
    const QFont singleFont = pictureFont(0.4 * unit);
    const QFont labelFont = pictureFont(0.24 * unit);

    for (const DrawnKey& key : std::as_const(m_drawn)) {
        const QRectF& r = key.rect;
        // Tested before anything else: such a key has a keycode, and would otherwise be drawn as
        // an ordinary key with nothing on it.
        if (key.unused) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(styles::FG_DIM), 1.0, Qt::DashLine));
            p.drawRoundedRect(r, corner, corner);
            continue;
        }
        const bool characterKey = key.keycode != 0;
        // A key whose two levels are both dead is dark all over.
        const bool allDead = key.plainDead && key.shiftDead;
        if (!characterKey)
            p.setBrush(otherKeyFill());
        else if (allDead)
            p.setBrush(QColor(styles::FG));
        else
            p.setBrush(key.differsFromUs ? differsFill() : QColor(styles::BG_CARD));
        // A key that is dark all over cannot show the tint, so its border alone tells that it
        // differs.
        p.setPen(
            QPen(key.differsFromUs ? QColor(styles::ACCENT) : keyBorder(), key.differsFromUs ? 1.5 : 1.0));
        if (key.isoEnter)
            p.drawPath(enterPath(r, unit));
        else
            p.drawRoundedRect(r, corner, corner);

        if (!characterKey) {
            // Enter's name goes in its upper, wider part.
            const QRectF named = key.isoEnter ? QRectF(r.left(), r.top(), r.width(), (1 - GAP) * unit) : r;
            p.setFont(labelFont);
            p.setPen(QColor(styles::FG_DIM));
            p.drawText(named.adjusted(padding, padding, -padding, -padding),
                       Qt::AlignLeft | Qt::AlignBottom | Qt::TextDontClip, key.label);
            continue;
        }
        // The padding is halved above and below to make room for two lines. At a unit of 32 the
        // key is 28.8 high, which leaves 24.64, or 12.32 for each line of 11-pixel characters.
        const QRectF inner = r.adjusted(padding, padding * 0.5, -padding, -padding * 0.5);
        const QRectF top(inner.left(), inner.top(), inner.width(), inner.height() / 2);
        const QRectF bottom(inner.left(), inner.center().y(), inner.width(), inner.height() / 2);
        // On a key that is already dark, a plate would not stand out, so light ink is enough.
        const auto ink = [&](bool dead) { return allDead ? Ink::OnDark : dead ? Ink::OnPlate : Ink::Plain; };
        // One character stands for both levels: the Shift one, in the larger font and in the upper
        // half.
        if (key.singleLegend) {
            drawLevel(p, top, key.shift, false, Ink::Plain, singleFont, unit);
        } else {
            drawLevel(p, top, key.shift, key.shiftDead, ink(key.shiftDead), characterFont, unit);
            drawLevel(p, bottom, key.plain, key.plainDead, ink(key.plainDead), characterFont, unit);
        }
    }

    // The legend: what the marks mean.
    const QFont legendFont = pictureFont(0.3 * unit);
    const QFontMetricsF metrics(legendFont);
    const double swatch = 0.42 * unit, lineTop = board.top() + LEGEND_TOP * unit;
    // Moves right past each entry drawn, so a mark the layout does not need leaves no hole.
    double x = board.left();
    const auto legendText = [&](const QString& words) {
        p.setFont(legendFont);
        p.setPen(QColor(styles::FG));
        const QRectF box(x, lineTop, metrics.horizontalAdvance(words) + 1, swatch);
        p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, words);
        x = box.right() + 0.5 * unit;
    };
    if (m_hasChanges) {
        p.setBrush(differsFill());
        p.setPen(QPen(QColor(styles::ACCENT), 1.5));
        p.drawRoundedRect(QRectF(x, lineTop, swatch, swatch), corner / 2, corner / 2);
        x += swatch + 0.15 * unit;
        legendText(tr("Differs from US English"));
    }
    if (m_hasDeadKeys) {
        p.setBrush(QColor(styles::FG));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(x, lineTop, swatch, swatch), corner / 2, corner / 2);
        // The swatch just drawn is the dark ground, so the accent needs no plate of its own.
        drawLevel(p, QRectF(x + 0.1 * unit, lineTop, swatch, swatch), QStringLiteral("^"), true, Ink::OnDark,
                  legendFont, unit);
        x += swatch + 0.15 * unit;
        legendText(tr("Dead key: press it, then the letter"));
    }
    // Asked of the drawn keys, since a key without a character has no cap that setLayoutKey()
    // could have counted.
    if (std::any_of(m_drawn.cbegin(), m_drawn.cend(), [](const DrawnKey& k) { return k.unused; })) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(styles::FG_DIM), 1.0, Qt::DashLine));
        p.drawRoundedRect(QRectF(x, lineTop, swatch, swatch), corner / 2, corner / 2);
        x += swatch + 0.15 * unit;
        legendText(tr("No character"));
    }
}

void LayoutPicture::describe()
{
    const QString name = languageName(m_layoutKey);
    const auto level = [](uint16_t codePoint, bool dead) {
        const QString character = text(codePoint);
        if (character.isEmpty())
            return tr("nothing");
        return dead ? tr("%1 (dead key)").arg(character) : character;
    };
    const layouts::KeyCapRows us = layouts::keyCaps(std::string("us"));
    QStringList changes;
    bool extraKeyUsed = false;
    for (std::size_t r = 0; r < m_caps.size(); ++r) {
        for (const auto& cap : m_caps[r]) {
            // Stands before the skip below, so the extra key counts as used even when its cap is
            // not marked as different.
            extraKeyUsed = extraKeyUsed || cap.keycode == layouts::KEY_102ND;
            if (!cap.differsFromUs)
                continue;
            // A key is named by what a US keyboard prints on it.
            QString where = tr("the extra key beside the left Shift");
            // The name set above remains when the US row has no cap with this keycode.
            for (const auto& usCap : us[r])
                if (usCap.keycode == cap.keycode)
                    where = tr("the %1 key").arg(text(usCap.singleLegend ? usCap.shift : usCap.plain));
            // One arg() call fills all three places in a single pass, so a "%" typed by a key is
            // not mistaken for a place marker.
            changes << tr("%1 types %2, with Shift %3")
                           .arg(where, level(cap.plain, cap.plainDead), level(cap.shift, cap.shiftDead));
        }
    }
    setAccessibleName(tr("Keyboard picture: %1").arg(name));
    QString description;
    if (changes.isEmpty())
        description = tr("%1: every key types what a US English keyboard shows.").arg(name);
    else if (changes.size() == 1)
        description = tr("%1: one key differs from US English: %2.").arg(name, changes.first());
    else
        description = tr("%1: %2 keys differ from US English: %3.")
                          .arg(name, QString::number(changes.size()), changes.join(QStringLiteral("; ")));
    // Added to whichever sentence was chosen above, as it is true or false regardless of how many
    // keys differ.
    if (!extraKeyUsed)
        description +=
            QLatin1Char(' ') + tr("This layout puts no character on the extra key beside the left Shift.");
    setAccessibleDescription(description);
}

} // namespace keyferry
