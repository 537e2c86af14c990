#pragma once
// The other companies of the group, to choose the one that invoices a transfer: every
// company but the current one (available or not); a double click chooses.
//
//   TfrmPG_Procura_Empresa picker(this);
//   vx::showModal(picker);
//   if (picker.Empresa_Selecionada)
//       empresa = picker.cdsPG_Empresa.fieldByName("ID_Empresa")->asInteger();
//
// Opened through the registry, it leaves "Empresa_Selecionada", "ID_Empresa" and
// "Nome_Fantasia_Empresa" (of the current row; 0 and empty when none was chosen) as the
// window's properties when it closes (docs/windows.md).

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

namespace vx {
class DBGrid;
}

class TfrmPG_Procura_Empresa : public QDialog {
public:
    explicit TfrmPG_Procura_Empresa(QWidget *owner = nullptr);

    bool Empresa_Selecionada = false; // out

    vx::ClientDataSet cdsPG_Empresa{QStringLiteral("cdsPG_Empresa")};
    vx::DataSource dsPG_Empresa;
    vx::DBGrid *gridEmpresa = nullptr;

    void gridEmpresaDblClick();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
};
