#pragma once
// "Consulta de Histórico de Alterações": the copies the server saved of one title at each
// change, oldest first, each once, with the account, the altering user and the exchange of the
// copy (a copy without user or exchange still shows). Read-only.
//
// Public field (a property of the same name through the registry): ID_Titulo.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

namespace vx {
class DBGrid;
} // namespace vx

class TfrmSnapShot_FI_Titulo : public QDialog {
public:
    explicit TfrmSnapShot_FI_Titulo(QWidget *owner = nullptr);

    int ID_Titulo = 0;

    vx::ClientDataSet cdsSnapShotFI_Titulo{QStringLiteral("cdsSnapShotFI_Titulo")};
    vx::DataSource dsSnapShotFI_Titulo;
    vx::DBGrid *dbgSnapShotFI_Titulo = nullptr;

    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;
};
