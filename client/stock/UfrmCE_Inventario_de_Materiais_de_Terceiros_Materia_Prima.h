#pragma once
// "Inventário de Materiais de Terceiros (Matéria-Prima)": the stock of the lots one third party
// owns, one line per customer raw-material code (the supplier lot number of the first parent
// lot), split into scrap, finished material, material in process and available, printed on
// TrptCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima. Any third party may be the owner.

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima : public QDialog {
public:
    explicit TfrmCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima(QWidget *owner = nullptr);

    int ID_Proprietario_do_Lote = 0;
    QString sSQL;

    QLineEdit *edtProprietario_Lote = nullptr;
    QToolButton *btnBuscar_Proprietario_Lote = nullptr;
    QPushButton *btnProcessar = nullptr;

    void btnBuscar_Proprietario_LoteClick();
    void btnProcessarClick();

    // The select of the owner's balances grouped by raw-material code, with the four totals.
    QString Montar_Selecao() const;
};
