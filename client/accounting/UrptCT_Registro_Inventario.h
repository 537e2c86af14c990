#pragma once
// The printed inventory register ("Registro de Inventário", A4 portrait): one line per company,
// lot owner, product type, thickness and fiscal classification of the day's stock snapshot, with
// the balance and the values with and without PIS and COFINS. The column captions print on the
// first page only; the company line, the printing time, the user and the page on every page. The
// preview saves as PDF and as a spreadsheet.
//
//   TrptCT_Registro_Inventario relatorio(this);
//   relatorio.Nome_Empresa_Selecionada = Nome_Empresa;
//   relatorio.cdsRegistro_Inventario.cloneCursor(cdsRegistro_Inventario);   // no second query
//   relatorio.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"

#include <QDateTime>

class QWidget;

class TrptCT_Registro_Inventario {
public:
    explicit TrptCT_Registro_Inventario(QWidget *owner = nullptr);

    QString Nome_Empresa_Selecionada;
    vx::ClientDataSet cdsRegistro_Inventario{QStringLiteral("cdsRegistro_Inventario")};
    vx::report::Report qrptCT_Registro_Inventario;

    // The pages, the moment and the user read first.
    vx::report::PageModel Paginas();
    // The print preview, maximised.
    void Visualizar();

private:
    void Preparar();
    QWidget *owner_;
    QDateTime emissao_;
    QString impressoPor_;
    vx::report::DataSetRows rows_;
};
