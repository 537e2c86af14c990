#pragma once
// "Materiais de Terceiros - Materiais Produzidos e Geração de Sucata": a lot owner and a period
// of production receipts; "Imprimir" prints every child lot of that owner received in the period
// (produced material and scrap) with its parent lot, the customer's material and the supplier's
// lot and entry invoice of the material as received, then closes. Opened from the main menu.

#include <QDate>
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QToolButton;
namespace vx {
class DBDateEdit;
}

class TfrmPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas : public QDialog {
public:
    explicit TfrmPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas(QWidget *owner = nullptr);

    int ID_Proprietario_do_Lote = 0;
    QString sSQL; // the report's select

    QLineEdit *edtProprietario_Lote = nullptr;
    QToolButton *btnBuscar_Proprietario_Lote = nullptr;
    vx::DBDateEdit *edtData_Receb_OP_Inicial = nullptr, *edtData_Receb_OP_Final = nullptr;
    QPushButton *btnImprimir = nullptr;

    void btnBuscar_Proprietario_LoteClick();
    void btnImprimirClick();

    static QString Sentenca(int ID_Empresa, int ID_Proprietario, const QDate &Inicial, const QDate &Final);
};
