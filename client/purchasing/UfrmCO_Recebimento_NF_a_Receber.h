#pragma once
// "Notas Fiscais à serem recebidas": the supplier's invoices of the last 120 days (server's
// clock) whose lots the stock took in before any goods receipt of them (one in status 3 does
// not count), as a tree of invoices and their lots, rebuilt each time the window becomes
// active. A double click on an invoice chooses it for the receipt window.
//
// Opened by name: ID_Fornecedor and Razao_Social are properties read when shown; NF_Selecionada
// (0: none), Serie_NF_Selecionada and Data_Emissao_NF_Selecionada are left as properties.

#include "platform/widgets/TreePicker.h"

#include <QDate>
#include <QDomDocument>

class QLabel;

class TfrmCO_Recebimento_NF_a_Receber : public vx::TreePicker {
public:
    explicit TfrmCO_Recebimento_NF_a_Receber(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Fornecedor = 0;              // in
    QString Razao_Social;               // in
    int NF_Selecionada = 0;             // out
    QString Serie_NF_Selecionada;       // out
    QDate Data_Emissao_NF_Selecionada;  // out (null: none)
    QDomDocument XML_Retorno;

    QTreeWidget *TreeNF = nullptr;
    QLabel *lbFornecedor = nullptr;

    // The select of the lots sent with "retornar_nf_recebimento_inicial": ids as integers, the
    // excluded series as fixed literals.
    QString Sentenca_Lotes() const;

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void fill() override;
    void nodeChosen(QTreeWidgetItem *node) override;
};
