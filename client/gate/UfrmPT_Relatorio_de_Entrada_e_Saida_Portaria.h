#pragma once
// TfrmPT_Relatorio_de_Entrada_e_Saida_Portaria ("Relatório de Entrada e Saída Portaria"): the
// criteria of the gate report (exit period, supplier or customer, carrier) and the rows it
// prints, one per truck that left: quantities, freight, municipality and CFOP of the documents
// its invoices reached. An outgoing row reaches its invoice through the gate entry itself
// (number, third party, billed), whatever series was in force when it was issued.

#include "platform/dataset/ClientDataSet.h"

#include <QDateTime>
#include <QDialog>

class QLineEdit;
namespace vx {
class DBDateEdit;
}

class TfrmPT_Relatorio_de_Entrada_e_Saida_Portaria : public QDialog {
public:
    explicit TfrmPT_Relatorio_de_Entrada_e_Saida_Portaria(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Terceiro = 0;
    int ID_Transportadora = 0;
    QDateTime Data_Saida_Final;

    vx::ClientDataSet cdsPT_Entrada_Saida{QStringLiteral("cdsPT_Entrada_Saida")};

    vx::DBDateEdit *edtData_Saida_Inicial = nullptr, *edtData_Saida_Final = nullptr;
    QLineEdit *edtFornecedor = nullptr, *edtCliente = nullptr, *edtTransportadora = nullptr, *edtCNPJ_CPF_Transportadora = nullptr;

    void btnFiltro_FornecedorClick();
    void btnFiltro_ClienteClick();
    void btnProcura_TransportadoraClick();
    void btnImprimirClick();

    // The select of the report rows for the criteria on the window.
    QString Sentenca_Relatorio() const;

private:
    void Escolher_Terceiro(int Tipo, QLineEdit *Escolhido, QLineEdit *Outro);
};
