#pragma once
// "Consulta de Lotes Reservados por Representantes": the reserved-lots list on Letter paper,
// landscape, one line per reservation in the order the window's list shows them, printed even
// when empty, with the page, the moment of printing and the user in every page's footer.
//
//   TrptCE_Consulta_Lote_Reserva form(owner);
//   form.cdsCE_Lote_Reserva.cloneCursor(window.cdsCE_Lote_Reserva, false, false); // its order too;
//   form.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QString>

class QWidget;

class TrptCE_Consulta_Lote_Reserva {
public:
    explicit TrptCE_Consulta_Lote_Reserva(QWidget *owner = nullptr);

    // The print preview.
    void Visualizar();

    vx::ClientDataSet cdsCE_Lote_Reserva{QStringLiteral("cdsCE_Lote_Reserva")};
    vx::report::Report qrptCE_Consulta_Lote_Reserva;

private:
    QWidget *owner_;
    QDateTime emissao_;
    QString impressoPor_; // the current user's name as the list read it
    vx::report::DataSetRows rows_;
};
