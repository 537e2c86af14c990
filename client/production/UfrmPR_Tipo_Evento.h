#pragma once
// "Cadastro de Tipos de Eventos de Produção": the events and stops a resource records (20
// production, 100 and 200 the start and end of a shift are fixed) and whether each is offered.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBComboBox;
}

class TfrmPR_Tipo_Evento : public TfrmPadraoCadastro {
public:
    explicit TfrmPR_Tipo_Evento(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPR_Tipo_Evento{QStringLiteral("cdsPR_Tipo_Evento")};
    vx::DBComboBox *dbcbDisponivel = nullptr;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
};
