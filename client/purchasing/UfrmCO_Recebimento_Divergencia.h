#pragma once
// "Detalhamento das Divergências do Recebimento": what a receipt's finalisation found against its
// orders, and the decision on it. "&Liberar" accepts the receipt with its differences and tells
// the users of the company's informative list when it has lots of purchase orders; "&Devolver AR"
// has the user write the return's e-mail to whoever last changed the receipt and, once written,
// hands the receipt back to entry. A refused release or return is shown and the window stays
// open; no e-mail tells of a decision the server did not take.
//
// Opened by name: ID_Recebimento is a property read when shown.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace vx {
class DBMemo;
} // namespace vx

class TfrmCO_Recebimento_Divergencia : public QDialog {
public:
    explicit TfrmCO_Recebimento_Divergencia(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Recebimento = 0; // in

    vx::ClientDataSet cdsCO_Recebimento_Divergencia{QStringLiteral("cdsCO_Recebimento_Divergencia")};
    vx::DataSource dsCO_Recebimento_Divergencia;
    QLabel *lblID_Recebimento = nullptr;
    vx::DBMemo *dbmDescricao_Divergencia = nullptr;
    QPushButton *btnLiberar = nullptr;
    QPushButton *btnDevolver_AR = nullptr;

    void showEvent(QShowEvent *event) override;
    void btnLiberarClick();
    void btnDevolver_ARClick();
    // The return's e-mail written by the user, the return asked of the server, and the e-mail
    // sent once the server took the receipt back.
    enum class Devolucao { EMail_Nao_Enviado, Recusada, Efetuada };
    Devolucao Enviar_EMail_Devolucao_AR(int ID_Empresa_Recebimento, int ID_Terceiro_Recebimento);

private:
    bool Mostrado_ = false;
    int Recebimento_Atual() const;
    QString Divergencia_Atual() const;
    bool Decidir(const char *Comando, int ID_Empresa_Recebimento, int ID_Terceiro_Recebimento);
};
