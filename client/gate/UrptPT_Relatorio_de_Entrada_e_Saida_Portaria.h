#pragma once
// TrptPT_Relatorio_de_Entrada_e_Saida_Portaria: the gate report on A4 landscape, one line per
// truck that left with its quantities, freight, municipality and CFOP, and under it the invoices
// that reached a document (a goods receipt for an unloading, a billed invoice for a loading).
//
//   TrptPT_Relatorio_de_Entrada_e_Saida_Portaria form(owner);
//   form.cdsPT_Entrada_Saida.cloneCursor(window.cdsPT_Entrada_Saida, true, false);
//   form.Data_Saida_Inicial = ...; form.Data_Saida_Final = ...;
//   form.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDateTime>

class QWidget;

class TrptPT_Relatorio_de_Entrada_e_Saida_Portaria {
public:
    explicit TrptPT_Relatorio_de_Entrada_e_Saida_Portaria(QWidget *owner = nullptr);

    QDateTime Data_Saida_Inicial;
    QDateTime Data_Saida_Final;

    vx::ClientDataSet cdsPT_Entrada_Saida{QStringLiteral("cdsPT_Entrada_Saida")};
    vx::ClientDataSet cdsPT_Entrada_Saida_Item{QStringLiteral("cdsPT_Entrada_Saida_Item")};
    vx::report::Report qrptPT_Relatorio_de_Entrada_e_Saida_Portaria;

    // The preview, maximised and fitted to the page.
    void Visualizar();

    // The invoice rows of the current entry that reached their document.
    void cdsPT_Entrada_SaidaAfterScroll();

private:
    QWidget *owner_;
    vx::report::DataSetRows rows_;
    vx::report::DataSetRows itens_;
};
