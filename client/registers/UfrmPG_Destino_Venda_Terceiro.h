#pragma once
// "Atribuição de Destino Venda à Clientes/Fornecedores": the sales destinations of the current
// company allowed for a customer, one of them its default, each with an optional expiry date
// and note. Opened by the third party register with ID_Terceiro_Selecionado.

#include "client/registers/Atribuicao_Terceiro.h"

class TfrmPG_Destino_Venda_Terceiro : public TfrmAtribuicao_Padrao_Terceiro {
public:
    explicit TfrmPG_Destino_Venda_Terceiro(QWidget *owner = nullptr);
};
