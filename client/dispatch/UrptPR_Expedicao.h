#pragma once
// "Ordens de Expedição Pendentes / Materiais Prontos": the pending-expeditions list as its
// window shows it (rows, filter and order), A4 landscape, with the total released quantity.
// The caller names the company and gives its own dataset (the detailed expedition row with
// Numero_Pedido_Venda and Numero_Pedido_Venda_Item); the dataset's cursor comes back where
// it was.
//
//   TrptPR_Expedicao lista(window.cdsPR_Expedicao, owner);
//   lista.Nome_Empresa = frmMain->Nome_Empresa_Atual;
//   lista.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QString>

class QWidget;

// The foot of the expedition prints: the moment of printing and "Pág.:" with the page number.
void Rodape_Impressao_Expedicao(vx::report::Band &Rodape, double Largura, const QDateTime &Emissao);
// An expedition listing on A4 landscape over Linhas, printed even when empty, whose page header
// holds the company's name (read when the page prints) over the centred title, and whose column
// titles, rows and summary are the caller's; its footer is the one above. Returns the width.
double Preparar_Lista_Expedicao(vx::report::Report &Relatorio, vx::report::RowSource &Linhas, const QString &Titulo,
                                const QString &Empresa, const QDateTime &Emissao);

class TrptPR_Expedicao {
public:
    TrptPR_Expedicao(vx::ClientDataSet &Dados, QWidget *owner = nullptr);

    QString Nome_Empresa; // lbNome_Empresa
    vx::report::Report rptOrdemExpedicao;

    // The laid-out pages, for the preview and the checks.
    vx::report::PageModel Paginas();
    void Visualizar();

private:
    vx::ClientDataSet &dados_;
    QWidget *owner_;
    QDateTime emissao_;
    vx::report::DataSetRows rows_;
};
