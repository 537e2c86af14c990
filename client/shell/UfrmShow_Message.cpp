/*
 * Keeps one small wait window behind a global pointer. Mostrar_Mensagem_Aguarde creates it on
 * demand, puts it on top, shows it and runs the pending events so that it paints before the caller
 * blocks. Esconder_Mensagem_Aguarde only hides it, so the same window serves the next command
 * until destroyShowMessageWindow frees it.
 */
#include "client/shell/UfrmShow_Message.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

TfrmShow_Message *frmShow_Message = nullptr;

TfrmShow_Message::TfrmShow_Message(QWidget *owner) : QWidget(owner, Qt::Dialog)
{
    setObjectName("frmShow_Message");
    setWindowTitle("Sistema Vandrelux");
    setFixedSize(294, 39);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    lblMensagem = new QLabel("Processando ... Aguarde.", this);
    lblMensagem->setObjectName("lblMensagem");
    lblMensagem->setAlignment(Qt::AlignCenter);
    QFont font = lblMensagem->font();
    font.setBold(true);
    lblMensagem->setFont(font);
    QPalette palette = lblMensagem->palette();
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80)); // navy
    lblMensagem->setPalette(palette);
    layout->addWidget(lblMensagem);
}

void TfrmShow_Message::showEvent(QShowEvent *event)
{
    // Centred once, on first show, when the window frame's size is known.
    if (!centred_) {
        // Set even when no screen is found, so a later show keeps the window where it is.
        centred_ = true;
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QSize outer = frameGeometry().size();
            move(screen->availableGeometry().center() - QPoint(outer.width() / 2, outer.height() / 2));
        }
    }
    QWidget::showEvent(event);
}

TfrmShow_Message *createShowMessageWindow()
{
    if (!frmShow_Message)
        frmShow_Message = new TfrmShow_Message;
    return frmShow_Message;
}

void destroyShowMessageWindow()
{
    delete frmShow_Message;
    // Cleared so that a later createShowMessageWindow builds a new window instead of returning the
    // freed one.
    frmShow_Message = nullptr;
}

void Mostrar_Mensagem_Aguarde()
{
    TfrmShow_Message *window = createShowMessageWindow();
    // Changing the flags of a shown window hides it, so only when it is not on top already.
    if (!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window->show();
    // Pending events of other windows are delivered here too, so their handlers can run inside
    // this call.
    QCoreApplication::processEvents();
}

void Esconder_Mensagem_Aguarde()
{
    if (!frmShow_Message)
        return;
    frmShow_Message->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    frmShow_Message->hide();
}
