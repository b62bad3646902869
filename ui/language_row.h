#pragma once

// The keyboard card's language row: it shows the language choice (the
// language, and what is happening to it on the tablet, in words) and tells
// what the user asks for; the choice decides what follows. Below the row, a
// picture of the keyboard in the language shown.

#include "work_focus.h"

#include <QWidget>

class QComboBox;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace keyferry {

class LanguageChoice;
class LayoutPicture;
class TabletSession;

class LanguageRow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LanguageRow)

public:
    LanguageRow(TabletSession& session, LanguageChoice& choice, QWidget* parent = nullptr);

    QString statusText() const;
    // The layout key of the language shown.
    QString currentLayoutKey() const;

    LayoutPicture* picture() const { return m_picture; }

signals:
    // The user chose a language from the list.
    void languageChosen(const QString& layoutKey);
    // The user asked to finish a change of the display library cut short.
    void finishRequested();
    // The row's status text changed (each step of a switch, too).
    void statusTextChanged(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool browseInList(QKeyEvent* event);
    void showChosenPicture();
    void updateEnabled();
    void showNotice();
    void select(const QString& layoutKey);

    TabletSession& m_session;
    LanguageChoice& m_choice;
    QComboBox* m_languageBox = nullptr;
    QLabel* m_statusLabel = nullptr;
    QPushButton* m_finishButton = nullptr;
    LayoutPicture* m_picture = nullptr;
    WorkFocus m_workFocus;
};

} // namespace keyferry
