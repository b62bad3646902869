#pragma once

// The look of the window: the palette, the fonts and one application style
// sheet. Widgets choose their look through properties the sheet selects on:
// a label's `tone` ("plain", "status", "dim", "heading", "link", "success",
// "warning", "error"), a button's `variant` ("accent", "blue", "plain"), a
// frame's `surface` ("card") and a card's status dot's `status`.

#include <QFont>
#include <QLineEdit>
#include <QString>

class QApplication;
class QLabel;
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
// The keyboard focus ring: the blue of the scan and pair buttons.
inline const QString FOCUS = QStringLiteral("#3A6EA5");

// Helvetica where it exists, else the platform's sans-serif.
QFont headingFont();
QFont bodyFont();

// Space between cards and the window's edges.
inline constexpr int PADDING_X = 24;

// Fusion, the window background and the application style sheet.
void configureApplication(QApplication& app);

// Sets a property the style sheet selects on and applies the new look at once.
void setStyleProperty(QWidget* widget, const char* name, const QString& value);
void setTone(QLabel* label, const QString& tone);
QString toneOf(const QWidget* widget);

// A text field in the window's entry style, `widthChars` average characters wide.
QLineEdit* makeEntry(QWidget* parent, QLineEdit::EchoMode echo = QLineEdit::Normal, int widthChars = 30);

} // namespace keyferry::styles
