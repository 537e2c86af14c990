#pragma once
// Labels of one process of a production order while the process is still open, optionally of
// one child lot and in a chosen number: the shop floor's print through the label service.

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

class TfrmImprimir_Etiquetas_Intermediarias_Processo : public QDialog {
public:
    explicit TfrmImprimir_Etiquetas_Intermediarias_Processo(QWidget *owner = nullptr);

    QLineEdit *edtOrdem_Producao = nullptr;
    QLineEdit *edtProcesso_OP = nullptr;
    QLineEdit *edtLote = nullptr;
    QLineEdit *edtQtde_de_Etiquetas = nullptr;
    QPushButton *btnImprimir = nullptr;

    void edtLoteExit();
    void btnImprimirClick();

private:
    // The child lot typed in the optional group; used only when Serie_Lote is not empty and
    // ID_Lote > 0.
    QString Serie_Lote;
    int ID_Lote = 0;
};
