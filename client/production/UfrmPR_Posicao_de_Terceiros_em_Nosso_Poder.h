#pragma once
// "Posição de Terceiros (Materiais  de Terceiros em Nosso Poder)": customers' lots received for
// processing (one row per received coil with what remains of its child lots) and other goods
// received under a return-expected operation that have not been returned. The position window
// of ufrmPR_Posicao_de_Terceiros.h over these rows.

#include "client/production/ufrmPR_Posicao_de_Terceiros.h"

class TfrmPR_Posicao_de_Terceiros_em_Nosso_Poder : public TfrmPR_Posicao_de_Terceiros {
public:
    explicit TfrmPR_Posicao_de_Terceiros_em_Nosso_Poder(QWidget *owner = nullptr);

    static QString Sentenca_Materiais_de_Terceiros_em_Nosso_Poder(int ID_Empresa, int ID_Terceiro, bool Somente_com_Lote);
};
