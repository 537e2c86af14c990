#pragma once
// "Consumo Material Por Cliente": the lots of the current company that went out on sales
// invoices, with the order item, the customer and the invoiced quantity, as the filter
// dialog selects them (it opens at the first activation and on "Filtrar"). The list can be
// sorted by a click on a title, printed in that order (behaviour 115), and opens the sales
// order item of the current row.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

class QPushButton;
namespace vx {
class DBGrid;
class Field;
} // namespace vx

class TfrmConsumo_de_Material_Por_Cliente : public QDialog {
public:
    explicit TfrmConsumo_de_Material_Por_Cliente(QWidget *owner = nullptr);
    ~TfrmConsumo_de_Material_Por_Cliente() override;

    QString Sentenca_SQL_Atual;
    vx::ClientDataSet cdsCE_Movimento{QStringLiteral("cdsCE_Movimento")};
    vx::DataSource dsCE_Movimento;

    vx::DBGrid *dbgAgrupamento = nullptr;
    QPushButton *btnFiltrar = nullptr;
    QPushButton *btnPrimeiro = nullptr;
    QPushButton *btnAnterior = nullptr;
    QPushButton *btnProximo = nullptr;
    QPushButton *btnUltimo = nullptr;
    QPushButton *btnConsulta_PV = nullptr;
    QPushButton *btnImprimir = nullptr;

    void FormActivate();
    void btnFiltrarClick();
    void dbgAgrupamentoTitleClick(vx::Field *Column);
    void btnConsulta_PVClick();
    void btnImprimirClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool ativado_ = false;
};
