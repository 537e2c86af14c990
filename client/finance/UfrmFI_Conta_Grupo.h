#pragma once
// The account groups: their register (a member of the code-register family, numbered here as the
// highest group plus one; the wallet group 1 is never deleted) and the pick list the report
// windows open to choose one group.
//
//   TfrmFI_Conta_Grupo_Listagem lista(this);
//   vx::showModal(lista);
//   if (lista.ID_Conta_Grupo_Selecionado > 0) ... lista.Descr_Conta_Grupo_Selecionado ...
//
// Opened through the registry the list leaves both outputs as properties when it closes.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

namespace vx {
class DBComboBox;
class DBGrid;
} // namespace vx

// The wallet group ("Carteira"): fixed, never deleted, its accounts kept by the server.
constexpr int FI_Grupo_Carteira = 1;

class TfrmFI_Conta_Grupo : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmFI_Conta_Grupo(QWidget *owner = nullptr);

    void btnExcluirClick() override;

    vx::DBComboBox *cboPermite_Bordero = nullptr;
};

class TfrmFI_Conta_Grupo_Listagem : public QDialog {
public:
    explicit TfrmFI_Conta_Grupo_Listagem(QWidget *owner = nullptr);

    int ID_Conta_Grupo_Selecionado = 0;
    QString Descr_Conta_Grupo_Selecionado;

    vx::ClientDataSet cdsFI_Conta_Grupo_Listagem{QStringLiteral("cdsFI_Conta_Grupo_Listagem")};
    vx::DataSource dsFI_Conta_Grupo_Listagem;
    vx::DBGrid *DBGrid1 = nullptr;

    void DBGrid1DblClick();
    void done(int result) override;
};
