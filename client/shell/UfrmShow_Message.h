#pragma once
// The wait window: a small modeless window that covers a long command, painted before the
// command blocks the window thread.

#include <QWidget>

class QLabel;

class TfrmShow_Message : public QWidget {
public:
    explicit TfrmShow_Message(QWidget *owner = nullptr);

    QLabel *lblMensagem;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool centred_ = false;
};

// The one instance, created hidden by the program entry (createShowMessageWindow) and freed
// before the application ends (destroyShowMessageWindow).
extern TfrmShow_Message *frmShow_Message;
TfrmShow_Message *createShowMessageWindow();
void destroyShowMessageWindow();

// Shows the wait window on top of every window and has it painted at once. Calls do not nest:
// one Esconder_Mensagem_Aguarde undoes any number of these.
void Mostrar_Mensagem_Aguarde();
void Esconder_Mensagem_Aguarde();

// The wait window for as long as the guard lives: a command or a load that fails on the way
// hides it too.
class Mensagem_Aguarde {
public:
    Mensagem_Aguarde() { Mostrar_Mensagem_Aguarde(); }
    ~Mensagem_Aguarde() { Esconder_Mensagem_Aguarde(); }
    Mensagem_Aguarde(const Mensagem_Aguarde &) = delete;
    Mensagem_Aguarde &operator=(const Mensagem_Aguarde &) = delete;
};
