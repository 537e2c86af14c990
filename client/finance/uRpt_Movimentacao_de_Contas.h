#pragma once
// "Extrato de Conta do Financeiro" (A4 portrait): the statement of one account over a period, as
// the statement window shows it. One line per row with the balance before it ("Anterior") and
// after it ("Atual"), chained from Saldo_Anterior; the totals of debits and credits and, as
// "Saldo Final:", Saldo_Atual (the account's latest balance). The window sets the public fields
// and clones its rows into cdsMovimentacao before Visualizar.

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"
#include "platform/report/RowSource.h"

#include <QDate>
#include <QDateTime>

class QWidget;

class Trpt_Movimentacao_de_Contas {
public:
    explicit Trpt_Movimentacao_de_Contas(QWidget *owner = nullptr);

    // ---- Public fields ----
    vx::Decimal Saldo_Anterior, Saldo_Atual;
    QDate Periodo_Inicial, Periodo_Final;

    // The statement's rows: Descr_Conta_Grupo, Descr_Conta, ID_Movimento, Data_do_Movimento,
    // Historico, Valor_Debito, Valor_Credito.
    vx::ClientDataSet cdsMovimentacao{QStringLiteral("cdsMovimentacao")};
    vx::report::Report QrptMovimentacao_de_Contas;

    // The pages as printed (the rows with their running balances).
    vx::report::PageModel Paginas();
    void Visualizar();

private:
    void Preparar();
    QWidget *owner_;
    vx::report::TableRows rows_;
    QDateTime emissao_;
};
