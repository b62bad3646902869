#include "styles.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>

namespace keyferry::styles {

namespace {

// Helvetica when the platform has it, else its own sans-serif. Chosen once:
// asking for a missing family makes every font lookup search for a substitute.
const QString& font_family()
{
    static const QString family = [] {
        const QString helvetica = QStringLiteral("Helvetica");
        if (QFontDatabase::hasFamily(helvetica))
            return helvetica;
        QFont sans;
        sans.setStyleHint(QFont::SansSerif);
        return QFontInfo(sans).family();
    }();
    return family;
}

QFont helvetica(int points, bool bold = false)
{
    QFont font(font_family(), points, bold ? QFont::Bold : QFont::Normal);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// Builds the style sheet; %1... are the palette colours.
QString style_sheet()
{
    QString qss = QStringLiteral(R"(
        QWidget { color: FG; font-family: "FAMILY"; font-size: 13pt; }
        QMainWindow, QScrollArea, QWidget#body, QWidget[kfStyle="TFrame"] { background: BG; }
        QWidget[kfStyle="Card.TFrame"] { background: BG_CARD; }
        QWidget#card_connection, QWidget#card_service, QWidget#card_keyboard, QWidget#card_native_app {
            background: BG_CARD; border: 1px solid BORDER; }
        QWidget[kfStyle="Separator"] { background: BORDER; }

        QLabel[kfStyle="TLabel"] { background: BG; color: FG; }
        QLabel[kfStyle="Success.TLabel"] { background: BG; color: SUCCESS; }
        QLabel[kfStyle="Error.TLabel"] { background: BG; color: ERROR; }
        QLabel[kfStyle="Warning.TLabel"] { background: BG; color: WARNING; }
        QLabel[kfStyle="Card.TLabel"] { background: BG_CARD; color: FG; }
        QLabel[kfStyle="CardDim.TLabel"] { background: BG_CARD; color: FG_DIM; font-size: 11pt; }
        QLabel[kfStyle="CardStatus.TLabel"] { background: BG_CARD; color: FG_DIM; }
        QLabel[kfStyle="CardHeading.TLabel"] { background: BG_CARD; color: FG; font-size: 14pt; font-weight: bold; }
        QLabel[kfStyle="Link"] { background: BG_CARD; color: ACCENT; }

        QLabel[kfStyle="Dot"] { background: BG_CARD; font-size: 16pt; }
        QLabel[kfStyle="Dot"][status="pending"] { color: FG_DIM; }
        QLabel[kfStyle="Dot"][status="running"] { color: WARNING; }
        QLabel[kfStyle="Dot"][status="done"] { color: SUCCESS; }
        QLabel[kfStyle="Dot"][status="error"] { color: ERROR; }

        QPushButton { border: 0; }
        QPushButton[kfStyle="Accent.TButton"] { background: ACCENT; color: white; font-weight: bold; padding: 12px 24px; }
        QPushButton[kfStyle="Accent.TButton"]:hover { background: ACCENT_HOVER; }
        QPushButton[kfStyle="Blue.TButton"] { background: #3A6EA5; color: white; font-weight: bold; padding: 12px 24px; }
        QPushButton[kfStyle="Blue.TButton"]:hover { background: #2D5986; }
        QPushButton[kfStyle="Accent.TButton"]:disabled, QPushButton[kfStyle="Blue.TButton"]:disabled { background: #CCCCCC; color: #999999; }
        QPushButton[kfStyle="TButton"] { background: #ECECEA; color: FG; padding: 12px 20px; }
        QPushButton[kfStyle="TButton"]:hover { background: #DDDDD8; }
        QPushButton[kfStyle="TButton"]:disabled { background: #F0F0EE; color: #AAAAAA; }

        QLineEdit { background: BG_CARD; color: FG; padding: 8px; border: 1px solid BORDER;
                    selection-background-color: ACCENT; lineedit-password-character: 42; }
        QComboBox { background: BG_CARD; color: FG; padding: 4px 8px; border: 1px solid BORDER; }
        QListWidget { background: BG_CARD; color: FG; border: 1px solid BORDER; outline: 0; }
        QListWidget::item:selected { background: ACCENT; color: white; }
        QScrollBar:vertical { background: BG; border: 0; width: 12px; }
        QScrollBar::handle:vertical { background: BORDER; min-height: 24px; border-radius: 4px; }
        QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { background: BG; height: 0; }
    )");
    const std::pair<const char*, QString> colours[] = {
        {"BG_CARD", BG_CARD}, {"BG", BG},           {"BORDER", BORDER},
        {"FG_DIM", FG_DIM},   {"FG", FG},           {"ACCENT_HOVER", ACCENT_HOVER},
        {"ACCENT", ACCENT},   {"SUCCESS", SUCCESS}, {"WARNING", WARNING},
        {"ERROR", ERROR},
    };
    qss.replace(QLatin1String("FAMILY"), font_family());
    // Longer names first, so that BG_CARD is not read as BG.
    for (const auto& [name, colour] : colours)
        qss.replace(QLatin1String(name), colour);
    return qss;
}

} // namespace

QFont FONT_HEADING()
{
    return helvetica(14, true);
}
QFont FONT_BODY()
{
    return helvetica(13);
}
QFont FONT_STATUS()
{
    return helvetica(13);
}
QFont FONT_SMALL()
{
    return helvetica(11);
}

void configure_root(QApplication& app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setFont(FONT_BODY());
    app.setStyleSheet(style_sheet());
}

void set_style(QWidget* widget, const QString& style)
{
    if (widget->property("kfStyle").toString() == style)
        return;
    widget->setProperty("kfStyle", style);
    // A widget not yet polished takes its style when it is first shown.
    if (!widget->testAttribute(Qt::WA_WState_Polished))
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

QString style_of(const QWidget* widget)
{
    return widget->property("kfStyle").toString();
}

QLineEdit* make_entry(QWidget* parent, QChar show, int width_chars)
{
    auto* entry = new QLineEdit(parent);
    entry->setFont(FONT_BODY());
    if (!show.isNull())
        entry->setEchoMode(QLineEdit::Password);
    entry->setFixedWidth(entry->fontMetrics().averageCharWidth() * width_chars + 18);
    return entry;
}

} // namespace keyferry::styles
