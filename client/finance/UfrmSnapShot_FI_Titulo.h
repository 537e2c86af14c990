#pragma once
// "Consulta de Histórico de Alterações": the copies the server saved of one title at each
// change, oldest first, each once, with the account, the altering user and the exchange of the
// copy (a copy without user or exchange still shows). Read-only.
//
// Public field (a property of the same name through the registry): ID_Titulo, the base's.

#include "client/finance/Historico_do_Titulo.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

class TfrmSnapShot_FI_Titulo : public TfrmFI_Historico_do_Titulo {
public:
    explicit TfrmSnapShot_FI_Titulo(QWidget *owner = nullptr);

    vx::ClientDataSet cdsSnapShotFI_Titulo{QStringLiteral("cdsSnapShotFI_Titulo")};
    vx::DataSource dsSnapShotFI_Titulo;
    vx::DBGrid *dbgSnapShotFI_Titulo = nullptr;

protected:
    void Carregar_Historico() override;
};
