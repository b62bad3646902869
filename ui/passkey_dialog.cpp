/*
 * Shows the number to type on the keyboard during pairing, with a line telling how many digits
 * have gone in. The constructor builds the window in a waiting state, and each showPasskey() call
 * then replaces both the number and the progress line. The text for screen readers is rebuilt last
 * each time, because it takes in the progress label's current text.
 */
#include "passkey_dialog.h"

#include "styles.h"

#include <QFontDatabase>
#include <QLabel>
#include <QVBoxLayout>

namespace keyferry {

PasskeyDialog::PasskeyDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("passkeyDialog"));
    setWindowTitle(tr("Bluetooth Passkey"));
    // Closing deletes the dialog, so it has to be created with new, and a plain pointer to it must
    // not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setStyleSheet(QStringLiteral("QDialog { background: %1; }").arg(styles::BG));
    setFixedSize(360, 224);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 24, 16, 16);
    layout->setSpacing(0);

    auto* label = new QLabel(tr("Passkey required"), this);
    label->setFont(styles::headingFont());
    label->setStyleSheet(QStringLiteral("color: %1; background: %2;").arg(styles::FG, styles::BG));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    layout->addSpacing(12);

    // The dashes hold the place of the number until the first showPasskey() call.
    m_passkeyLabel = new QLabel(QStringLiteral("------"), this);
    m_passkeyLabel->setObjectName(QStringLiteral("passkeyLabel"));
    // Otherwise QLabel guesses the format and could render the text it is given as rich text.
    m_passkeyLabel->setTextFormat(Qt::PlainText);
    QFont digits(QStringLiteral("Menlo"), 36, QFont::Bold);
    // The hint steers Qt to another monospaced font where Menlo is missing. QFontInfo below then
    // gives the family really in use, so that the style sheet, which overrides setFont(), names a
    // font that exists.
    digits.setStyleHint(QFont::Monospace);
    m_passkeyLabel->setFont(digits);
    m_passkeyLabel->setStyleSheet(
        QStringLiteral("color: %1; background: %2; font-family: \"%3\"; font-size: 36pt; "
                       "font-weight: bold;")
            .arg(styles::ACCENT, styles::BG, QFontInfo(digits).family()));
    m_passkeyLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_passkeyLabel);
    m_progressLabel = new QLabel(this);
    m_progressLabel->setObjectName(QStringLiteral("passkeyProgress"));
    m_progressLabel->setFont(styles::bodyFont());
    m_progressLabel->setStyleSheet(QStringLiteral("color: %1; background: %2;").arg(styles::FG, styles::BG));
    m_progressLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_progressLabel);
    layout->addSpacing(8);

    auto* instruction = new QLabel(tr("Type this code on your keyboard, then press Enter."), this);
    instruction->setFont(styles::bodyFont());
    instruction->setStyleSheet(QStringLiteral("color: %1; background: %2;").arg(styles::FG_DIM, styles::BG));
    instruction->setAlignment(Qt::AlignCenter);
    instruction->setWordWrap(true);
    instruction->setFixedWidth(300);
    layout->addWidget(instruction, 0, Qt::AlignHCenter);
    layout->addStretch();
    // The empty passkey selects the waiting texts, so the dashes are not announced as a number.
    describeForScreenReaders(QString());

    // Centred on the main window.
    if (QWidget* main = parent ? parent->window() : nullptr) {
        // The fixed size set above makes width() and height() final already. A window at x 100
        // that is 1000 wide puts the dialog at 100 + (1000 - 360) / 2 = 420.
        const QRect frame = main->geometry();
        move(frame.x() + (frame.width() - width()) / 2, frame.y() + (frame.height() - height()) / 2);
    }
}

void PasskeyDialog::showPasskey(const QString& passkey, int typed)
{
    // For a six-digit passkey, typed 2 gives "2 of 6 digits typed", 6 or more asks for Enter, and
    // -1 clears the line.
    m_passkeyLabel->setText(passkey);
    // As desktop pairing dialogs do: the keyboard reports each key typed.
    if (typed < 0)
        m_progressLabel->clear();
    else if (typed < passkey.size())
        m_progressLabel->setText(tr("%1 of %2 digits typed").arg(typed).arg(passkey.size()));
    else
        m_progressLabel->setText(tr("All digits typed: now press Enter"));
    // Has to follow the progress update, or the description would carry the previous count.
    describeForScreenReaders(passkey);
}

// The big number is read out digit by digit, with what to do, so that a
// screen reader says "1 2 3 4 5 6" and not "one hundred and twenty-three
// thousand...". The window says it too: it holds no control to read from.
void PasskeyDialog::describeForScreenReaders(const QString& passkey)
{
    if (passkey.isEmpty()) {
        m_passkeyLabel->setAccessibleName(tr("Waiting for the passkey"));
        setAccessibleDescription(tr("Waiting for the keyboard to ask for a passkey."));
        return;
    }
    QStringList digits;
    for (const QChar digit : passkey)
        digits << QString(digit);
    const QString spoken = digits.join(QLatin1Char(' '));
    m_passkeyLabel->setAccessibleName(tr("Passkey %1").arg(spoken));
    QString description = tr("Type %1 on the keyboard, then press Enter.").arg(spoken);
    if (!m_progressLabel->text().isEmpty())
        description += QLatin1Char(' ') + m_progressLabel->text();
    setAccessibleDescription(description);
    m_passkeyLabel->setAccessibleDescription(description);
}

QString PasskeyDialog::progress() const
{
    return m_progressLabel->text();
}

QString PasskeyDialog::passkey() const
{
    // Returns the dashes, not an empty string, while no passkey has been shown yet.
    return m_passkeyLabel->text();
}

} // namespace keyferry
