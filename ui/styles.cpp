/*
 * Gives the application its look: a style, a default font and one style sheet, installed together
 * by configureApplication(). The sheet is a text template whose placeholder words are replaced by
 * the palette constants, and its rules select on dynamic properties such as `tone` and `variant`.
 * Widgets therefore change their look by changing a property through setStyleProperty(), which
 * makes Qt evaluate the rules again. The font helpers share one family name, looked up on first
 * use, so a QApplication must exist before any of them is called.
 */
#include "styles.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>

namespace keyferry::styles {

namespace {

// Helvetica when the platform has it, else its own sans-serif. Chosen once:
// asking for a missing family makes every font lookup search for a substitute.
const QString& fontFamily()
{
    // The lambda runs on the first call and its result is kept for the life of the process, so
    // fonts installed later are not noticed.
    static const QString family = [] {
        QString helvetica = QStringLiteral("Helvetica");
        if (QFontDatabase::hasFamily(helvetica))
            return helvetica;
        // A font request is only a wish; QFontInfo reports the family that font matching settled
        // on, so the stored name is one the platform can supply.
        QFont sans;
        sans.setStyleHint(QFont::SansSerif);
        return QFontInfo(sans).family();
    }();
    return family;
}

// The family is whatever fontFamily() settled on, which need not be Helvetica. The style hint
// steers any further substitution towards a sans-serif.
QFont helvetica(int points, bool bold = false)
{
    QFont font(fontFamily(), points, bold ? QFont::Bold : QFont::Normal);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// Builds the style sheet; %1... are the palette colours. The keyboard focus
// is a ring inside the control's edge (white on the coloured buttons, FOCUS
// elsewhere, and around the list line the arrow keys are on); a button keeps
// a ring of the same width in its own colour, so the focus moves nothing.
// The ring replaces the style's dotted rectangle around a button's text.
QString styleSheet()
{
    // Capitalised words such as FG and BORDER are placeholders, replaced as plain text below, so a
    // rule must not use one of them for anything else. Border and padding are balanced against the
    // focus ring: a text field takes 1 + 8 = 9 pixels at rest and 2 + 7 = 9 with the focus, a
    // combo box 1 + 4 = 5 and 2 + 3 = 5 above and below, so their content stays in place. Changing
    // one number of a pair means changing the other. `--` in a class name is how Qt style sheets
    // write `::`.
    QString qss = QStringLiteral(R"(
        QWidget { color: FG; font-family: "FAMILY"; font-size: 13pt; }
        QMainWindow, QScrollArea, QWidget#body, keyferry--MainScreen { background: BG; }
        QWidget[surface="card"] { background: BG_CARD; }
        keyferry--Card { background: BG_CARD; border: 1px solid BORDER; }
        QWidget#separator { background: BORDER; }

        QLabel[tone="success"] { background: BG; color: SUCCESS; }
        QLabel[tone="error"] { background: BG; color: ERROR; }
        QLabel[tone="warning"] { background: BG; color: WARNING; }
        QLabel[tone="plain"] { background: BG_CARD; color: FG; }
        QLabel[tone="dim"] { background: BG_CARD; color: FG_DIM; font-size: 11pt; }
        QLabel[tone="status"] { background: BG_CARD; color: FG_DIM; }
        QLabel[tone="heading"] { background: BG_CARD; color: FG; font-size: 14pt; font-weight: bold; }
        QLabel[tone="link"] { background: BG_CARD; color: ACCENT; }

        QLabel#statusDot { background: BG_CARD; font-size: 16pt; }
        QLabel#statusDot[status="pending"] { color: FG_DIM; }
        QLabel#statusDot[status="running"] { color: WARNING; }
        QLabel#statusDot[status="done"] { color: SUCCESS; }
        QLabel#statusDot[status="error"] { color: ERROR; }

        QPushButton { border: 2px solid transparent; outline: none; }
        QPushButton[variant="accent"] { background: ACCENT; color: white; font-weight: bold; padding: 10px 22px; }
        QPushButton[variant="accent"]:hover { background: ACCENT_HOVER; }
        QPushButton[variant="blue"] { background: #3A6EA5; color: white; font-weight: bold; padding: 10px 22px; }
        QPushButton[variant="blue"]:hover { background: #2D5986; }
        QPushButton[variant="accent"]:disabled, QPushButton[variant="blue"]:disabled { background: #CCCCCC; color: #999999; }
        QPushButton[variant="accent"]:focus, QPushButton[variant="blue"]:focus { border-color: white; }
        QPushButton[variant="plain"] { background: #ECECEA; color: FG; padding: 10px 18px; }
        QPushButton[variant="plain"]:hover { background: #DDDDD8; }
        QPushButton[variant="plain"]:disabled { background: #F0F0EE; color: #AAAAAA; }
        QPushButton[variant="plain"]:focus { border-color: FOCUS; }
        QPushButton[variant="link"] { background: transparent; color: ACCENT; padding: 0 2px; border-width: 1px;
                                      text-align: left; }
        QPushButton[variant="link"]:hover { text-decoration: underline; }
        QPushButton[variant="link"]:focus { text-decoration: underline; border-color: FOCUS; }
        QMessageBox QPushButton { background: #ECECEA; color: FG; padding: 6px 16px; min-width: 48px; }
        QMessageBox QPushButton:hover { background: #DDDDD8; }
        QMessageBox QPushButton:focus { border-color: FOCUS; }

        QLineEdit { background: BG_CARD; color: FG; padding: 8px; border: 1px solid BORDER;
                    selection-background-color: ACCENT; lineedit-password-character: 42; }
        QComboBox { background: BG_CARD; color: FG; padding: 4px 8px; border: 1px solid BORDER; }
        QListWidget { background: BG_CARD; color: FG; border: 1px solid BORDER; outline: 0; }
        QLineEdit:focus { border: 2px solid FOCUS; padding: 7px; }
        QComboBox:focus { border: 2px solid FOCUS; padding: 3px 7px; }
        QListWidget:focus { border: 2px solid FOCUS; }
        QListWidget::item { border: 1px solid transparent; }
        QListWidget::item:selected { background: ACCENT; color: white; }
        QListWidget::item:focus { border-color: FOCUS; }
        QScrollBar:vertical { background: BG; border: 0; width: 12px; }
        QScrollBar::handle:vertical { background: BORDER; min-height: 24px; border-radius: 4px; }
        QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { background: BG; height: 0; }
    )");
    // The order of this table matters. With BG ahead of BG_CARD, a card's background would turn
    // into "#FAFAF8_CARD", which is no colour; FG_DIM and ACCENT_HOVER precede FG and ACCENT for
    // the same reason. The inserted values are hexadecimal and contain none of the names, so a
    // later pass leaves them alone.
    const std::pair<const char*, QString> colours[] = {
        {"BG_CARD", BG_CARD}, {"BG", BG},           {"BORDER", BORDER},
        {"FG_DIM", FG_DIM},   {"FG", FG},           {"ACCENT_HOVER", ACCENT_HOVER},
        {"ACCENT", ACCENT},   {"SUCCESS", SUCCESS}, {"WARNING", WARNING},
        {"ERROR", ERROR},     {"FOCUS", FOCUS},
    };
    qss.replace(QLatin1String("FAMILY"), fontFamily());
    // Longer names first, so that BG_CARD is not read as BG.
    for (const auto& [name, colour] : colours)
        qss.replace(QLatin1String(name), colour);
    return qss;
}

} // namespace

QFont headingFont()
{
    return helvetica(14, true);
}
QFont bodyFont()
{
    return helvetica(13);
}

// The application takes ownership of the created style. The font set here has the same family and
// 13 points as the sheet's QWidget rule, so text measured with the default font agrees with what
// the sheet draws.
void configureApplication(QApplication& app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setFont(bodyFont());
    app.setStyleSheet(styleSheet());
}

void setStyleProperty(QWidget* widget, const char* name, const QString& value)
{
    // An unset property reads as an empty string, so setting an empty value on a fresh widget does
    // nothing. Returning here also spares an unchanged widget the restyling below.
    if (widget->property(name).toString() == value)
        return;
    widget->setProperty(name, value);
    // A widget not yet polished takes its look when it is first shown.
    if (!widget->testAttribute(Qt::WA_WState_Polished))
        return;
    // Qt does not look at property selectors again when a dynamic property changes. Without this
    // pair, a label going from "error" to "success" would keep its old colour.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

void setTone(QLabel* label, const QString& tone)
{
    setStyleProperty(label, "tone", tone);
}

// Empty when no tone was set.
QString toneOf(const QWidget* widget)
{
    return widget->property("tone").toString();
}

QLineEdit* makeEntry(QWidget* parent, QLineEdit::EchoMode echo, int widthChars)
{
    auto* entry = new QLineEdit(parent);
    entry->setFont(bodyFont());
    entry->setEchoMode(echo);
    // The font has to be set before this line, because the width is measured with it. The 18
    // pixels equal the sheet's padding and border on both sides, 2 * (8 + 1): at an average of 7
    // pixels a character, 30 characters give 210 + 18 = 228. A change to the sheet's QLineEdit
    // padding needs the same change here.
    entry->setFixedWidth(entry->fontMetrics().averageCharWidth() * widthChars + 18);
    return entry;
}

} // namespace keyferry::styles
