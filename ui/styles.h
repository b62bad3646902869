#pragma once

// The look of the window: the palette, the fonts and the named widget styles.
// A widget takes a style by name (set_style(widget, "Accent.TButton")); one
// application style sheet, built from the palette, says what each name looks like.

#include <QFont>
#include <QString>

class QApplication;
class QLineEdit;
class QWidget;

namespace keyferry::styles {

inline const QString BG = QStringLiteral("#FAFAF8");
inline const QString BG_CARD = QStringLiteral("#FFFFFF");
inline const QString BORDER = QStringLiteral("#E0E0DC");
inline const QString FG = QStringLiteral("#1A1A1A");
inline const QString FG_DIM = QStringLiteral("#888888");
inline const QString ACCENT = QStringLiteral("#D6393A");
inline const QString ACCENT_HOVER = QStringLiteral("#B02E2F");
inline const QString SUCCESS = QStringLiteral("#2E7D32");
inline const QString WARNING = QStringLiteral("#E65100");
inline const QString ERROR = QStringLiteral("#C62828");

// Helvetica where it exists, else the platform's sans-serif.
QFont FONT_HEADING();
QFont FONT_BODY();
QFont FONT_STATUS();
QFont FONT_SMALL();

// Space between cards and the window's edges.
inline constexpr int PADDING_X = 24;

// Fusion, the window background and the style sheet of every named style.
void configure_root(QApplication& app);

// Gives a widget a named style ("Card.TLabel", "Error.TLabel", ...), at once.
void set_style(QWidget* widget, const QString& style);
QString style_of(const QWidget* widget);

// A text field in the entry style; `show` masks what is typed with that character.
QLineEdit* make_entry(QWidget* parent, QChar show = QChar(), int width_chars = 30);

} // namespace keyferry::styles
