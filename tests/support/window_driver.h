#pragma once

// Finding the window's controls as a user's tools would: by object name.

#include "card.h"
#include "main_screen.h"
#include "main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <stdexcept>
#include <string>

namespace keyferry::test {

class WindowDriver {
public:
    // Waits for the cards, which the window builds just after it first
    // paints, and for them to be laid out: a layout that grows the column
    // asks its scroll area for another.
    explicit WindowDriver(MainWindow& window)
        : m_window(window)
    {
        if (!QTest::qWaitFor([&window] { return window.mainScreen().hasCards(); }, 5000))
            throw std::runtime_error("the window built no cards");
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }

    template <class T> T* find(const QString& name) const
    {
        T* found = m_window.findChild<T*>(name);
        if (!found)
            throw std::runtime_error("no control named " + name.toStdString());
        return found;
    }

    QPushButton* button(const QString& name) const { return find<QPushButton>(name); }
    QLabel* label(const QString& name) const { return find<QLabel>(name); }
    QLineEdit* edit(const QString& name) const { return find<QLineEdit>(name); }
    // The label's text; empty while the page that holds it is not built yet.
    QString text(const QString& labelName) const
    {
        const auto* found = m_window.findChild<QLabel*>(labelName);
        return found ? found->text() : QString();
    }
    Card* card(const QString& name) const { return find<Card>(QStringLiteral("card_") + name); }
    Card::Status status(const QString& cardName) const { return card(cardName)->status(); }
    QLabel* dot(const QString& cardName) const
    {
        return card(cardName)->findChild<QLabel*>(QStringLiteral("statusDot"));
    }
    QComboBox* languageBox() const { return find<QComboBox>(QStringLiteral("languageBox")); }
    QListWidget* deviceList() const { return find<QListWidget>(QStringLiteral("deviceList")); }
    // Pages are built on first use: a control not built yet is not visible.
    bool visible(const QString& name) const
    {
        const auto* widget = m_window.findChild<QWidget*>(name);
        return widget && widget->isVisible();
    }

    // Types into the Device card and presses "Connect to Device".
    void connectWith(const QString& address, const QString& password) const
    {
        edit(QStringLiteral("addressEdit"))->setText(address);
        edit(QStringLiteral("passwordEdit"))->setText(password);
        button(QStringLiteral("connectButton"))->click();
    }

    // Picks a language in the combo box as a user does.
    void pickLanguage(const QString& name) const
    {
        QComboBox* box = languageBox();
        const int index = box->findText(name);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    // The first widget of that type and name the application has, in any window.
    template <class T> static T* waitForTopLevel(const QString& name, int ms = 15000)
    {
        QElapsedTimer timer;
        timer.start();
        do {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* t = qobject_cast<T*>(w); t && t->objectName() == name && t->isVisible())
                    return t;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* t = w->findChild<T*>(name); t && t->isVisible())
                    return t;
            QTest::qWait(20);
        } while (timer.elapsed() < ms);
        return nullptr;
    }

private:
    QWidget& m_window;
};

} // namespace keyferry::test
