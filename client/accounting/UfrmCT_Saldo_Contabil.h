#pragma once
// What the two windows of monthly account balances share: one grid over CT_Ano_Mes_Saldo,
// read-only until an action of its pop-up ("Incluir", "Alterar", "Excluir", offered only to
// holders of behaviour 149) makes it editable, a button that saves, the same save on closing,
// ordering by a column's title, and the period test every change passes: the year, the month,
// and no closing entries in the current company's group. The account window
// (TfrmCT_Plano_Conta_Saldo) takes the period from the row, the period window
// (TfrmCT_Ano_Mes_Saldo) from its inputs.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

#include <utility>

class QAction;
class QMenu;
class QPushButton;
namespace vx {
class DBGrid;
}

class TfrmCT_Saldo_Contabil : public QDialog {
public:
    vx::ClientDataSet cdsCT_Ano_Mes_Saldo{QStringLiteral("cdsCT_Ano_Mes_Saldo")};
    vx::DataSource dsCT_Ano_Mes_Saldo;
    vx::DBGrid *dbgCT_Ano_Mes_Saldo = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Incluir1 = nullptr;
    QAction *Alterar1 = nullptr;
    QAction *Excluir1 = nullptr;
    QPushButton *btnGravar = nullptr;

    virtual void Incluir1Click() = 0;
    void Alterar1Click();
    void Excluir1Click();
    virtual void btnGravarClick();
    void dbgCT_Ano_Mes_SaldoTitleClick(vx::Field *Column);

    void done(int result) override;

    // The period test, in its order, each refusal told: false when the period is not open.
    static bool Periodo_Aberto(int Ano, int Mes);

protected:
    // Recusa_Gravacao: what a refused save shows after the server's text.
    TfrmCT_Saldo_Contabil(QWidget *owner, const QString &Nome, const QString &Titulo, const QString &Legenda_Gravar,
                          QString Recusa_Gravacao);
    // The grid's columns, the visible ones editable (Ano and Mes are the period window's inputs).
    void Definir_Colunas(const std::vector<const char *> &Visiveis);
    // The period (year, month) a change of the current row falls in, and whether it is open.
    virtual std::pair<int, int> Periodo_da_Alteracao() const = 0;
    bool Periodo_da_Alteracao_Aberto() const;
    // The window's inputs taken, its rows are read (when first shown).
    virtual void Abrir_Saldos() = 0;
    // Makes the grid editable and appends a row with the values given.
    void Incluir_Saldo(const std::vector<std::pair<const char *, vx::Value>> &Valores);
    // Saves the pending change: false when the period test refused it (the change stays pending).
    bool Gravar_Saldos();
    // The account window upper-cases the flag before it posts.
    virtual void Antes_de_Gravar() {}

    void showEvent(QShowEvent *event) override;

private:
    QString Recusa_Gravacao_;
    bool Aberto_ = false;
    bool Fechando_ = false;
};
