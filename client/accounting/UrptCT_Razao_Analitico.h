#pragma once
// The analytic ledger ("Relatório Razão Analítico", A4 landscape): one group per company and
// account, each on a new page, headed by the account, its nature and "Saldo Anterior:"; under it
// the account's entries between the dates, read anew per account row (of every filtered company
// when the row merges them, ID_Empresa 0), then "Total de Lançamentos:" and "Saldo Final:" by
// the account's nature. The rows are the account select of TfrmCT_Razao_Analitico.
//
//   TrptCT_Razao_Analitico relatorio(this);
//   relatorio.Filtro_de_Empresas = ...;  relatorio.Data_Lancamento_Inicial = ...;  ...
//   relatorio.Abrir(sentenca);
//   if (!relatorio.cdsContas.isEmpty()) relatorio.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QString>

#include <span>

class QWidget;

// A column of a ledger's lines: its name (the line's field), heading, left edge and width in mm,
// and whether it is right-aligned.
struct Coluna_do_Razao {
    const char *campo;
    const char *titulo;
    double esquerda;
    double largura;
    bool direita;
};

// The column of that name (the first one when none has it).
const Coluna_do_Razao &Coluna_Nomeada(std::span<const Coluna_do_Razao> Colunas, const char *Campo);

// The row's text of the field, trimmed.
QString Texto_do_Razao(const vx::report::ReportContext &c, const char *Campo);

// The columns' headings ("qrl" and the name, bold, 7 pt) at the height given, and the line's
// items ("qrdb" and the name, 7 pt).
void Titulos_das_Colunas(vx::report::Band &Banda, std::span<const Coluna_do_Razao> Colunas, double Topo);
void Itens_das_Colunas(vx::report::Band &Banda, std::span<const Coluna_do_Razao> Colunas);

// A group's company line: its trimmed Razao_Social_Empresa, " - ", "CNPJ : " and its formatted
// CNPJ_Empresa (the ledgers' rows carry both).
QString Empresa_do_Razao(const vx::report::ReportContext &c);

// "Período: " and both dates joined by " à ".
QString Periodo_do_Razao(const QDate &Inicial, const QDate &Final);

// Whether a ledger read rows to preview; else "Não existem informações a serem impressas com os
// parâmetros informados".
bool Razao_com_Linhas(const vx::ClientDataSet &Linhas);

class TrptCT_Razao_Analitico {
public:
    explicit TrptCT_Razao_Analitico(QWidget *owner = nullptr);

    // ---- Public fields ----
    bool Nao_Quebrar_Relatorio_por_Empresa = false;
    QString Filtro_de_Empresas; // a company's number or a sub-select of companies
    QString Nome_da_Empresa_no_Relatorio;
    QDate Data_Lancamento_Inicial, Data_Lancamento_Final;
    vx::Decimal Total_Debitos, Total_Creditos; // of the account being printed

    vx::ClientDataSet cdsContas{QStringLiteral("cdsContas")};
    vx::ClientDataSet cdsLancamentos{QStringLiteral("cdsLancamentos")};
    vx::report::Report qrpRazao_Analitico;

    // Reads the account rows through the accounting module, under the wait window.
    void Abrir(const QString &Sentenca);
    vx::report::PageModel Paginas();
    void Visualizar();

private:
    void Preparar();
    void Abrir_Lancamentos();
    QWidget *owner_;
    vx::report::DataSetRows contas_, lancamentos_;
    vx::report::Band *linha_ = nullptr;
};
