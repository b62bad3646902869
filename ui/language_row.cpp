#include "language_row.h"

#include "card_widgets.h"
#include "keyboard_layouts.h"
#include "language_service.h"
#include "settings.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace keyferry {

LanguageRow::LanguageRow(TabletSession& session, Settings& settings, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_settings(settings)
    , m_service(new LanguageService(session, this))
{
    setAttribute(Qt::WA_StyledBackground);
    styles::setStyleProperty(this, "surface", QStringLiteral("card"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(widgets::label(tr("Language"), this, QStringLiteral("plain")));
    m_languageBox = new QComboBox(this);
    m_languageBox->setObjectName(QStringLiteral("languageBox"));
    m_languageBox->setAccessibleName(tr("Language"));
    m_languageBox->addItems(layoutNames());
    m_languageBox->setMinimumContentsLength(20);
    m_languageBox->setCurrentText(settings.keyboardLayout());
    layout->addWidget(m_languageBox);
    m_statusLabel =
        widgets::label(QString(), this, QStringLiteral("status"), QStringLiteral("languageStatus"));
    layout->addWidget(m_statusLabel, 1);

    // Only a choice of the user switches the language, not a text set by the program.
    connect(m_languageBox, &QComboBox::activated, this, &LanguageRow::onLanguageChosen);
    connect(&session, &TabletSession::stateChanged, this, &LanguageRow::onStateChanged);
    connect(m_service, &LanguageService::progress, this, &LanguageRow::showStatus);
    connect(m_service, &LanguageService::applied, this, [this] {
        m_switching = false;
        m_languageBox->setEnabled(true);
        showStatus(tr("Applied"));
    });
    connect(m_service, &LanguageService::failed, this, [this](const QString& message) {
        m_switching = false;
        m_languageBox->setEnabled(true);
        showStatus(tr("Error: %1").arg(message.left(60)));
    });
}

QString LanguageRow::statusText() const
{
    return m_statusLabel->text();
}

void LanguageRow::showStatus(const QString& text)
{
    m_statusLabel->setText(text);
    emit statusTextChanged(text);
}

void LanguageRow::onLanguageChosen()
{
    const QString name = m_languageBox->currentText();
    m_settings.setKeyboardLayout(name);
    if (!m_session.isConnected()) {
        m_pending = true;
        showStatus(tr("Saved (apply on next connect)"));
        return;
    }
    apply(layoutKeyFor(name));
}

void LanguageRow::onStateChanged(TabletSession::State state)
{
    if (state == TabletSession::State::Connected) {
        m_languageBox->setEnabled(true);
        if (m_pending) {
            m_pending = false;
            apply(layoutKeyFor(m_languageBox->currentText()));
        }
    } else if (state == TabletSession::State::Lost) {
        m_languageBox->setEnabled(false);
    }
}

void LanguageRow::showTabletLayout(const DeviceState& state)
{
    if (!state.layoutRead)
        return;
    if (m_switching) {
        // The user's choice is being switched to; it wins over what the tablet had.
        m_settings.setKeyboardLayout(m_languageBox->currentText());
        return;
    }
    m_languageBox->setCurrentText(m_settings.keyboardLayout());
    const QString notActive = tr("Not active on the Move");
    if (!state.layoutActive)
        showStatus(notActive);
    else if (statusText() == notActive)
        showStatus(QString()); // set up again since
}

void LanguageRow::apply(const QString& layoutKey)
{
    m_switching = true;
    m_languageBox->setEnabled(false);
    showStatus(tr("Applying..."));
    m_service->apply(layoutKey);
}

} // namespace keyferry
