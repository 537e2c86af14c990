#pragma once
// TfrmCE_Requisicao_Materiais_de_Embalagem ("Baixa / Requisição de Materiais de Embalagem"):
// the write-off request of a quantity of a packaging material (subgroup 10), recorded by the
// server ("inserir_requisicao_de_baixa_de_materiais_de_embalagem"); the write-off waits for
// the approval of the user's direct superior.

#include "client/stock/Materiais_Embalagem.h"

class TfrmCE_Requisicao_Materiais_de_Embalagem : public Janela_Material_Embalagem {
public:
    explicit TfrmCE_Requisicao_Materiais_de_Embalagem(QWidget *owner = nullptr);

    void btnIncluirClick() override;
};
