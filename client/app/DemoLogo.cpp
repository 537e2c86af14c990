// vx_demo_logo FILE: draws the demo's horizontal logo (the debit note's header picture) and
// writes it as a JPEG; the demo script calls it when the system folder has no logo yet.

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("uso: vx_demo_logo ARQUIVO\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QImage logo(800, 200, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x1f, 0x3a, 0x68));
    p.setPen(Qt::NoPen);
    p.drawRect(0, 0, 200, 200);
    p.setBrush(QColor(0xc8, 0x10, 0x2e));
    p.drawEllipse(40, 40, 120, 120);
    p.setPen(QColor(0x1f, 0x3a, 0x68));
    QFont fonte(QStringLiteral("DejaVu Sans"), 64, QFont::Bold);
    p.setFont(fonte);
    p.drawText(QRect(220, 0, 580, 200), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("VANDRELUX"));
    p.end();
    if (!logo.save(QString::fromLocal8Bit(argv[1]), "JPG", 90)) {
        std::fprintf(stderr, "não foi possível gravar %s\n", argv[1]);
        return 1;
    }
    return 0;
}
