#pragma once
// The general journal ("Relatório Diário Geral", A4 landscape): the entries of its dataset in
// posting order, a rule above each new day, batch and identifier, with the debits and credits
// carried from page to page ("Transporte" from the second page, "A Transportar:" at the foot
// of every page but the last) and "Total Geral:" at the end. The dataset is the journal select
// of TfrmCT_Diario (Sentenca_Diario).
//
//   TrptCT_Diario relatorio(this);
//   relatorio.Periodo_Inicial = inicial;   relatorio.Periodo_Final = final_;
//   relatorio.Abrir(Sentenca_Diario(...));
//   relatorio.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QString>

class QWidget;

// The journal's rows of the company in the period whose posting day lies between the dates.
QString Sentenca_Diario(int ID_Empresa, int Ano, int Mes, const QDate &Data_Inicial, const QDate &Data_Final);

class TrptCT_Diario {
public:
    explicit TrptCT_Diario(QWidget *owner = nullptr);

    // ---- Public fields ----
    QDate Periodo_Inicial, Periodo_Final;
    QString Chave_Agrupamento; // the group key of the last line printed

    vx::ClientDataSet cdsCT_Lancamento{QStringLiteral("cdsCT_Lancamento")};
    vx::report::Report qrpDiario;

    // Reads the rows through the accounting module.
    void Abrir(const QString &Sentenca);
    vx::report::PageModel Paginas();
    void Visualizar();

    // A narrative of this many characters or more takes two lines.
    static constexpr int Historico_Duas_Linhas = 122;

private:
    void Preparar();
    QWidget *owner_;
    vx::report::DataSetRows rows_;
    bool resumo_impresso_ = false;
};
