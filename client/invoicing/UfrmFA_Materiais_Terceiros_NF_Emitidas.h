#pragma once
// TfrmFA_Materiais_Terceiros_NF_Emitidas ("Materiais de Terceiros - Notas Fiscais Emitidas
// (Materiais Detalhados)"): the lot owner and the issue period of the invoices that returned the
// owner's material processed, each item with the parent lot it came from; printed even when empty.

#include <QDate>
#include <QDialog>

class QLineEdit;
namespace vx {
class DBDateEdit;
}

class TfrmFA_Materiais_Terceiros_NF_Emitidas : public QDialog {
public:
    explicit TfrmFA_Materiais_Terceiros_NF_Emitidas(QWidget *owner = nullptr);

    int ID_Proprietario_do_Lote = 0;
    QString sSQL; // the select the report prints

    vx::DBDateEdit *edtData_Inicial = nullptr, *edtData_Final = nullptr;
    QLineEdit *edtProprietario_Lote = nullptr;

    void btnProprietario_LoteClick();
    void btnImprimirClick();

    // The union of the invoiced items of the owner's lots and the lot movements that reached
    // such items, for the criteria on the window.
    QString Sentenca_Relatorio() const;
    static QString Sentenca_Materiais(int ID_Empresa, int ID_Proprietario, const QDate &Inicio, const QDate &Fim);
};
