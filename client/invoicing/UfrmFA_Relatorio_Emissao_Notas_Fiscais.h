#pragma once
// TfrmFA_Relatorio_Emissao_Notas_Fiscais: the criteria of the listing of issued invoices (issue
// period, customer, operation of the first item; at least one) and the rows it prints.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QLineEdit;
namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmFA_Relatorio_Emissao_Notas_Fiscais : public QDialog {
public:
    explicit TfrmFA_Relatorio_Emissao_Notas_Fiscais(QWidget *owner = nullptr);

    int ID_Terceiro = 0;

    vx::ClientDataSet cdsFA_Nota_Fiscal{QStringLiteral("cdsFA_Nota_Fiscal")};
    vx::ClientDataSet cdsPG_Entrada_Saida{QStringLiteral("cdsPG_Entrada_Saida")};
    vx::DBDateEdit *edtData_Inicial = nullptr, *edtData_Final = nullptr;
    QLineEdit *edtCliente = nullptr;
    vx::DBLookupComboBox *dblkpTipo_Operacao_Saida = nullptr;

    void btnClienteClick();
    void btnFiltrarClick();

    // The select of the rows for the criteria on the window.
    QString Sentenca_Relatorio() const;
};
