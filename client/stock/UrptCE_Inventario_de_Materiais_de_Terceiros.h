#pragma once
// The printed inventory of material held for third parties: portrait A4, the company's trade
// name, the title, the base date, the owner and the raw-material filter on every page, the
// column titles on the first, one line per inventory line with a rule above each initial
// balance (where a code starts).
//
//   TrptCE_Inventario_de_Materiais_de_Terceiros relatorio(this);
//   relatorio.Data_Base_Relatorio = base;
//   relatorio.Proprietario_Lote = razaoSocial;
//   relatorio.Materia_Prima_Cliente = filtro;
//   relatorio.RxMDInventario_de_Materiais_Relatorio.copyDataFrom(janela.RxMDInventario_de_Materiais);
//   relatorio.Visualizar();   // nothing when the table is empty

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QString>

class QWidget;

class TrptCE_Inventario_de_Materiais_de_Terceiros {
public:
    explicit TrptCE_Inventario_de_Materiais_de_Terceiros(QWidget *owner = nullptr);

    QDate Data_Base_Relatorio;
    QString Proprietario_Lote;
    QString Materia_Prima_Cliente;
    vx::ClientDataSet RxMDInventario_de_Materiais_Relatorio{QStringLiteral("RxMDInventario_de_Materiais_Relatorio")};
    vx::report::Report qrpInventario_de_Materiais;

    // Puts the parameters in the page header.
    void Montar_Cabecalho();
    // The print preview (modal); nothing when there are no lines.
    void Visualizar();

private:
    QWidget *owner_;
    vx::report::DataSetRows rows_;
};
