#pragma once
// "GIA Eletrônica - Detalhes Zona Franca de Manaus": the invoices of one CFOP and state of a GIA
// period to recipients of the Manaus Free Zone.

#include "client/tax/Janela_GIA.h"

#include <QDateTime>

class QLineEdit;

class TfrmLF_GIA_Detalhe_Zona_Franca : public TfrmLF_GIA_Detalhe_Padrao {
public:
    explicit TfrmLF_GIA_Detalhe_Zona_Franca(QWidget *owner = nullptr);

    QString CFOP;
    int ID_Pais = 0;
    int Codigo_Estado = 0;
    QString CNPJ_Destinatario_Selecionado;
    int Numero_Nota_Fiscal_Selecionada = 0;
    QDateTime Data_Emissao_Nota_Fiscal_Selecionada;

    vx::ClientDataSet cdsLF_GIA_Detalhe_Zona_Franca{QStringLiteral("cdsLF_GIA_Detalhe_Zona_Franca")};
    vx::ClientDataSet cdsPG_Municipio{QStringLiteral("cdsPG_Municipio")};
    QLineEdit *edtNome_Pais = nullptr;
    QLineEdit *edtNome_Estado = nullptr;

    void FormShow() override;

protected:
    void Registro_Mudou() override;
};
