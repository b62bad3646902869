#include "main_screen.h"

#include "card_widgets.h"
#include "device_card.h"
#include "host/local_files.h"
#include "host/resource_dir.h"
#include "keyboard_card.h"
#include "native_app_card.h"
#include "operations/probe_operation.h"
#include "probe_notice.h"
#include "saved_settings.h"
#include "service_card.h"
#include "styles.h"
#include "tablet_model.h"
#include "tablet_session.h"
#include "update_notice.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace keyferry {

MainScreen::MainScreen(TabletSession& session, TabletModel& model, SavedSettings& settings,
                       LanguageChoice& languageChoice, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_model(model)
    , m_settings(settings)
    , m_languageChoice(languageChoice)
{
    setAttribute(Qt::WA_StyledBackground);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    // The column scrolls only while the cards do not fit; without a range the
    // wheel does nothing and the view sits at the top.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Tab goes from control to control, the column itself is no stop: it
    // shows nothing focused. Page Up and Page Down, which buttons leave to
    // their parents, still scroll it, and Tab scrolls to the control it reaches.
    scroll->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(scroll);

    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("body"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(styles::PADDING_X, 0, styles::PADDING_X, 12);
    column->setSpacing(0);
    scroll->setWidget(body);

    column->addWidget(buildLogoRow(body));

    auto* separatorRow = new QWidget(body);
    auto* separatorLayout = new QVBoxLayout(separatorRow);
    separatorLayout->setContentsMargins(0, 8, 0, 4);
    auto* line = new QWidget(separatorRow);
    line->setObjectName(QStringLiteral("separator"));
    line->setFixedHeight(1);
    line->setAttribute(Qt::WA_StyledBackground);
    separatorLayout->addWidget(line);
    column->addWidget(separatorRow);

    // Problems with the settings file concern the whole window, not one card.
    m_noticeLabel =
        widgets::label(QString(), body, QStringLiteral("warning"), QStringLiteral("settingsNotice"));
    m_noticeLabel->setWordWrap(true);
    m_noticeLabel->hide();
    column->addWidget(m_noticeLabel);
    connect(&settings, &SavedSettings::saveFailed, this, &MainScreen::showNotice);
    if (!settings.movedAside().isEmpty())
        showNotice(tr("Your settings file could not be read and was moved to %1").arg(settings.movedAside()));

    m_updateNotice = new UpdateNotice(session, model, body);
    column->addWidget(m_updateNotice);
    m_probeNotice = new ProbeNotice(session, model, body);
    column->addWidget(m_probeNotice);

    // The cards come just after the column's first paint (see eventFilter).
    column->addStretch();
    m_column = column;
    body->installEventFilter(this);

    // The cards show the tablet's real state after each connection.
    connect(&session, &TabletSession::connected, this, [this](const QString& address) {
        m_address = address;
        probe();
    });
    connect(&session, &TabletSession::linkEnded, &m_model, &TabletModel::forgetVerification);
    connect(m_updateNotice, &UpdateNotice::restored, this, &MainScreen::probe);
    connect(m_probeNotice, &ProbeNotice::readAgainRequested, this, &MainScreen::probe);
}

void MainScreen::buildCards()
{
    if (m_deviceCard)
        return;
    QWidget* body = m_column->parentWidget();
    m_deviceCard = new DeviceCard(m_session, m_model, m_settings, body);
    m_serviceCard = new ServiceCard(m_session, m_model, body);
    m_keyboardCard = new KeyboardCard(m_session, m_model, m_languageChoice, body);
    m_nativeAppCard = new NativeAppCard(m_session, m_model, body);
    // Above the stretch that keeps the column at the top.
    int at = m_column->count() - 1;
    for (QWidget* card : {static_cast<QWidget*>(m_deviceCard), static_cast<QWidget*>(m_serviceCard),
                          static_cast<QWidget*>(m_keyboardCard), static_cast<QWidget*>(m_nativeAppCard)}) {
        m_column->insertSpacing(at++, 8);
        m_column->insertWidget(at++, card);
        card->show();
    }
    if (!m_proposedAddress.isEmpty())
        m_deviceCard->proposeAddress(std::exchange(m_proposedAddress, QString()));
    // The window took no focus while it had nothing to focus; the first
    // field takes it now, as it would have when the window appeared.
    if (isActiveWindow() && !window()->focusWidget())
        focusNextChild();
    // The credential store can take a moment to answer (and loads its own
    // libraries): it is asked once the cards are on screen (see eventFilter).
    m_deviceCard->installEventFilter(this);
}

void MainScreen::proposeAddress(const QString& address)
{
    if (m_deviceCard)
        m_deviceCard->proposeAddress(address);
    else
        m_proposedAddress = address;
}

void MainScreen::probe()
{
    m_session.start(new ProbeOperation(m_model, m_address, this));
}

QWidget* MainScreen::buildLogoRow(QWidget* parent)
{
    // Scaled to 40 pixels high with a smooth filter; no file, no logo.
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 20, 0, 4);
    const QString path = qpath(resourceBaseDir() / "images" / "keyferry-logo.png");
    // A PNG for certain: reading it as one spares loading every image plugin
    // to ask whether it knows the file.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull()) {
        const int width = image.width() * 40 / image.height();
        m_logo = QPixmap::fromImage(image.scaled(width, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        auto* logo = new QLabel(row);
        logo->setObjectName(QStringLiteral("logo"));
        logo->setAccessibleName(QStringLiteral("KeyFerry"));
        logo->setPixmap(m_logo);
        layout->addWidget(logo);
    }
    layout->addStretch();
    return row;
}

void MainScreen::showNotice(const QString& text)
{
    m_noticeLabel->setText(text);
    m_noticeLabel->show();
}

bool MainScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_deviceCard && event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, m_deviceCard, &DeviceCard::fillRememberedPassword);
    }
    if (watched == m_column->parentWidget() && event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // Building and laying out the cards takes longer than the rest of the
        // window: the window appears first, and they follow in the next frame.
        QTimer::singleShot(0, this, &MainScreen::buildCards);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace keyferry
