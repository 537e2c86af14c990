#pragma once
// "Notas Fiscais em Trânsito de Entrada": the lots of the current company put into stock in the
// last 30 days (by the server's clock) whose supplier invoice has no finalised receipt yet, with
// the status of a receipt still being entered. A list: its form page is hidden and only "Imprimir"
// acts, printing the rows in the grid's order. Opened from the main menu.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmNF_em_Transito_Entrada : public TfrmPadraoCadastro {
public:
    explicit TfrmNF_em_Transito_Entrada(QWidget *owner = nullptr);

    // The lots in transit of a company.
    static QString Sentenca(int ID_Empresa);

    vx::ClientDataSet cdsCE_Lote{QStringLiteral("cdsCE_Lote")};

    void FormShow() override;
    void FormClose(bool &Fechar) override;
    void btnIncluirClick() override {}
    void btnExcluirClick() override {}
    void btnAlterarClick() override {}
    void btnImprimirClick() override;
    void DBGPadraoTitleClick(vx::Field *Column) override;
};
