#pragma once
// "Cotações de Vendas" (menu "Análise de Cotações"): the read-only list of the quotations the
// quotation search's analysis filter selects, sorted by any column title (ascending, and
// descending on a second click), opened one by one in the quotation window without
// profitability, and printed as "Análise de Cotações" (TrptAnalise_de_Cotacoes_de_Vendas, over a
// clone of the list in its current order).

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

class QToolButton;
namespace vx {
class DBGrid;
class Field;
namespace report {
class Report;
}
} // namespace vx

class TfrmAnalise_de_Cotacoes_de_Venda : public QDialog {
public:
    explicit TfrmAnalise_de_Cotacoes_de_Venda(QWidget *owner = nullptr);
    ~TfrmAnalise_de_Cotacoes_de_Venda() override;

    vx::ClientDataSet cdsVD_Cotacao{QStringLiteral("cdsVD_Cotacao")};
    vx::DataSource dsVD_Cotacao;

    QToolButton *btnFiltrar = nullptr, *btnImprimir = nullptr, *btnVisualizar_Cotacao = nullptr;
    vx::DBGrid *dbgVD_Cotacao = nullptr;

    void FormShow();
    void btnFiltrarClick();
    void btnImprimirClick();
    void btnVisualizar_CotacaoClick();
    void dbgVD_CotacaoTitleClick(vx::Field *Campo);
    void dbgVD_CotacaoDblClick();

    // The query in force and the current sort (empty field: none).
    QString Sentenca_SQL;
    bool Ordenacao_Descendente = false;
    QString Campo_Ordenado_Anterior;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Retirar_Ordenacao();
    void Visualizar_Cotacao();
    bool shown_ = false;
};

// The printed list: A4 landscape, the title on the first page, the framed column heads and one
// line per quotation of cdsVD_Cotacao (a clone of the window's list, in its order).
class TrptAnalise_de_Cotacoes_de_Vendas {
public:
    vx::ClientDataSet cdsVD_Cotacao{QStringLiteral("cdsVD_Cotacao")};

    // The layout of qrpAnalise_de_Cotacoes_de_Venda over cdsVD_Cotacao.
    void Montar(vx::report::Report &Relatorio);
    void Visualizar(QWidget *Dono);
};
