#pragma once
// The integration run of the tax books: the merchandise book's entries or exits of a period
// are made again by the server from the company's receipts and invoices, after the user
// confirms that the period's rows go first.

#include <QDialog>

class QComboBox;
class QPushButton;
namespace vx {
class DBDateEdit;
}

class TfrmLF_Integracao : public QDialog {
public:
    explicit TfrmLF_Integracao(QWidget *owner = nullptr);

    QComboBox *cbTipo_de_Documento = nullptr; // "Entrada" / "Saída"
    vx::DBDateEdit *edtData_para_Integracao_Inicial = nullptr;
    vx::DBDateEdit *edtData_para_Integracao_Final = nullptr;
    QPushButton *btnProcessar = nullptr;

    void btnProcessarClick();
};
