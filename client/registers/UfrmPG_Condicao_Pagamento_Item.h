#pragma once
// The instalments of one payment condition: days after the issue date and percentage of the
// total, numbered 1, 2, 3, ... within the condition. The percentages of a condition add up to
// at most 100.
//
// Public input (also as the Qt property of the same name, read when shown):
// ID_Condicao_Pagamento.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmPG_Condicao_Pagamento_Item : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Condicao_Pagamento_Item(QWidget *owner = nullptr);

    int ID_Condicao_Pagamento = 0;

    vx::ClientDataSet cdsPG_Condicao_Pagamento_Item{QStringLiteral("cdsPG_Condicao_Pagamento_Item")};

    void FormShow() override;
    void btnIncluirClick() override;
    void btnconfirmarClick() override;

    // Whether this instalment's percentage and the condition's others add up to at most 100;
    // shows "Soma das Porcentagens deve ser 100!" when they do not.
    bool Verificar_Soma_Percentuais();

private:
    void Novo_Registro();
    // " Where ..." of the condition's instalments in the current company.
    QString Filtro_Condicao() const;
};
