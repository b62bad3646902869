#include "language_row.h"

#include "card_widgets.h"
#include "keyboard_layouts.h"
#include "language_choice.h"
#include "layout_picture.h"
#include "operations/device_texts.h"
#include "tablet_session.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace keyferry {

LanguageRow::LanguageRow(TabletSession& session, LanguageChoice& choice, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_choice(choice)
{
    setAttribute(Qt::WA_StyledBackground);
    styles::setStyleProperty(this, "surface", QStringLiteral("card"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* layout = new QHBoxLayout;
    layout->setSpacing(8);
    column->addLayout(layout);
    auto* label = widgets::label(tr("Language"), this, QStringLiteral("plain"));
    layout->addWidget(label);
    m_languageBox = new QComboBox(this);
    m_languageBox->setObjectName(QStringLiteral("languageBox"));
    m_languageBox->setAccessibleName(tr("Language"));
    label->setBuddy(m_languageBox);
    for (const Language& language : languages())
        m_languageBox->addItem(language.name, language.key);
    m_languageBox->setMinimumContentsLength(20);
    select(choice.shown());
    layout->addWidget(m_languageBox);
    m_statusLabel =
        widgets::label(QString(), this, QStringLiteral("status"), QStringLiteral("languageStatus"));
    layout->addWidget(m_statusLabel, 1);
    m_finishButton =
        widgets::button(tr("Finish"), this, QStringLiteral("accent"), QStringLiteral("finishLanguageButton"));
    m_finishButton->hide();
    layout->addWidget(m_finishButton);
    m_picture = new LayoutPicture(this);
    m_picture->setLayoutKey(currentLayoutKey());
    column->addWidget(m_picture);

    // The picture shows the language under the pointer while the list is
    // open, and the chosen one again once it closes.
    connect(m_languageBox, &QComboBox::currentIndexChanged, this, &LanguageRow::showChosenPicture);
    connect(m_languageBox, &QComboBox::highlighted, this,
            [this](int index) { m_picture->setLayoutKey(m_languageBox->itemData(index).toString()); });
    m_languageBox->view()->installEventFilter(this);
    m_languageBox->installEventFilter(this);

    // Only a choice of the user switches the language, not a text set by the program.
    // The focus waits on the row while the work it asked for runs.
    connect(m_languageBox, &QComboBox::activated, this, [this] {
        m_workFocus.hold(this);
        emit languageChosen(currentLayoutKey());
    });
    connect(m_finishButton, &QPushButton::clicked, this, [this] {
        m_workFocus.hold(this);
        emit finishRequested();
    });
    connect(&choice, &LanguageChoice::shownChanged, this, &LanguageRow::select);
    connect(&choice, &LanguageChoice::noticeChanged, this, &LanguageRow::showNotice);
    connect(&session, &TabletSession::stateChanged, this, &LanguageRow::updateEnabled);
    connect(&session, &TabletSession::busyChanged, this, &LanguageRow::updateEnabled);
    showNotice();
}

bool LanguageRow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_languageBox->view() && event->type() == QEvent::Hide)
        showChosenPicture();
    if (watched == m_languageBox && event->type() == QEvent::KeyPress)
        return browseInList(static_cast<QKeyEvent*>(event));
    if (watched == m_languageBox && event->type() == QEvent::Wheel) {
        // The wheel over a closed combo box takes the next language, which
        // would switch the tablet while the user only meant to scroll the
        // window: the window scrolls instead.
        QCoreApplication::sendEvent(this, event);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// A closed combo box takes the language above or below at each arrow key,
// and the first one starting with a typed letter: each of these would switch
// the tablet (and restart its interface). Such keys open the list instead,
// where the arrows and letters only move; Enter or Space then chooses.
bool LanguageRow::browseInList(QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: m_languageBox->showPopup(); return true;
    default: break;
    }
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isLetterOrNumber())
        return false;
    m_languageBox->showPopup();
    QCoreApplication::sendEvent(m_languageBox->view(), event);
    return true;
}

void LanguageRow::showChosenPicture()
{
    m_picture->setLayoutKey(currentLayoutKey());
}

QString LanguageRow::statusText() const
{
    return m_statusLabel->text();
}

QString LanguageRow::currentLayoutKey() const
{
    return m_languageBox->currentData().toString();
}

void LanguageRow::select(const QString& layoutKey)
{
    const int index = m_languageBox->findData(layoutKey);
    m_languageBox->setCurrentIndex(index < 0 ? 0 : index);
}

void LanguageRow::updateEnabled()
{
    // Off while the tablet does not answer: a choice would go nowhere.
    const bool answering = !m_session.isBusy() && m_session.state() != TabletSession::State::Lost &&
                           m_session.state() != TabletSession::State::Unsure;
    m_languageBox->setEnabled(answering);
    m_finishButton->setEnabled(answering && m_session.state() == TabletSession::State::Connected);
}

// What the choice says, in words.
void LanguageRow::showNotice()
{
    using Kind = LanguageChoice::Notice::Kind;
    const LanguageChoice::Notice& notice = m_choice.notice();
    QString text, whole;
    switch (notice.kind) {
    case Kind::None: break;
    case Kind::Saved: text = tr("Saved (apply on next connect)"); break;
    case Kind::Applying: text = tr("Applying..."); break;
    case Kind::Step: text = keyferry::statusText(notice.step); break;
    case Kind::Applied: text = tr("Applied"); break;
    case Kind::Failed:
        whole = notice.error.text();
        // Nothing was tried: the sentence says why, whole.
        text = notice.error.code() == FailureCode::LanguageBusy
                   ? whole
                   : tr("Error: %1").arg(notice.error.cutText(60));
        break;
    case Kind::Refused: text = notice.busyText; break;
    case Kind::NotActive: text = tr("Not active on the Move"); break;
    case Kind::NotFinished:
        text = tr("Not finished on the Move: it still types the previous language");
        break;
    }
    m_finishButton->setVisible(notice.kind == Kind::NotFinished);
    updateEnabled();
    if (notice.kind != Kind::Applying && notice.kind != Kind::Step)
        m_workFocus.giveBack();
    // The whole of it, should the line be cut.
    m_statusLabel->setToolTip(whole);
    if (text == m_statusLabel->text())
        return;
    m_statusLabel->setText(text);
    emit statusTextChanged(text);
}

} // namespace keyferry
