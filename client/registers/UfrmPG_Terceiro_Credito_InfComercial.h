#pragma once
// The commercial references of a credit analysis ("Cadastro de Informações Financeiras -
// Terceiro Análise Crédito"): what other suppliers report about the customer. They can be
// read at any status; "Incluir", "Alterar" and "Excluir" act only while the analysis is in
// credit analysis (status 4, read from the server at each click). Opened by the analysis
// window, or by name with the property of the same name:
//
//   TfrmPG_Terceiro_Credito_InfComercial janela(this);
//   janela.ID_Terceiro_Credito = analise;
//   vx::showModal(janela);

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmPG_Terceiro_Credito_InfComercial : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Terceiro_Credito_InfComercial(QWidget *owner = nullptr);

    int ID_Terceiro_Credito = 0;

    vx::ClientDataSet cdsPG_Terceiro_Credito_InfComercial{QStringLiteral("cdsPG_Terceiro_Credito_InfComercial")};

    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnFiltrarClick() override;
    void btnImprimirClick() override;

private:
    bool Em_Analise_de_Credito() const;
};
