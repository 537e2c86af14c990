#pragma once
// TfrmPT_Entrada_Saida_Divergencias ("Consultar Divergências Entrada/Saída Portaria"): the gate
// entries that left in a period whose weighed load differs from their invoices by more than a
// percentage of the invoiced weight. A divergence is cleared (or the clearing undone) from the
// grid's pop-up; a double click opens the entry in the gate window.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

class QAction;
class QCheckBox;
class QComboBox;
class QMenu;
namespace vx {
class DBCalcEdit;
class DBDateEdit;
class DBGrid;
} // namespace vx

class TfrmPT_Entrada_Saida_Divergencias : public QDialog {
public:
    explicit TfrmPT_Entrada_Saida_Divergencias(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPT_Entrada_Saida_Divergencias{QStringLiteral("cdsPT_Entrada_Saida_Divergencias")};
    vx::DataSource dsPT_Entrada_Saida_Divergencias;

    vx::DBDateEdit *edtData_Chegada_Inicial = nullptr, *edtData_Chegada_Final = nullptr;
    vx::DBCalcEdit *edtPercentual_Divergencia_Minimo = nullptr;
    QComboBox *cbTipo_de_Processo = nullptr;
    QCheckBox *chbListar_Divergencias_Eliminadas = nullptr;
    vx::DBGrid *dbgPT_Entrada_Saida_Divergencias = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Eliminar_Estornar_Divergencia = nullptr;

    void btnFiltrarClick();
    void dbgPT_Entrada_Saida_DivergenciasTitleClick(vx::Field *Column);
    void dbgPT_Entrada_Saida_DivergenciasDblClick();
    void PopupMenu1Popup();
    void Eliminar_Estornar_DivergenciaClick();

private:
    bool Linha_Eliminada() const;
};
