#pragma once
// The IT service requests' registers: the request types (code typed by the user; 1 is support,
// 2 development) and their categories, numbered within the type by the window on confirm.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmIT_Tipo_Solicitacao : public TfrmPadraoCadastro {
public:
    explicit TfrmIT_Tipo_Solicitacao(QWidget *owner = nullptr);

    vx::ClientDataSet cdsIT_Tipo_Solicitacao{QStringLiteral("cdsIT_Tipo_Solicitacao")};
};

class TfrmIT_Tipo_Solicitacao_Item : public TfrmPadraoCadastro {
public:
    explicit TfrmIT_Tipo_Solicitacao_Item(QWidget *owner = nullptr);

    vx::ClientDataSet cdsIT_Tipo_Solicitacao_Item{QStringLiteral("cdsIT_Tipo_Solicitacao_Item")};
    vx::ClientDataSet cdsIT_Tipo_Solicitacao{QStringLiteral("cdsIT_Tipo_Solicitacao")};
    vx::DBLookupComboBox *dblkpTipo = nullptr;
    vx::DBEdit *dbedtDescricao = nullptr;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnCancelarClick() override;
    void btnconfirmarClick() override;

private:
    void Habilitar(bool Tipo, bool Descricao);
};
