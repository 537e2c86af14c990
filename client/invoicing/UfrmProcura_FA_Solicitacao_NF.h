#pragma once
// "Procura de Solicitações de Notas Fiscais": the filter of the invoice request window. The user
// gives dates, numbers, parties, a description, an operation, a status and/or an approver;
// "Filtrar" leaves in Sentenca_SQL the select of the company's requests with those conditions
// (empty when nothing was given: the window then shows its own work list).

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmProcura_FA_Solicitacao_NF : public QDialog {
public:
    explicit TfrmProcura_FA_Solicitacao_NF(QWidget *owner = nullptr);

    // ---- Output ----
    QString Sentenca_SQL;

    vx::ClientDataSet cdsPG_Entrada_Saida{QStringLiteral("cdsPG_Entrada_Saida")};
    vx::ClientDataSet cdsFA_Status_Solicitacao_NF{QStringLiteral("cdsFA_Status_Solicitacao_NF")};

    vx::DBDateEdit *dtpInclusao_Inicial = nullptr;
    vx::DBDateEdit *dtpInclusao_Final = nullptr;
    vx::DBDateEdit *dtpEmissao_Inicial = nullptr;
    vx::DBDateEdit *dtpEmissao_Final = nullptr;
    QLineEdit *edtID_Solicitacao_NF = nullptr;
    QLineEdit *edtNF_Gerada = nullptr;
    QLineEdit *edtCliente = nullptr;
    QLineEdit *edtCliente_Entrega = nullptr;
    QLineEdit *edtDescricao_Geral_SolNF = nullptr;
    vx::DBLookupComboBox *dblkpEntrada_Saida = nullptr;
    vx::DBLookupComboBox *dblkpStatus_Solicitacao_NF = nullptr;
    QLineEdit *edtResp_Aprov_SolNF = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void btnProcura_ClienteClick();
    void btnProcura_Cliente_EntregaClick();
    void btnProcura_Resp_AprovClick();
    void btnFiltrarClick();

private:
    int Escolher_Terceiro(QLineEdit *Destino);

    int Proc_ID_Terceiro = 0;
    int Proc_ID_Terceiro_Entrega = 0;
    int Proc_ID_Resp_Aprov_SolNF = 0;
};
