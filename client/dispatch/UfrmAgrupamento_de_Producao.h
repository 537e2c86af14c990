#pragma once
// "Agrupamento de Produção": the planners' view of the open programme, one line per delivery of
// an approved sales order whose programme balance (ordered less served, planned into live
// production, requested by open separation orders, covered by confirmed reservations and
// eliminated) is above zero. From a line: a separation order for the delivery, the balance
// eliminated from the programme, the delivery's situation text, and the sales order item, its
// reservations and the stock balance tree. Every activation opens a fresh search dialog.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include "platform/widgets/DBGrid.h"

#include <QDateTime>
#include <QDialog>
#include <QString>

#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

class QAction;
class QToolButton;
class TfrmProcura_Agrupamento_de_Producao;

// The grouping's select up to its filter clauses, for the company: the listed statuses, the
// customer not blocked for production and the balance above 0.
QString Sentenca_Agrupamento_de_Producao(int Empresa);
// The programme balance of the delivery C (of order A and item B), decimal(18,3).
QString Saldo_Programacao_Agrupamento();
// The grouping's order clause.
QString Ordem_Agrupamento_de_Producao();
// Read-only grid columns of the grouping's lists: field, title and display format each.
std::vector<vx::DBGridColumn> Colunas_Agrupamento(std::initializer_list<std::array<const char *, 3>> Colunas);

class TfrmAgrupamento_de_Producao : public QDialog {
public:
    explicit TfrmAgrupamento_de_Producao(QWidget *owner = nullptr);
    ~TfrmAgrupamento_de_Producao() override;

    std::unique_ptr<TfrmProcura_Agrupamento_de_Producao> formProcura_Agrupamento;
    QDateTime Entrega_Inicial, Entrega_Final;

    vx::ClientDataSet cdsAgrupamento_de_Producao{QStringLiteral("cdsAgrupamento_de_Producao")};
    vx::DataSource dsAgrupamento_de_Producao;

    QToolButton *btnFiltrar = nullptr, *btnImprimir = nullptr, *btnReservas = nullptr, *btnVisualizar_PV = nullptr,
                *btnSaldos_em_Estoque = nullptr, *btnAtualizar = nullptr;
    QAction *mnInserir_Ordem_Separacao = nullptr, *mnEliminar_Saldo = nullptr, *mnModificar_Situacao = nullptr;
    vx::DBGrid *grdAgrupamento = nullptr;

    // Opens a fresh search dialog; a "Filtrar" reloads the list on its first row.
    void FormActivate();
    void btnImprimirClick();
    void btnReservasClick();
    void btnVisualizar_PVClick();
    void btnSaldos_em_EstoqueClick();
    void btnAtualizarClick();
    void mnInserir_Ordem_SeparacaoClick();
    void mnEliminar_SaldoClick();
    void mnModificar_SituacaoClick();

    // Loads the list with the last search's clauses and returns to row Linha (1 = first).
    void Carregar_Lista(int Linha);

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool Tem_Linha() const;
    int Inteiro(const char *Campo) const;
    // A window this one opened has closed: the grouping is activated again.
    void Reativar();

    QString Clausulas_;
    bool Mostrada_ = false;
};
