#pragma once
// "Atribuição Origem Compra à Clientes/Fornecedores": the purchase origins allowed for a
// supplier, one of them its default, each with an optional expiry date and note. Origins are
// not tied to a company. Opened by the third party register with ID_Terceiro_Selecionado.

#include "client/registers/Atribuicao_Terceiro.h"

class TfrmPG_Origem_Compra_Terceiro : public TfrmAtribuicao_Padrao_Terceiro {
public:
    explicit TfrmPG_Origem_Compra_Terceiro(QWidget *owner = nullptr);
};
