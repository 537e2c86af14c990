#pragma once
// "Inovar Auto - Auto Declaração de Venda Item": the operations of one company and month, each a
// customer with the total of its invoices and the deductible portion. The caller names the month
// (Ano, Mes) and the operation to stand on (Operacao, 0 for none), as fields or as the window's
// properties of the same names. A new operation takes the month's next number when confirmed.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;
class QPushButton;

class TfrmCT_Inovar_Auto_Declaracao_de_Venda_Item : public TfrmPadraoCadastro {
public:
    explicit TfrmCT_Inovar_Auto_Declaracao_de_Venda_Item(QWidget *owner = nullptr);

    quint32 Ano = 0;
    quint32 Mes = 0;
    qint32 Operacao = 0;
    // The customer of the operation being edited: the current row's, or the one the search chose.
    qint32 ID_Terceiro = 0;

    vx::ClientDataSet cdsCT_Inovar_Auto_Operacao{QStringLiteral("cdsCT_Inovar_Auto_Operacao")};

    QLineEdit *edtCNPJ_CPF_Cliente = nullptr;
    QLineEdit *edtRazao_Social_Cliente = nullptr;
    QPushButton *btnProcura_Cliente = nullptr;
    QLineEdit *edtResp_Inclusao = nullptr;

    void FormShow() override;
    void btnconfirmarClick() override;
    // The filter does not apply to one month's operations.
    void btnFiltrarClick() override {}
    void btnProcura_ClienteClick();

    // The month's next operation number: the highest of the company's month plus 1.
    int Retornar_Proxima_Operacao() const;

private:
    void Atualizar_Dados_Operacao();
    void Carregar_Cliente_da_Operacao();
};
