#pragma once
// "Resumo por Natureza de Operação": the register type and the period of the assessment register
// printed by TrptLF_Resumo_por_Natureza_de_Operacao.

#include "client/tax/Janela_Livro_Fiscal.h"

class TfrmLF_Resumo_por_Natureza_de_Operacao : public Janela_Livro_Fiscal {
public:
    explicit TfrmLF_Resumo_por_Natureza_de_Operacao(QWidget *owner = nullptr);

    QComboBox *cbTipo_de_Registro = nullptr;

    void btnImprimirClick() override;
};
