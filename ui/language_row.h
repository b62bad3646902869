#pragma once

// The keyboard card's language row: a choice is saved at once and, while the
// tablet is connected, switched to on the tablet. A choice made while
// disconnected is switched to once the connection is made and the tablet
// has been read. Below the row, a picture of the keyboard in the language
// shown.

#include "work_focus.h"

#include <QWidget>

class QComboBox;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace keyferry {

class LayoutPicture;
class TabletModel;
class TabletSession;
struct OperationError;

class LanguageRow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LanguageRow)

public:
    LanguageRow(TabletSession& session, TabletModel& model, QWidget* parent = nullptr);

    QString statusText() const;
    // The layout key of the language shown.
    QString currentLayoutKey() const;

    LayoutPicture* picture() const { return m_picture; }

signals:
    // The row's status text changed (each progress message of a switch, too).
    void statusTextChanged(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool browseInList(QKeyEvent* event);
    void showChosenPicture();
    void onLanguageChosen();
    // Follows the model's language (which follows the tablet), without switching anything.
    void showLayout();
    void updateEnabled();
    void switchPendingLayout();
    void apply(const QString& layoutKey);
    // A change of the display library was cut short before the interface
    // restarted: the one button that finishes it.
    void finishLibraryChange();
    void onFailed(const OperationError& error);
    void showStatus(const QString& text);
    void select(const QString& layoutKey);

    TabletSession& m_session;
    TabletModel& m_model;
    QComboBox* m_languageBox = nullptr;
    QLabel* m_statusLabel = nullptr;
    QPushButton* m_finishButton = nullptr;
    LayoutPicture* m_picture = nullptr;
    bool m_switching = false;
    // What the status says of the tablet, should it say anything: a notice
    // that goes once the tablet is as chosen.
    enum class Notice { None, NotActive, NotFinished };
    Notice m_notice = Notice::None;
    WorkFocus m_workFocus;
};

} // namespace keyferry
