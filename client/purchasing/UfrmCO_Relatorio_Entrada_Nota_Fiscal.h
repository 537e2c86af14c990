#pragma once
// "Relatório de Entrada de Notas Fiscais": periods of entry, of issue and of the first due date, a
// supplier and an entry operation; "Filtrar" lists the finalised receipts of the current company
// with the first due date of their payable titles, previews them and closes. Opened from the main
// menu.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QLineEdit;
namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmCO_Relatorio_Entrada_Nota_Fiscal : public QDialog {
public:
    explicit TfrmCO_Relatorio_Entrada_Nota_Fiscal(QWidget *owner = nullptr);

    int ID_Terceiro = 0;

    vx::ClientDataSet cdsPG_Entrada_Saida{QStringLiteral("cdsPG_Entrada_Saida")};
    vx::ClientDataSet cdsCO_Recebimento{QStringLiteral("cdsCO_Recebimento")};

    vx::DBDateEdit *edtInicial_Entrada = nullptr, *edtFinal_Entrada = nullptr, *edtInicial_Emissao = nullptr, *edtFinal_Emissao = nullptr,
                   *edtInicial_Vencimento = nullptr, *edtFinal_Vencimento = nullptr;
    QLineEdit *edtRazao_Social = nullptr;
    vx::DBLookupComboBox *dblkpTipo_Entrada = nullptr;

    void btnFornecedorClick();
    void btnFiltrarClick();

    // The finalised receipts of a company with the operation of their first item and the first
    // due date of their payable titles (null without titles).
    static QString Sentenca(int ID_Empresa);
};
