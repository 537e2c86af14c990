#pragma once
// "GIA Eletrônica - Detalhes CFOPs": the amounts per CFOP of one GIA period, with the CFOP's
// amounts per state below.

#include "client/tax/Janela_GIA.h"

class TfrmLF_GIA_Detalhe_CFOP : public TfrmLF_GIA_Detalhe_Padrao {
public:
    explicit TfrmLF_GIA_Detalhe_CFOP(QWidget *owner = nullptr);

    QString CFOP_Selecionado;

    vx::ClientDataSet cdsLF_GIA_Detalhe_CFOP{QStringLiteral("cdsLF_GIA_Detalhe_CFOP")};
    Grade *Grade_Interestadual = nullptr;

    void FormShow() override;
};
