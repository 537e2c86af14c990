#pragma once
// The printed financial history of a CNPJ root ("Relatório Histórico Financeiro", A4
// portrait): the customer's names in the current company, its open titles of every company
// and branch of the root (overdue, and to fall due from today on, with their balances of
// principal, interest and fine), then one line per history entry. The preview exports to PDF.
//
//   TrptPG_Terceiro_Historico_Financeiro relatorio(this);
//   relatorio.cdsHistorico.cloneCursor(cdsPG_Terceiro_Historico_Financeiro);   // the page's list
//   relatorio.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QString>

class QWidget;

class TrptPG_Terceiro_Historico_Financeiro {
public:
    explicit TrptPG_Terceiro_Historico_Financeiro(QWidget *owner = nullptr);

    // The entries to print, in their order (a clone of the register page's list).
    vx::ClientDataSet cdsHistorico{QStringLiteral("cdsHistorico")};
    vx::report::Report qrpHistorico_Financeiro;

    // Computed before printing, from the root of the first entry.
    int Qtde_Titulos_em_Atraso = 0;
    vx::Decimal Titulo_Saldo_Em_Atraso, Juros_Saldo_Em_Atraso, Multa_Saldo_em_Atraso;
    int Qtde_Titulos_a_Vencer = 0;
    vx::Decimal Titulo_Saldo_a_Vencer, Juros_Saldo_a_Vencer, Multa_Saldo_a_Vencer;
    QString Nome_Fantasia_Cliente, Razao_Social_Cliente;

    // Reads the customer's names and its open titles and fills the title band.
    void Preparar_Dados();
    // The pages (Preparar_Dados first).
    vx::report::PageModel Paginas();
    // The print preview, with its PDF export.
    void Visualizar();

private:
    QString Raiz_do_CNPJ();

    QWidget *owner_;
    vx::report::DataSetRows rows_;
};
