#pragma once
// "Cadastro de Parâmetros para o Módulo de Faturamento": the invoicing settings of the current
// company: the invoice printer's network address, who may cancel invoices, the line limit of an
// invoice and the inputs share of processing services. The responsible is picked with the
// approver search.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;
class QPushButton;

class TfrmFA_Parametro : public TfrmPadraoCadastro {
public:
    explicit TfrmFA_Parametro(QWidget *owner = nullptr);

    vx::ClientDataSet cdsFA_Parametro{QStringLiteral("cdsFA_Parametro")};
    QPushButton *btnProcura_Resp_Cancelamento = nullptr;
    QLineEdit *edtDescricao_Entidade = nullptr;

    void Navegar(bool Yesno) override;
    void btnProcura_Resp_CancelamentoClick();

private:
    void Mostrar_Responsavel();
};
