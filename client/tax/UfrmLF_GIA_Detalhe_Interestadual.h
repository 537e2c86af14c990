#pragma once
// "GIA Eletrônica - Detalhes Interestaduais": the amounts of one CFOP of a GIA period per state
// of Brazil, with the state's invoices to the Manaus Free Zone below.

#include "client/tax/Janela_GIA.h"

class TfrmLF_GIA_Detalhe_Interestadual : public TfrmLF_GIA_Detalhe_Padrao {
public:
    explicit TfrmLF_GIA_Detalhe_Interestadual(QWidget *owner = nullptr);

    QString CFOP;
    int ID_Pais_Selecionado = 0;
    int Codigo_Estado_Selecionado = 0;

    vx::ClientDataSet cdsLF_GIA_Detalhe_Interestadual{QStringLiteral("cdsLF_GIA_Detalhe_Interestadual")};
    vx::ClientDataSet cdsPG_Pais{QStringLiteral("cdsPG_Pais")};
    vx::ClientDataSet cdsPG_Estado{QStringLiteral("cdsPG_Estado")};
    Grade *Grade_Zona_Franca = nullptr;

    void FormShow() override;
};
