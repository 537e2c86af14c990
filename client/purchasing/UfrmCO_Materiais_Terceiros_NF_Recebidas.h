#pragma once
// "Materiais de Terceiros - Notas Fiscais Recebidas (Materiais Detalhados)": the lots the current
// company received in a period for a customer who owns the material, with the supplier's and the
// symbolic invoice, printed on "Imprimir". The period bounds the receipt's entry date. Opened
// from the main menu.

#include "platform/dataset/ClientDataSet.h"

#include <QDate>
#include <QDialog>

class QLineEdit;
namespace vx {
class DBDateEdit;
}

class TfrmCO_Materiais_Terceiros_NF_Recebidas : public QDialog {
public:
    explicit TfrmCO_Materiais_Terceiros_NF_Recebidas(QWidget *owner = nullptr);

    int ID_Proprietario_do_Lote = 0;

    vx::ClientDataSet cdsCO_Materiais_Terceiros_NF_Recebidas{QStringLiteral("cdsCO_Materiais_Terceiros_NF_Recebidas")};

    QLineEdit *edtProprietario_Lote = nullptr;
    vx::DBDateEdit *edtData_Inicial = nullptr, *edtData_Final = nullptr;

    void btnBuscar_Proprietario_LoteClick();
    void btnImprimirClick();

    // The lots of an owner received by a company's finalised receipts entered in the period.
    static QString Sentenca(int ID_Empresa, int ID_Proprietario, const QDate &Inicial, const QDate &Final);
};
