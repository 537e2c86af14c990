#pragma once
// The freight-cost report's filter: a carrier (carrier picker), or none for every carrier;
// "&Imprimir" previews the report and the window stays open.

#include <QDialog>

class QLineEdit;
class QPushButton;

class TfrmPG_Transportadora_Valor_Frete_Relatorio : public QDialog {
public:
    explicit TfrmPG_Transportadora_Valor_Frete_Relatorio(QWidget *owner = nullptr);

    // 0: every carrier.
    int ID_Transportadora_Selecionada = 0;

    QLineEdit *edtNome_Transportadora = nullptr;
    QLineEdit *edtCNPJ_CPF_Transportadora = nullptr;
    QPushButton *btnProcura_Transportadora = nullptr;
    QPushButton *btnImprimir = nullptr;

    void btnProcura_TransportadoraClick();
    void btnImprimirClick();
};
