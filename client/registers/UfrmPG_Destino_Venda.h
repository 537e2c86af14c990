#pragma once
// "Cadastro de Destinos de Venda": the sales destinations of the current company, fiscal
// profiles that a sale carries, each with its tax situation block and, optionally, one of the
// company's fiscal classifications (chosen in a lookup unlocked only while editing).

#include "client/registers/Cadastro_Situacao_Tributaria.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmPG_Destino_Venda : public TfrmCadastro_Situacao_Tributaria {
public:
    explicit TfrmPG_Destino_Venda(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Destino_Venda{QStringLiteral("cdsPG_Destino_Venda")};
    vx::ClientDataSet cdsPG_Classificacao_Fiscal{QStringLiteral("cdsPG_Classificacao_Fiscal")};
    vx::DBEdit *dbedtID_Destino_Venda = nullptr;
    vx::DBEdit *dbedtDescricao_Destino_Venda = nullptr;
    vx::DBLookupComboBox *dblkpCodigo_Classif_Fiscal = nullptr;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
};
