#pragma once
// TfrmIncluir_Lotes_Embalagem_Materia_Prima ("Inclusão Manual de Lotes para Embalagem de
// Matéria-Prima"): a lot of a packaging raw material (subgroup 11) with its quantity and unit
// price, created by the server ("inserir_embalagem_de_materia_prima"); its entry into stock
// waits for the approval of the user's direct superior.

#include "client/stock/Materiais_Embalagem.h"

class TfrmIncluir_Lotes_Embalagem_Materia_Prima : public Janela_Material_Embalagem {
public:
    explicit TfrmIncluir_Lotes_Embalagem_Materia_Prima(QWidget *owner = nullptr);

    void btnIncluirClick() override;
};
