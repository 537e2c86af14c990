#pragma once
// The opening or closing term of a bound register of entries or exits: the values typed here
// and the current company's identification on one printed page.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class TfrmLF_Termo_de_Abertura_Encerramento : public QDialog {
public:
    explicit TfrmLF_Termo_de_Abertura_Encerramento(QWidget *owner = nullptr);

    QComboBox *cbTipo_de_Documento = nullptr; // "Entrada" / "Saída"
    QComboBox *cbTipo_de_Termo = nullptr;     // "Abertura" / "Encerramento"
    QLineEdit *edtNumero_de_Ordem = nullptr, *edtPagina_Inicial_Impressao = nullptr, *edtQtde_Total_de_Paginas = nullptr;
    QLineEdit *edtData_por_Extenso = nullptr;
    QPushButton *btnImprimir = nullptr;

    void edtNumero_de_OrdemExit();
    void edtQtde_Total_de_PaginasExit();
    void btnImprimirClick();
};
