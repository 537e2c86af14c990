#pragma once
// TfrmFA_Relatorio_Notas_Fiscais_Devolucao ("Relatório de Notas Fiscais de Devolução Emitidas"):
// the period and, optionally, the customer of the issued invoices that returned goods (an item
// with one of the company's return operations); prints them with the receipts they returned.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QLabel;
namespace vx {
class DBDateEdit;
}

class TfrmFA_Relatorio_Notas_Fiscais_Devolucao : public QDialog {
public:
    explicit TfrmFA_Relatorio_Notas_Fiscais_Devolucao(QWidget *owner = nullptr);

    int ID_Terceiro_Escolhido = 0;

    vx::ClientDataSet cdsFA_Nota_Fiscal{QStringLiteral("cdsFA_Nota_Fiscal")};
    vx::DBDateEdit *edtData_Inicial = nullptr, *edtData_Final = nullptr;
    QLabel *lblCliente = nullptr;

    void btnClienteClick();
    void btnImprimirClick();

    // The select of the invoices for the criteria on the window.
    QString Sentenca_Relatorio() const;
};
