// Draws the program's logo (images/keyferry-logo.png) and window icon
// (icon/icon.ico) into the source tree:   make_images SOURCE_DIR
//
// The mark is a keyboard key riding a wave: a keyboard carried across.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// Paints the mark at two sizes with one routine, once beside the program's name for the logo and
// once alone for the icon, then saves both as files. The logo is painted on a large canvas and
// scaled down smoothly, while the icon is painted at its final size. Both images start
// transparent, so only the painted shapes show.
const QColor ACCENT(0xD6, 0x39, 0x3A);
const QColor INK(0x1A, 0x1A, 0x1A);

// The key-on-a-wave mark, filling a square of the given side.
void drawMark(QPainter& p, const QRectF& square)
{
    // Each measure below is a fraction of this side, so the mark looks the same at 152 and at 256
    // pixels. Only the width is read: a rectangle that is not square would not stretch the mark.
    const qreal s = square.width();
    const QRectF key(square.left() + s * 0.12, square.top() + s * 0.06, s * 0.76, s * 0.62);
    p.setPen(Qt::NoPen);
    p.setBrush(ACCENT);
    p.drawRoundedRect(key, s * 0.14, s * 0.14);
    // The key's top face.
    p.setBrush(QColor(0xE8, 0x5C, 0x5D));
    p.drawRoundedRect(key.adjusted(s * 0.08, s * 0.06, -s * 0.08, -s * 0.14), s * 0.09, s * 0.09);
    p.setPen(Qt::white);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(static_cast<int>(s * 0.36));
    p.setFont(font);
    p.drawText(key.adjusted(0, 0, 0, -s * 0.08), Qt::AlignCenter, QStringLiteral("K"));

    // Two waves beneath it.
    QPen wave(ACCENT, s * 0.07, Qt::SolidLine, Qt::RoundCap);
    p.setPen(wave);
    p.setBrush(Qt::NoBrush);
    for (int row = 0; row < 2; ++row) {
        const qreal y = square.top() + s * (0.8 + 0.13 * row);
        QPainterPath path(QPointF(square.left() + s * 0.08, y));
        for (int i = 0; i < 3; ++i) {
            // Each pass adds one crest and one trough, 0.28 of the side long. With a side of 100
            // the passes start at 8, 36 and 64, and the wave ends at 92, leaving the same margin
            // on both sides.
            const qreal x = square.left() + s * (0.08 + 0.28 * i);
            path.quadTo(QPointF(x + s * 0.07, y - s * 0.07), QPointF(x + s * 0.14, y));
            path.quadTo(QPointF(x + s * 0.21, y + s * 0.07), QPointF(x + s * 0.28, y));
        }
        p.drawPath(path);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Qt picks its platform plugin while the application object is built, so this has to come
    // first; with it the tool runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_images SOURCE_DIR\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);

    // Drawn large, stored at twice the size the window shows (40 pixels high).
    QImage big(640, 160, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is scaled.
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        drawMark(p, QRectF(0, 4, 152, 152));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(92);
        p.setFont(font);
        p.setPen(INK);
        p.drawText(QRectF(172, 0, 468, 160), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Key"));
        // The second half of the name starts where the first ends, so its place is measured from
        // the font instead of fixed.
        const int keyWidth = QFontMetrics(font).horizontalAdvance(QStringLiteral("Key"));
        p.setPen(ACCENT);
        p.drawText(QRectF(172 + keyWidth, 0, 468 - keyWidth, 160), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("Ferry"));
    }
    const QImage logo = big.scaled(320, 80, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage icon(256, 256, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    {
        QPainter p(&icon);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        drawMark(p, QRectF(0, 0, 256, 256));
    }
    // Saving stops at the first file that fails, and the images and icon folders must already
    // exist, since saving does not create them.
    const bool ok = logo.save(root + QStringLiteral("/images/keyferry-logo.png")) &&
                    icon.save(root + QStringLiteral("/icon/icon.ico"), "ICO") &&
                    icon.save(root + QStringLiteral("/icon/icon.png"));
    return ok ? 0 : 1;
}
