#pragma once
// The managerial information of a third party ("Informações Gerenciais"): its percentage of
// quantity (weight) increase, the date of the change and who made it, with the earlier values
// below (from the server's copies of the third party's row, never the one in force). It edits
// the third party register's current row: the register is its owner and it works on the
// register's cdsPG_Terceiro through its own data source, so only the register opens it, while
// that row is current.
//
//   vx::WindowRegistry::instance().open("TfrmPG_Terceiro_Modif_Acresc_Qtde", frmPG_Terceiro);
//
// Keys: Ctrl+A edit, Ctrl+S confirm, Ctrl+C cancel, Enter confirms while editing, Escape cancels.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QLineEdit;
class QToolButton;
class TfrmPG_Terceiro;
namespace vx {
class DBCalcEdit;
class DBEdit;
class DBGrid;
} // namespace vx

class TfrmPG_Terceiro_Modif_Acresc_Qtde : public QDialog {
public:
    explicit TfrmPG_Terceiro_Modif_Acresc_Qtde(QWidget *owner = nullptr);
    ~TfrmPG_Terceiro_Modif_Acresc_Qtde() override;

    vx::DataSource ds_PG_Terceiro_Modif_Acresc_Peso;
    vx::ClientDataSet cdsFiltro_Terceiro_Acresc_Qtde{QStringLiteral("cdsFiltro_Terceiro_Acresc_Qtde")};
    vx::DataSource dsFiltro_Terceiro_Acresc_Qtde;

    QToolButton *btnAlterar = nullptr;
    QToolButton *btnConfirmar = nullptr;
    QToolButton *btnCancelar = nullptr;
    QToolButton *btnSair = nullptr;
    vx::DBCalcEdit *dbcalcPerc_Acresc_Quantidade = nullptr;
    vx::DBEdit *dbedtData_Modif_Acresc_Qtde = nullptr;
    QLineEdit *edtResp_Modif_Acresc_Qtde = nullptr;
    vx::DBGrid *dbgFiltro_Terceiro_Acresc_Qtde = nullptr;

    void btnAlterarClick();
    void btnConfirmarClick();
    void btnCancelarClick();
    void btnSairClick();
    // The earlier combinations of percentage, date and responsible, by date.
    void Carregar_Historico();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool Editando() const { return ds_PG_Terceiro_Modif_Acresc_Peso.autoEdit(); }
    vx::ClientDataSet *Terceiros() const;
    int ID_Terceiro() const;
    void Habilitar_Edicao(bool Habilitar);
    void Mostrar_Responsavel();
    // The allowance lies between 0 and 100; otherwise "Valor Inválido!" and the focus goes
    // back to it.
    bool Percentual_Valido();

    TfrmPG_Terceiro *Cadastro_ = nullptr;
    bool Aberto_ = false;
};
