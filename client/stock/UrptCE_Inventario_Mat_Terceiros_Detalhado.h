#pragma once
// The printed detailed inventory of material held for a third party: landscape A4, the title,
// the company's trade name, the owner and the filter in the page header, the column titles on
// the first page, one line per lot balance, and who printed it. Printed even when empty.
//
//   TrptCE_Inventario_Mat_Terceiros_Detalhado relatorio(this);
//   relatorio.sSQL = ...; relatorio.Proprietario_Lote = ...; relatorio.Materia_Prima_Cliente = ...;
//   relatorio.Visualizar();   // opens the dataset with sSQL and shows the preview

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QString>

class QWidget;

class TrptCE_Inventario_Mat_Terceiros_Detalhado {
public:
    explicit TrptCE_Inventario_Mat_Terceiros_Detalhado(QWidget *owner = nullptr);
    ~TrptCE_Inventario_Mat_Terceiros_Detalhado();

    QString sSQL;
    QString Proprietario_Lote;
    QString Materia_Prima_Cliente;

    vx::ClientDataSet cdsInventario_Detalhado{QStringLiteral("cdsInventario_Detalhado")};
    vx::report::Report qrpInventario_Detalhado;

    // Opens cdsInventario_Detalhado with sSQL, fills the page header and shows the preview.
    void Visualizar();

private:
    QWidget *owner_;
    vx::report::DataSetRows rows_;
    vx::report::TextItem *qrlNome_Empresa_ = nullptr;
    vx::report::TextItem *qrlProprietario_Lote_ = nullptr;
    vx::report::TextItem *qrlMateria_Prima_Cliente_ = nullptr;
};

namespace Materiais_Terceiros {

// The page footer both reports of the customer's material share: "Emissão:" with the date and
// time of printing, "Responsável Impressão: " with the user's name, "Página:" with the number.
void Montar_Rodape(vx::report::Report &relatorio);

// The trade name of the company's own record among the third parties.
QString Nome_Fantasia_Empresa_Atual();

} // namespace Materiais_Terceiros
