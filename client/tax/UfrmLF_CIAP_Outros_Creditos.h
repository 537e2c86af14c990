#pragma once
// "Outros Créditos CIAP - Controle do Crédito de ICMS do Ativo Permanente": the other credits of
// one CIAP movement (LF_CIAP_Outros_Creditos), every figure typed by the user.
//
// Inputs (fields, or properties when opened by name): ID_Empresa, Ano, Mes, Codigo_do_Bem and
// ID_CIAP_Tipo_Movto, the movement's key.

#include "client/tax/UfrmLF_CIAP_Movimento.h"

#include "platform/dataset/ClientDataSet.h"

// The other credits under the movement's five conditions (Filtro_Movimento_CIAP, bare columns).
QString Sentenca_Outros_Creditos_CIAP(const QString &Filtro);

class TfrmLF_CIAP_Outros_Creditos : public TfrmLF_CIAP_Cadastro_do_Movimento {
public:
    explicit TfrmLF_CIAP_Outros_Creditos(QWidget *owner = nullptr);

    vx::ClientDataSet cdsLF_CIAP_Outros_Creditos{QStringLiteral("cdsLF_CIAP_Outros_Creditos")};

    void FormShow() override;
};
