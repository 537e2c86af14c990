#pragma once
// The holidays register: the holidays of a chosen year, each with the companies it applies in
// (ticked on the list, saved at once by the server) and whether it counts for the financial
// due dates. A plain window with its own editing panel.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QPushButton;
class QWidget;
namespace vx {
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
class ParallelListBox;
} // namespace vx

class TfrmPG_Feriado : public QDialog {
public:
    explicit TfrmPG_Feriado(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCT_Ano{QStringLiteral("cdsCT_Ano")};
    vx::ClientDataSet cdsPG_Feriado{QStringLiteral("cdsPG_Feriado")};
    vx::ClientDataSet cdsPG_Feriado_Empresa{QStringLiteral("cdsPG_Feriado_Empresa")};
    vx::DataSource dsPG_Feriado;

    vx::DBLookupComboBox *RxDBLkpCAno = nullptr;
    QWidget *pnFeriado_Grid = nullptr;
    vx::DBGrid *RxDBGPG_Feriado = nullptr;
    QPushButton *btnIncluir = nullptr;
    QPushButton *btnAlterar = nullptr;
    QPushButton *btnExcluir = nullptr;
    vx::ParallelListBox *clbFeriado_Aplicado_no_Financeiro = nullptr;
    QWidget *pnFeriado_Empresa = nullptr;
    // The companies' trade names, each line with its company id as hidden value.
    vx::ParallelListBox *clbFeriado_Aplicado_na_Empresa = nullptr;
    QWidget *pnFeriado = nullptr;
    vx::DBDateEdit *dbdeFeriado_Data = nullptr;
    vx::DBEdit *dbedtFeriado_Descricao = nullptr;
    QPushButton *btnConfirmar = nullptr;
    QPushButton *btnCancelar = nullptr;

    void RxDBLkpCAnoChange();
    void btnIncluirClick();
    void btnAlterarClick();
    void btnExcluirClick();
    void btnConfirmarClick();
    void btnCancelarClick();
    // A click on a company line: the server records the line's tick for the holiday.
    void clbFeriado_Aplicado_na_EmpresaClick();
    void clbFeriado_Aplicado_no_FinanceiroClickCheck();
    void Carregar_Empresas_do_Feriado();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool Editando() const;
    bool Tem_Data() const;
    void Carregar_Feriados();
    void Feriado_Atual_Mudou();
    void Editar(bool Ativo);
    void Enviar_Feriado_Empresa(const QString &Inserir, const QString &Empresa = {});
};
