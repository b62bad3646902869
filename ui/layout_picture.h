#pragma once

// A picture of a keyboard language: an ISO keyboard whose character keys
// show the plain and Shift characters the tablet types under that layout
// (read from the layout catalogue through layouts/key_caps.h, the rows the
// patcher writes), dead keys marked as dead, and the keys that differ from
// US English set apart. It keeps its aspect ratio and scales with its width;
// a layout in a QLayout gets its height from heightForWidth().
//
//     auto* picture = new LayoutPicture(parent);
//     picture->setLayoutKey(QStringLiteral("de"));   // or bind to a selection

#include "key_caps.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>

namespace keyferry {

class LayoutPicture final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LayoutPicture)
    Q_PROPERTY(QString layoutKey READ layoutKey WRITE setLayoutKey NOTIFY layoutKeyChanged)

public:
    // One key as it was last painted, in the widget's coordinates.
    struct DrawnKey {
        QRectF rect;     // the key's outline (for Enter, the box around its L shape)
        int keycode = 0; // the evdev key code of a character key; 0 for the others
        QString label;   // the name on a key without characters ("Shift", "Enter", ...)
        QString plain;   // the characters written on the key; empty where none
        QString shift;
        bool plainDead = false;
        bool shiftDead = false;
        bool differsFromUs = false;
        bool singleLegend = false; // only the Shift character is written, as on q/Q
        bool unused = false;       // the 102nd key, which the layout gives no character
        bool isoEnter = false;     // the L-shaped Enter key
    };

    // Width per height, keyboard and legend together.
    static constexpr double ASPECT = 15.0 / 5.8;

    explicit LayoutPicture(QWidget* parent = nullptr);

    // A layout key of the catalogue, such as "de" or "fr_ca". Any other text
    // shows US English, as the language row treats a name it does not know.
    QString layoutKey() const;
    void setLayoutKey(const QString& key);

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The keys of the last paint, in the order they were drawn: row by row
    // from the number row down, each left to right, then the bottom row.
    const QList<DrawnKey>& drawnKeys() const;

signals:
    void layoutKeyChanged(const QString& key);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<DrawnKey> keysFor(const QRectF& board) const;
    void describe();

    QString m_layoutKey;
    layouts::KeyCapRows m_caps;
    bool m_hasDeadKeys = false;
    bool m_hasChanges = false;
    QList<DrawnKey> m_drawn;
};

} // namespace keyferry
