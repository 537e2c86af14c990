#pragma once
// "Cadastro Tabela de Custo de Trocas": the cost tables of the current company, one of which
// every exchange operation names. The two dates are not checked against each other.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBDateEdit;
class DBEdit;
} // namespace vx

class TfrmPG_Troca_Tabela_Custo : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Troca_Tabela_Custo(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Troca_Tabela_Custo{QStringLiteral("cdsPG_Troca_Tabela_Custo")};
    vx::DBEdit *dbedtDescricao_Troca_Tabela_Custo = nullptr;
    vx::DBDateEdit *dbdeData_Inicial_Tabela_Custo = nullptr;
    vx::DBDateEdit *dbdeData_Final_Tabela_Custo = nullptr;

    // The date edits follow the editing state, whichever button or key started it.
    void Navegar(bool Yesno) override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
};
