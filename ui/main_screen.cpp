#include "main_screen.h"

#include "app.h"
#include "local_files.h"
#include "resource_dir.h"
#include "styles.h"

#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace keyferry {

QString STATUS_DOTS(const QString& status)
{
    if (status == STATUS_RUNNING)
        return QStringLiteral("\u25D4");
    if (status == STATUS_DONE)
        return QStringLiteral("\u25CF");
    if (status == STATUS_ERROR)
        return QStringLiteral("\u2717");
    return QStringLiteral("\u25CB");
}

QString STATUS_COLORS(const QString& status)
{
    if (status == STATUS_RUNNING)
        return styles::WARNING;
    if (status == STATUS_DONE)
        return styles::SUCCESS;
    if (status == STATUS_ERROR)
        return styles::ERROR;
    return styles::FG_DIM;
}

MainScreen::MainScreen(App& app, QWidget* parent)
    : QWidget(parent)
    , app_(app)
{
    styles::set_style(this, QStringLiteral("TFrame"));
    setAttribute(Qt::WA_StyledBackground);
    _build_ui();
    _restore_state();
}

MainScreen::~MainScreen()
{
    _monitor_active->store(false);
}

void MainScreen::_build_ui()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    // The column scrolls only while the cards do not fit; without a range the
    // wheel does nothing and the view sits at the top.
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    outer->addWidget(scroll_);

    body_ = new QWidget;
    body_->setObjectName(QStringLiteral("body"));
    body_layout_ = new QVBoxLayout(body_);
    body_layout_->setContentsMargins(styles::PADDING_X, 0, styles::PADDING_X, 12);
    body_layout_->setSpacing(0);
    scroll_->setWidget(body_);

    // Logo row: scaled to 40 pixels high with a smooth filter; no file, no logo.
    auto* logo_row = new QWidget(body_);
    auto* logo_layout = new QHBoxLayout(logo_row);
    logo_layout->setContentsMargins(0, 20, 0, 4);
    const QString logo_path = qpath(resource_base_dir() / "images" / "keyferry-logo.png");
    // A PNG for certain: reading it as one spares loading every image plugin
    // to ask whether it knows the file.
    QImageReader reader(logo_path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull()) {
        const int width = image.width() * 40 / image.height();
        logo_ = QPixmap::fromImage(image.scaled(width, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        auto* logo = new QLabel(logo_row);
        logo->setObjectName(QStringLiteral("logo"));
        logo->setPixmap(logo_);
        logo_layout->addWidget(logo);
    }
    logo_layout->addStretch();
    body_layout_->addWidget(logo_row);

    auto* separator_row = new QWidget(body_);
    auto* separator_layout = new QVBoxLayout(separator_row);
    separator_layout->setContentsMargins(0, 8, 0, 4);
    auto* line = new QWidget(separator_row);
    line->setFixedHeight(1);
    line->setAttribute(Qt::WA_StyledBackground);
    styles::set_style(line, QStringLiteral("Separator"));
    separator_layout->addWidget(line);
    body_layout_->addWidget(separator_row);

    _build_connection_section();
    _build_service_section();
    _build_keyboard_section();
    _build_native_app_section();
    body_layout_->addStretch();
}

void MainScreen::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (first_paint_done_)
        return;
    first_paint_done_ = true;
    // The credential store can take a moment to answer (and loads its own
    // libraries): the window is shown first.
    QTimer::singleShot(0, this, &MainScreen::_fill_remembered_password);
}

QWidget* MainScreen::_make_section(const QString& name, const QString& title)
{
    const auto styled = [](QWidget* w, const char* style) {
        w->setAttribute(Qt::WA_StyledBackground);
        styles::set_style(w, QString::fromLatin1(style));
        return w;
    };
    // The card: a white frame with a 1-pixel border, PADDING_X from the
    // window's edges and 8 pixels below what comes before it.
    auto* card = styled(new QWidget(body_), "Card.TFrame");
    card->setObjectName(QStringLiteral("card_") + name);
    auto* card_layout = new QVBoxLayout(card);
    card_layout->setContentsMargins(1, 1, 1, 1);
    card_layout->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 12, 16, 8);
    auto* heading = new QLabel(title, card);
    heading->setObjectName(name + QStringLiteral("_title"));
    styles::set_style(heading, QStringLiteral("CardHeading.TLabel"));
    header->addWidget(heading);
    header->addStretch();
    header->addSpacing(8);
    auto* dot = new QLabel(card);
    dot->setObjectName(name + QStringLiteral("_dot"));
    styles::set_style(dot, QStringLiteral("Dot"));
    header->addWidget(dot);
    card_layout->addLayout(header);

    auto* body = styled(new QWidget(card), "Card.TFrame");
    auto* body_layout = new QVBoxLayout(body);
    body_layout->setContentsMargins(16, 0, 16, 14);
    body_layout->setSpacing(0);
    card_layout->addWidget(body);

    body_layout_->addSpacing(8);
    body_layout_->addWidget(card);
    sections[name] = Section{dot, STATUS_PENDING};
    _set_section_status(name, STATUS_PENDING);
    return body;
}

void MainScreen::_set_section_status(const QString& name, const QString& status)
{
    auto& section = sections[name];
    section.status = status;
    if (!section.dot)
        return;
    section.dot->setText(STATUS_DOTS(status));
    section.dot->setProperty("status", status);
    if (section.dot->testAttribute(Qt::WA_WState_Polished)) {
        section.dot->style()->unpolish(section.dot);
        section.dot->style()->polish(section.dot);
    }
}

QString MainScreen::section_status(const QString& name) const
{
    const auto it = sections.find(name);
    return it == sections.end() ? QString() : it->second.status;
}

} // namespace keyferry
