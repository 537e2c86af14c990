#pragma once
// TfrmPT_Cartao_Entrada_Saida ("Cadastro de Cartões de Pesagem Eletrônica"): the numbered cards
// the gate hands to drivers in electronic weighing mode, with their availability. A card's
// number is given when it is created and never changed afterwards.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBEdit;
}

class TfrmPT_Cartao_Entrada_Saida : public TfrmPadraoCadastro {
public:
    explicit TfrmPT_Cartao_Entrada_Saida(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPT_Cartao_Entrada_Saida{QStringLiteral("cdsPT_Cartao_Entrada_Saida")};
    vx::DBEdit *dbedtNumero_Cartao_PT_Entrada_Saida = nullptr;

    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
};
